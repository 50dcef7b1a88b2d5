#include "afterfirstpaint.h"
#include "bankdraw.h"
#include "commandline.h"
#include "contentfolder.h"
#include "folderwriter.h"
#include "namedialog.h"
#include "refusalbox.h"
#include "resultsfile.h"
#include "resultssaver.h"
#include "test.h"
#include "testwindow.h"
#include "textfit.h"
#include "translation.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QRandomGenerator>

#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

// For a teacher's check of a bank, whose runs do not ask all it holds: how
// many a run asks.
void printDrawCount(const Test &test, std::optional<int> asked)
{
    const int count = drawCount(test, asked);
    if (count == test.questions.size())
        return;
    std::printf("%s\n", qPrintable(QCoreApplication::translate(
                            "main", "Each run asks %n question(s) drawn from them afresh.", nullptr,
                            count)));
}

// The argument that gave `path`, as the system passed it: a folder's name
// that is not UTF-8 does not survive the way into a QString.
QByteArray nativeArgument(int argc, char *argv[], const QString &path)
{
    for (int i = argc - 1; i > 0; --i) {
        if (QString::fromLocal8Bit(argv[i]) == path)
            return argv[i];
    }
    return QFile::encodeName(path);
}

// izpit --convert: the test as a test folder, written whole or not at all.
int convert(const CommandLine &command, const QByteArray &path)
{
    const ContentFolder folder(path);
    printDiagnostics(folder.diagnostics());
    if (!folder.test())
        return 1;
    const QString fault =
        FolderWriter::write(command.target(), folder.writtenQuestions(), folder.test()->settings);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fault));
        return 1;
    }
    std::printf("%s\n", qPrintable(QCoreApplication::translate(
                                       "main", "%n question(s) written to %1.", nullptr,
                                       int(folder.writtenQuestions().size()))
                                       .arg(command.target())));
    return 0;
}

// What a check prints is its list of findings, which editors and scripts read:
// Qt's own notes on the platform (XDG_RUNTIME_DIR not set, and the like) would
// read as findings, so only critical messages pass.
QtMessageHandler qtHandler = nullptr;
void passCriticalOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
}

// Whether the results file of --check --results can be written, said as a
// finding; true when it can.
bool checkResultsFile(const QString &path)
{
    const ResultsFile file(path);
    if (const std::optional<ResultsFile::Failure> failure = file.writableFault()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(failure->message()));
        return false;
    }
    std::printf("%s: %s\n", qPrintable(path),
                qPrintable(QCoreApplication::translate("main", "results can be written here")));
    return true;
}

// The help, the version and a wrong command line print and end.
int runWithoutWindow(const CommandLine &command)
{
    switch (command.action()) {
    case CommandLine::Action::Help:
        std::fputs(qPrintable(command.helpText()), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    default:
        const QString name = QCoreApplication::applicationName();
        std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(name), qPrintable(command.errorText()),
                     qPrintable(QCoreApplication::translate("main", "See %1 --help.").arg(name)));
        return 2;
    }
}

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

} // namespace

int main(int argc, char *argv[])
{
    switchToUtf8Locale();
    QCoreApplication::setApplicationVersion(QStringLiteral(IZPIT_VERSION));
    const CommandLine early(CommandLine::arguments(argc, argv));
    const bool checks = early.action() == CommandLine::Action::Check;
    // The help and the version need no display, so that scripts and machines
    // without one can run them.
    if (!early.showsWindow() && !checks) {
        QCoreApplication app(argc, argv);
        installTranslations(&app);
        const CommandLine command(app.arguments());
        if (command.action() == CommandLine::Action::Convert)
            return convert(command, nativeArgument(argc, argv, command.path()));
        return runWithoutWindow(command);
    }

    // Checking a folder measures its texts in the window's own text boxes,
    // which need widgets but no display: unless told otherwise, it draws them
    // offscreen, so that scripts and machines without a display can check too.
    if (checks && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (checks)
        qtHandler = qInstallMessageHandler(passCriticalOnly);
    QApplication app(argc, argv);
    installTranslations(&app);
    // Fusion draws buttons and option buttons in their own background colours.
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setWindowIcon(QIcon(u":/window/icon/izpit.png"_s));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(IZPIT_APP_ID));
    const CommandLine command(app.arguments());

    if (command.action() == CommandLine::Action::Check) {
        bool passes = true;
        if (!command.path().isEmpty()) {
            const ContentFolder folder(nativeArgument(argc, argv, command.path()),
                                       fitsInContentBox);
            printDiagnostics(folder.diagnostics());
            passes = folder.test().has_value();
            if (passes) {
                std::printf("%s\n", qPrintable(folder.summary()));
                printDrawCount(*folder.test(), command.drawCount());
            }
        }
        if (!command.resultsPath().isEmpty())
            passes = checkResultsFile(command.resultsPath()) && passes;
        return passes ? 0 : 1;
    }

    // The built-in test starts as it is, with nothing to read or check. A
    // folder's test is shown only once all of it has been read and checked,
    // its pictures as far as they can be without decoding them.
    std::optional<ContentFolder> folder;
    if (command.action() == CommandLine::Action::Open) {
        // Whether the texts fit their boxes is left to --check: it tells the
        // author, not the learner, and measuring every text in a text box
        // would take about as long as building the window.
        folder.emplace(nativeArgument(argc, argv, command.path()), ContentFolder::FitsInBox(),
                       ContentFolder::Decoding::WhenAsked);
        printDiagnostics(folder->diagnostics());
        if (!folder->test())
            return refuse(command.path(), *folder);
    }

    // Seeded from the clock, so that every start draws a new arrangement: of
    // a bank, a set of its questions first, then their order and their
    // choices' orders.
    QRandomGenerator generator(quint32(QDateTime::currentMSecsSinceEpoch()));
    const RandomSource random = [&generator] { return generator.generateDouble(); };
    const Test bank = folder ? *folder->test() : builtinTest();
    TestWindow window(drawRunTest(bank, drawCount(bank, command.drawCount()), random), random,
                      folder ? PictureBook::ofFiles(folder->undecodedPictures()) : PictureBook());
    const QString testFile =
        folder ? QFileInfo(folder->questionsPath()).absoluteFilePath() : QString();

    // A results file is for a class: the learner says who they are before the
    // test, and the result goes to the file once it is graded.
    if (!command.resultsPath().isEmpty()) {
        NameDialog names;
        if (names.exec() != QDialog::Accepted)
            return 0;
        window.setLearnerName(names.name());
        new ResultsSaver(&window, command.resultsPath(), testFile);
    }
    // A folder's pictures are decoded whole once the window has been painted:
    // the learner does not wait for pictures not shown yet, and a picture
    // that does not decode still refuses the test, before it can be worked.
    if (folder) {
        new AfterFirstPaint(&window, [&] {
            const qsizetype told = folder->diagnostics().size();
            folder->decodePictures();
            printDiagnostics(folder->diagnostics().sliced(told));
            if (!folder->test()) {
                window.hide();
                QCoreApplication::exit(refuse(command.path(), *folder));
            } else {
                window.addPictures(folder->pictures());
            }
            folder.reset();
        });
    }
    window.show();
    return app.exec();
}
