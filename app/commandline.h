#pragma once

#include "markscale.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <optional>

// What the program is asked to do: run its built-in test, open the test in a
// folder or a question file (or in several, as one test), check that test
// without opening it, write it as a test folder, report on a class's results
// file in a window or into a file, or print its help or version; and whether
// to append the learner's result to a results file.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action {
        RunBuiltin,
        Open,
        Check,
        Convert,
        Report,
        SaveReport,
        Help,
        Version,
        Wrong
    };

    explicit CommandLine(const QStringList &arguments);

    // The arguments the program was started with, read before an application
    // object exists.
    static QStringList arguments(int argc, char *argv[]);

    Action action() const { return m_action; }
    // Whether the action shows the test window, which needs a display.
    bool showsWindow() const
    {
        return m_action == Action::RunBuiltin || m_action == Action::Open ||
               m_action == Action::Report;
    }
    // The test folders or question files to open, check or convert, as one
    // test.
    const QStringList &paths() const { return m_paths; }
    // The folder --convert writes.
    const QString &target() const { return m_target; }
    // How many questions a run of a bank draws, when asked with --questions.
    std::optional<int> drawCount() const { return m_drawCount; }
    // The results file to append to, or to check; empty for none.
    const QString &resultsPath() const { return m_resultsPath; }
    // The results file to report on, and the file --save writes the report
    // to: a .pdf for the report, a .csv for the questions' figures.
    const QString &reportPath() const { return m_reportPath; }
    const QString &savePath() const { return m_savePath; }
    // The lowest percents of the marks 3 to 6, when given with --marks.
    const std::optional<MarkScale> &marks() const { return m_marks; }
    // Why the command line is wrong, when it is.
    const QString &errorText() const { return m_errorText; }
    QString helpText() const { return m_parser.helpText(); }

private:
    bool readDrawCount(const QString &value);
    // --report with --save and --marks; `alone` when nothing else is asked.
    void readReport(const QCommandLineOption &report, const QCommandLineOption &save,
                    const QCommandLineOption &marks, bool alone);

    QCommandLineParser m_parser;
    Action m_action = Action::RunBuiltin;
    QStringList m_paths;
    QString m_target;
    std::optional<int> m_drawCount;
    QString m_resultsPath;
    QString m_reportPath;
    QString m_savePath;
    std::optional<MarkScale> m_marks;
    QString m_errorText;
};
