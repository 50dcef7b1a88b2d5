#include "windowstart.h"

#include "afterfirstpaint.h"
#include "bankdraw.h"
#include "contentfolder.h"
#include "namedialog.h"
#include "refusalbox.h"
#include "resultssaver.h"
#include "testwindow.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

#include <optional>

namespace {

// A folder whose test cannot run is not shown: its errors are, in a box.
int refuse(const QString &path, const ContentFolder &folder)
{
    QStringList errors;
    for (const Diagnostic &diagnostic : folder.diagnostics()) {
        if (diagnostic.isError())
            errors.append(diagnostic.toString());
    }
    RefusalBox(path, errors).exec();
    return 1;
}

// A results file is for a class: the learner says who they are before the
// test, and the result goes to the file once it is graded. False when the
// learner closes the dialog instead.
bool keepResults(TestWindow &window, const QString &resultsPath,
                 const ResultsRecord::TestSource &source)
{
    NameDialog names;
    if (names.exec() != QDialog::Accepted)
        return false;
    window.setLearnerName(names.name());
    auto *saver = new ResultsSaver(window.run(), names.name(), resultsPath, source, &window);
    QObject::connect(&window, &TestWindow::graded, saver, &ResultsSaver::save);
    return true;
}

// A folder's pictures are decoded whole once the window has been painted:
// the learner does not wait for pictures not shown yet, and a picture that
// does not decode still refuses the test, before it can be worked.
void decodeAfterFirstPaint(TestWindow &window, std::optional<ContentFolder> &folder,
                           const QString &path)
{
    new AfterFirstPaint(&window, [&window, &folder, path] {
        const qsizetype told = folder->diagnostics().size();
        folder->decodePictures();
        printDiagnostics(folder->diagnostics().sliced(told));
        if (!folder->test()) {
            window.hide();
            QCoreApplication::exit(refuse(path, *folder));
        } else {
            window.addPictures(folder->pictures());
        }
        folder.reset();
    });
}

} // namespace

int runTestWindow(const CommandLine &command, const QList<QByteArray> &paths)
{
    // The built-in test starts as it is, with nothing to read or check. A
    // folder's test is shown only once all of it has been read and checked,
    // its pictures as far as they can be without decoding them. Whether the
    // texts fit their boxes is left to --check: it tells the author, not the
    // learner, and measuring every text would take about as long as building
    // the window.
    std::optional<ContentFolder> folder;
    if (command.action() == CommandLine::Action::Open) {
        folder.emplace(paths, ContentFolder::FitsInBox(), ContentFolder::Decoding::WhenAsked);
        printDiagnostics(folder->diagnostics());
        if (!folder->test())
            return refuse(command.paths().join(QStringLiteral(", ")), *folder);
    }

    // Seeded from the clock, so that every start draws a new arrangement: of
    // a bank, a set of its questions first, then their order and their
    // choices' orders.
    QRandomGenerator generator(quint32(QDateTime::currentMSecsSinceEpoch()));
    const RandomSource random = [&generator] { return generator.generateDouble(); };
    const Test bank = folder ? *folder->test() : builtinTest();
    TestWindow window(drawRunTest(bank, drawCount(bank, command.drawCount()), random), random,
                      folder ? PictureBook::ofFiles(folder->undecodedPictures()) : PictureBook());

    if (!command.resultsPath().isEmpty()) {
        QStringList testFiles;
        for (const QString &file : folder ? folder->questionsPaths() : QStringList())
            testFiles.append(QFileInfo(file).absoluteFilePath());
        const ResultsRecord::TestSource source{testFiles.join(QStringLiteral(", ")),
                                               bank.version()};
        if (!keepResults(window, command.resultsPath(), source))
            return 0;
    }
    if (folder)
        decodeAfterFirstPaint(window, folder, command.paths().join(QStringLiteral(", ")));
    window.show();
    return QApplication::exec();
}
