#include "textcommands.h"

#include "bankdraw.h"
#include "contentfolder.h"
#include "folderwriter.h"
#include "resultsfile.h"
#include "resultsrecord.h"
#include "translation.h"
#include "windowfit.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <optional>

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

// izpit --convert: the test as a test folder, written whole or not at all.
int writeFolder(const CommandLine &command, const QList<QByteArray> &paths)
{
    const ContentFolder folder(paths);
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

// The help, the version and a wrong command line print and end.
int printAndEnd(const CommandLine &command)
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

// What a check prints is its list of findings, which editors and scripts read:
// Qt's own notes on the platform (XDG_RUNTIME_DIR not set, and the like) would
// read as findings, so only critical messages pass.
QtMessageHandler qtHandler = nullptr;
void passCriticalOnly(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        qtHandler(type, context, message);
}

// Whether the test can run, said as findings; the exit status of the check,
// and the test when it can run.
int checkTest(const CommandLine &command, const QList<QByteArray> &paths, std::optional<Test> &test)
{
    const ContentFolder folder(paths, testWindowFit());
    printDiagnostics(folder.diagnostics());
    if (!folder.test())
        return 1;
    std::printf("%s\n", qPrintable(folder.summary()));
    printDrawCount(*folder.test(), command.drawCount());
    test = folder.test();
    return folder.leftOutCount() > 0 ? CheckRunsWithQuestionsLeftOut : 0;
}

// Whether the results file of --check --results can be written, with the
// lines of `test` when it can run, said as a finding; true when it can.
bool checkResultsFile(const QString &path, const std::optional<Test> &test,
                      std::optional<int> drawn)
{
    QByteArray header; // of any form, for a test that cannot run
    if (test) {
        const bool control = test->settings.appendsControlQuestion();
        header = ResultsRecord::headerLine(drawCount(*test, drawn) + (control ? 1 : 0), control);
    }
    const ResultsFile file(path);
    if (const std::optional<ResultsFile::Failure> failure = file.writableFault(header)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(failure->message()));
        return false;
    }
    std::printf("%s: %s\n", qPrintable(path),
                qPrintable(QCoreApplication::translate("main", "results can be written here")));
    return true;
}

} // namespace

int runWithoutDisplay(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    installTranslations(&app);
    const CommandLine command(app.arguments());
    if (command.action() == CommandLine::Action::Convert)
        return writeFolder(command, nativeArguments(argc, argv, command.paths()));
    return printAndEnd(command);
}

void prepareCheck()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(passCriticalOnly);
}

int runCheck(const CommandLine &command, const QList<QByteArray> &paths)
{
    std::optional<Test> test;
    int status = 0;
    if (paths.isEmpty())
        test = builtinTest();
    else
        status = checkTest(command, paths, test);
    if (!command.resultsPath().isEmpty() &&
        !checkResultsFile(command.resultsPath(), test, command.drawCount()))
        status = 1;
    return status;
}

QList<QByteArray> nativeArguments(int argc, char *argv[], const QStringList &paths)
{
    QList<QByteArray> native;
    for (const QString &path : paths) {
        QByteArray argument = QFile::encodeName(path);
        for (int i = argc - 1; i > 0; --i) {
            if (QString::fromLocal8Bit(argv[i]) == path) {
                argument = argv[i];
                break;
            }
        }
        native.append(argument);
    }
    return native;
}
