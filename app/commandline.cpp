#include "commandline.h"

#include "test.h"

#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

CommandLine::CommandLine(const QStringList &arguments)
{
    m_parser.setApplicationDescription(
        tr("A test with one right answer. Without TEST it shows the built-in test."));
    // Qt's own help option would also offer --help-all with Qt's options, which
    // izpit does not take: its command line is only what is listed here.
    const QCommandLineOption help({u"h"_s, u"help"_s}, tr("Shows this help."));
    const QCommandLineOption version({u"v"_s, u"version"_s}, tr("Shows the version."));
    m_parser.addOptions({help, version});
    const QCommandLineOption check(
        u"check"_s, tr("Checks TEST without opening it: every error and every warning comes out "
                       "as “file:line: message”; the exit code is 0 when the whole test can run, "
                       "3 when it can run with questions left out, and 1 when it cannot."));
    m_parser.addOption(check);
    const QCommandLineOption convert(
        u"convert"_s, tr("Writes TEST as the test folder FOLDER (questions.gift, settings.txt, "
                         "pictures/), for a text editor to go on with; FOLDER comes last."));
    m_parser.addOption(convert);
    const QCommandLineOption questions(
        u"questions"_s,
        tr("How many questions each run draws from a question bank (%1 to %2; without the "
           "option: %3, when the bank has more questions than one run holds).")
            .arg(QString::number(Test::MinQuestions), QString::number(Test::MaxQuestions),
                 QString::number(Test::BankDrawCount)),
        u"N"_s);
    m_parser.addOption(questions);
    const QCommandLineOption results(
        u"results"_s,
        tr("Asks the learner's name before the test and, once it is graded, appends the result "
           "to FILE, a CSV table a teacher collects from a class. With --check, tells whether "
           "FILE can be written."),
        tr("FILE"));
    m_parser.addOption(results);
    const QCommandLineOption report(
        u"report"_s,
        tr("Opens the report on a class's results FILE: the class's scores and marks, how "
           "reliable the test was, and every question's figures; with --save, writes it to a "
           "file instead."),
        tr("FILE"));
    m_parser.addOption(report);
    const QCommandLineOption save(
        u"save"_s,
        tr("With --report: writes the report to OUT without a window, a PDF file for OUT.pdf, "
           "the questions' figures as CSV for OUT.csv."),
        tr("OUT"));
    m_parser.addOption(save);
    const QCommandLineOption marks(
        u"marks"_s,
        tr("With --report: the lowest percents of the marks 3, 4, 5 and 6 (without the option: "
           "%1).")
            .arg(MarkScale().toText()),
        u"P3,P4,P5,P6"_s);
    m_parser.addOption(marks);
    m_parser.addPositionalArgument(tr("TEST"),
                                   tr("A folder with a test (questions.gift, settings.txt, "
                                      "pictures/), the file questions.gift in it, or a file of "
                                      "questions: GIFT, Moodle XML or Aiken. Several make one "
                                      "test of all their questions."),
                                   tr("[TEST...]"));

    if (!m_parser.parse(arguments)) {
        m_action = Action::Wrong;
        m_errorText = m_parser.errorText();
        return;
    }
    const QStringList paths = m_parser.positionalArguments();
    m_resultsPath = m_parser.value(results);
    if (m_parser.isSet(help)) {
        m_action = Action::Help;
    } else if (m_parser.isSet(version)) {
        m_action = Action::Version;
    } else if (m_parser.isSet(questions) && !readDrawCount(m_parser.value(questions))) {
        m_action = Action::Wrong;
    } else if (m_parser.isSet(report)) {
        readReport(report, save, marks,
                   paths.isEmpty() && m_resultsPath.isEmpty() && !m_parser.isSet(check) &&
                       !m_parser.isSet(convert));
    } else if (m_parser.isSet(save) || m_parser.isSet(marks)) {
        m_action = Action::Wrong;
        m_errorText = tr("--save and --marks go with --report.");
    } else if (m_parser.isSet(convert)) {
        m_action = paths.size() >= 2 && !m_parser.isSet(check) ? Action::Convert : Action::Wrong;
        if (m_action == Action::Wrong)
            m_errorText = tr("--convert wants a test and the folder to write it to.");
        m_target = paths.value(paths.size() - 1);
        m_paths = paths.first(std::max(qsizetype(0), paths.size() - 1));
        return;
    } else if (m_parser.isSet(results) && m_resultsPath.isEmpty()) {
        m_action = Action::Wrong;
        m_errorText = tr("--results needs the file to append the results to.");
    } else if (m_parser.isSet(check)) {
        const bool nothing = paths.isEmpty() && m_resultsPath.isEmpty();
        m_action = nothing ? Action::Wrong : Action::Check;
        if (nothing)
            m_errorText = tr("--check wants the test to check.");
    } else {
        m_action = paths.isEmpty() ? Action::RunBuiltin : Action::Open;
    }
    m_paths = paths;
}

void CommandLine::readReport(const QCommandLineOption &report, const QCommandLineOption &save,
                             const QCommandLineOption &marks, bool alone)
{
    m_reportPath = m_parser.value(report);
    m_savePath = m_parser.value(save);
    m_action = m_parser.isSet(save) ? Action::SaveReport : Action::Report;
    const QString suffix = QFileInfo(m_savePath).suffix().toLower();
    if (m_parser.isSet(marks)) {
        m_marks = MarkScale::fromText(m_parser.value(marks));
        if (!m_marks)
            m_errorText = tr("--marks wants four percents from 1 to 100, each above the one "
                             "before, such as %1; not “%2”.")
                              .arg(MarkScale().toText(), m_parser.value(marks));
    }
    if (m_reportPath.isEmpty())
        m_errorText = tr("--report needs the results file to report on.");
    else if (!alone)
        m_errorText = tr("--report reports on a results file: it opens, checks and converts no "
                         "test.");
    else if (m_parser.isSet(save) && suffix != u"pdf" && suffix != u"csv")
        m_errorText = tr("--save writes a .pdf file (the report) or a .csv file (the questions' "
                         "figures), not “%1”.")
                          .arg(m_savePath);
    if (!m_errorText.isEmpty())
        m_action = Action::Wrong;
}

bool CommandLine::readDrawCount(const QString &value)
{
    bool number = false;
    const int count = value.toInt(&number);
    if (!number || !Test::isRunSize(count)) {
        m_errorText = tr("--questions wants a number from %1 to %2, not “%3”.")
                          .arg(QString::number(Test::MinQuestions),
                               QString::number(Test::MaxQuestions), value);
        return false;
    }
    m_drawCount = count;
    return true;
}

QStringList CommandLine::arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
