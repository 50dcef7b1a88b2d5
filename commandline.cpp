#include "commandline.h"

#include "bankdraw.h"
#include "test.h"

using namespace Qt::Literals::StringLiterals;

CommandLine::CommandLine(const QStringList &arguments)
{
    m_parser.setApplicationDescription(
        u"Тест с един верен отговор. Без ТЕСТ показва вградения тест."_s);
    // Qt's own help option would also offer --help-all with Qt's options, which
    // izpit does not take: its command line is only what is listed here.
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Показва тази помощ."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Показва версията."_s);
    m_parser.addOptions({help, version});
    const QCommandLineOption check(u"check"_s,
                                   u"Проверява ТЕСТ, без да го отваря: всяка грешка и "
                                   "всяко предупреждение излизат като „файл:ред: съобщение“; "
                                   "изходният код е 0, когато тестът може да се проведе, и 1, "
                                   "когато не може."_s);
    m_parser.addOption(check);
    const QCommandLineOption convert(
        u"convert"_s, u"Записва ТЕСТ като папка с тест ПАПКА (questions.gift, settings.txt, "
                      "pictures/), която може да се редактира с текстов редактор."_s);
    m_parser.addOption(convert);
    const QCommandLineOption questions(
        u"questions"_s,
        u"Колко въпроса да изтегля всяко пускане от банка с въпроси (от %1 до %2; "
        "без опцията: %3, когато банката има повече въпроси, отколкото събира едно пускане)."_s
            .arg(Test::MinQuestions)
            .arg(Test::MaxQuestions)
            .arg(DefaultDrawCount),
        u"N"_s);
    m_parser.addOption(questions);
    m_parser.addPositionalArgument(
        u"ТЕСТ"_s,
        u"Папка с тест (questions.gift, settings.txt, pictures/), файлът questions.gift в нея "
        "или файл с въпроси: GIFT, Moodle XML или Aiken."_s,
        u"[ТЕСТ]"_s);

    if (!m_parser.parse(arguments)) {
        m_action = Action::Wrong;
        m_errorText = m_parser.errorText();
        return;
    }
    const QStringList paths = m_parser.positionalArguments();
    if (m_parser.isSet(help)) {
        m_action = Action::Help;
    } else if (m_parser.isSet(version)) {
        m_action = Action::Version;
    } else if (m_parser.isSet(questions) && !readDrawCount(m_parser.value(questions))) {
        m_action = Action::Wrong;
    } else if (m_parser.isSet(convert)) {
        m_action = paths.size() == 2 && !m_parser.isSet(check) ? Action::Convert : Action::Wrong;
        if (m_action == Action::Wrong)
            m_errorText = u"--convert иска тест и папката, в която да го запише."_s;
        m_target = paths.value(1);
    } else if (paths.size() > 1) {
        m_action = Action::Wrong;
        m_errorText = u"Дадени са %1 теста; отваря се само един."_s.arg(paths.size());
    } else if (m_parser.isSet(check)) {
        m_action = paths.isEmpty() ? Action::Wrong : Action::Check;
        if (paths.isEmpty())
            m_errorText = u"--check иска теста, който да провери."_s;
    } else {
        m_action = paths.isEmpty() ? Action::RunBuiltin : Action::Open;
    }
    m_path = paths.value(0);
}

bool CommandLine::readDrawCount(const QString &value)
{
    bool number = false;
    const int count = value.toInt(&number);
    if (!number || count < Test::MinQuestions || count > Test::MaxQuestions) {
        m_errorText = u"--questions иска брой от %1 до %2, а не „%3“."_s.arg(
            QString::number(Test::MinQuestions), QString::number(Test::MaxQuestions), value);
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
