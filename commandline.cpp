#include "commandline.h"

using namespace Qt::Literals::StringLiterals;

CommandLine::CommandLine(const QStringList &arguments)
{
    m_parser.setApplicationDescription(
        tr("A test with one right answer. Without FOLDER it shows the built-in test."));
    // Qt's own help option would also offer --help-all with Qt's options, which
    // izpit does not take: its command line is only what is listed here.
    const QCommandLineOption help({u"h"_s, u"help"_s}, tr("Shows this help."));
    const QCommandLineOption version({u"v"_s, u"version"_s}, tr("Shows the version."));
    m_parser.addOptions({help, version});
    const QCommandLineOption check(
        u"check"_s, tr("Checks the test in FOLDER without opening it: every error and every "
                       "warning comes out as “file:line: message”; the exit code is 0 "
                       "when the test can run, and 1 when it cannot."));
    m_parser.addOption(check);
    const QCommandLineOption results(
        u"results"_s,
        tr("Asks the learner's name before the test and, once it is graded, appends the result "
           "to FILE, a CSV table a teacher collects from a class. With --check, tells whether "
           "FILE can be written."),
        tr("FILE"));
    m_parser.addOption(results);
    m_parser.addPositionalArgument(tr("FOLDER"),
                                   tr("A folder with a test (questions.gift, settings.txt, "
                                      "pictures/) or the file questions.gift in it."),
                                   tr("[FOLDER]"));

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
    } else if (paths.size() > 1) {
        m_action = Action::Wrong;
        m_errorText = tr("%n folders given; only one is opened.", nullptr, int(paths.size()));
    } else if (m_parser.isSet(results) && m_resultsPath.isEmpty()) {
        m_action = Action::Wrong;
        m_errorText = tr("--results needs the file to append the results to.");
    } else if (m_parser.isSet(check)) {
        const bool nothing = paths.isEmpty() && m_resultsPath.isEmpty();
        m_action = nothing ? Action::Wrong : Action::Check;
        if (nothing)
            m_errorText = tr("--check wants the folder to check.");
    } else {
        m_action = paths.isEmpty() ? Action::RunBuiltin : Action::Open;
    }
    m_path = paths.value(0);
}

QStringList CommandLine::arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
