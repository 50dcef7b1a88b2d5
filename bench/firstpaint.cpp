// firstpaint [TEST | --bare | --report FILE]
//
// Shows the test window as izpit does, for the built-in test or for TEST, a
// test folder or a question file read and checked as izpit reads it (of a
// bank, the questions a run draws), and ends as soon as the window has been
// painted once: the time it runs is the time to the first painted window. Of
// a test read, as in izpit, only the picture shown is decoded by then; the
// rest are decoded after the first paint, which this does not wait for.
// --bare shows a plain window of the test window's size instead, the least
// any window costs. --report FILE shows the report on a class's results file
// as izpit --report does, from reading the file to its first paint.
#include "afterfirstpaint.h"
#include "bankdraw.h"
#include "commandline.h"
#include "contentfolder.h"
#include "reportstart.h"
#include "reportwindow.h"
#include "test.h"
#include "testwindow.h"

#include <QApplication>
#include <QRandomGenerator>

#include <optional>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(u"Fusion"_s);

    if (app.arguments().value(1) == u"--bare"_s) {
        QWidget bare;
        bare.setFixedSize(727, 486);
        new AfterFirstPaint(&bare, &QCoreApplication::quit);
        bare.show();
        return app.exec();
    }

    if (app.arguments().value(1) == u"--report"_s) {
        const std::unique_ptr<ReportWindow> report = makeReportWindow(CommandLine(app.arguments()));
        if (!report)
            return 1;
        new AfterFirstPaint(report.get(), &QCoreApplication::quit);
        report->show();
        return app.exec();
    }

    std::optional<ContentFolder> folder;
    if (argc > 1) {
        folder.emplace(app.arguments().at(1), ContentFolder::FitsInBox(),
                       ContentFolder::Decoding::WhenAsked);
        if (!folder->test()) {
            printDiagnostics(folder->diagnostics());
            return 1;
        }
    }
    // A fixed seed, so that every run paints the same arrangement.
    QRandomGenerator generator(1);
    const RandomSource random = [&generator] { return generator.generateDouble(); };
    const Test bank = folder ? *folder->test() : builtinTest();
    TestWindow window(drawRunTest(bank, drawCount(bank, std::nullopt), random), random,
                      folder ? PictureBook::ofFiles(folder->undecodedPictures()) : PictureBook());
    folder.reset();
    new AfterFirstPaint(&window, &QCoreApplication::quit);
    window.show();
    return app.exec();
}
