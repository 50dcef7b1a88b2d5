#include "commandline.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void action_data();
    void action();
    void results_data();
    void results();
    void report_data();
    void report();
};

void tst_CommandLine::action_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("path");  // the paths joined by blanks
    QTest::addColumn<QString>("error"); // how the error text starts
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("drawCount"); // 0: none asked for

    using A = CommandLine::Action;
    const auto row = [](const char *name, const QStringList &arguments, A action,
                        const QString &path = {}, const QString &error = {},
                        const QString &target = {}, int drawCount = 0) {
        QTest::newRow(name) << (QStringList{u"izpit"_s} + arguments) << action << path << error
                            << target << drawCount;
    };
    row("nothing: the built-in test", {}, A::RunBuiltin);
    row("a folder", {u"/a/test"_s}, A::Open, u"/a/test"_s);
    row("a folder that looks like an option, after --", {u"--"_s, u"-t"_s}, A::Open, u"-t"_s);
    row("--check and a folder", {u"--check"_s, u"t"_s}, A::Check, u"t"_s);
    row("a folder and --check", {u"t"_s, u"--check"_s}, A::Check, u"t"_s);
    row("--check alone", {u"--check"_s}, A::Wrong, {}, u"--check wants the test"_s);
    row("two files, one test", {u"a.gift"_s, u"b.xml"_s}, A::Open, u"a.gift b.xml"_s);
    row("--check and two files", {u"--check"_s, u"a.gift"_s, u"b.xml"_s}, A::Check,
        u"a.gift b.xml"_s);
    row("--convert", {u"--convert"_s, u"bank.xml"_s, u"folder"_s}, A::Convert, u"bank.xml"_s, {},
        u"folder"_s);
    row("--convert of two files, the folder last",
        {u"--convert"_s, u"a.gift"_s, u"b.xml"_s, u"folder"_s}, A::Convert, u"a.gift b.xml"_s, {},
        u"folder"_s);
    row("--convert without a folder to write", {u"--convert"_s, u"bank.xml"_s}, A::Wrong, {},
        u"--convert wants a test and the folder"_s, u"bank.xml"_s);
    row("--convert and --check", {u"--check"_s, u"--convert"_s, u"a"_s, u"b"_s}, A::Wrong, u"a"_s,
        u"--convert wants"_s, u"b"_s);
    row("--questions", {u"--questions"_s, u"3"_s, u"bank.xml"_s}, A::Open, u"bank.xml"_s, {}, {},
        3);
    row("--questions=29 and --check", {u"--questions=29"_s, u"--check"_s, u"t"_s}, A::Check, u"t"_s,
        {}, {}, 29);
    row("--questions too few", {u"--questions"_s, u"2"_s, u"t"_s}, A::Wrong, u"t"_s,
        u"--questions wants a number from 3 to 29, not “2”."_s);
    row("--questions too many", {u"--questions=30"_s}, A::Wrong, {}, u"--questions wants"_s);
    row("--questions not a number", {u"--questions=all"_s}, A::Wrong, {},
        u"--questions wants a number from 3 to 29, not “all”."_s);
    row("-h", {u"-h"_s}, A::Help);
    row("--help with a folder", {u"t"_s, u"--help"_s}, A::Help, u"t"_s);
    row("-v", {u"-v"_s}, A::Version);
    row("--version", {u"--version"_s}, A::Version);
    row("--help wins over --version", {u"--version"_s, u"--help"_s}, A::Help);
    row("an unknown option", {u"--fast"_s}, A::Wrong, {}, u"Unknown option 'fast'"_s);
    row("Qt's --help-all is not izpit's", {u"--help-all"_s}, A::Wrong, {}, u"Unknown option"_s);
    row("a value for --check", {u"--check=t"_s}, A::Wrong, {}, u"Unexpected value"_s);
}

void tst_CommandLine::action()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(QString, target);
    QFETCH(int, drawCount);

    const CommandLine command(arguments);
    QCOMPARE(command.action(), action);
    QCOMPARE(command.paths().join(u' '), path);
    QVERIFY2(command.errorText().startsWith(error) &&
                 command.errorText().isEmpty() == error.isEmpty(),
             qPrintable(command.errorText()));
    QCOMPARE(command.target(), target);
    QCOMPARE(command.drawCount().value_or(0), drawCount);
}

// --results names the file a class's results go to, with a test or with --check.
void tst_CommandLine::results_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("results");
    QTest::addColumn<QString>("error"); // how the error text starts

    using A = CommandLine::Action;
    const auto row = [](const char *name, const QStringList &arguments, A action,
                        const QString &path, const QString &results, const QString &error = {}) {
        QTest::newRow(name) << (QStringList{u"izpit"_s} + arguments) << action << path << results
                            << error;
    };
    row("the built-in test", {u"--results"_s, u"7б.csv"_s}, A::RunBuiltin, {}, u"7б.csv"_s);
    row("a folder", {u"t"_s, u"--results=/mnt/7б.csv"_s}, A::Open, u"t"_s, u"/mnt/7б.csv"_s);
    row("--check of the file alone", {u"--check"_s, u"--results"_s, u"r.csv"_s}, A::Check, {},
        u"r.csv"_s);
    row("--check of both", {u"--results"_s, u"r.csv"_s, u"--check"_s, u"t"_s}, A::Check, u"t"_s,
        u"r.csv"_s);
    row("no file", {u"--results"_s}, A::Wrong, {}, {}, u"Missing value after '--results'"_s);
    row("an empty file name", {u"--results="_s}, A::Wrong, {}, {}, u"--results needs the file"_s);
}

void tst_CommandLine::results()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, path);
    QFETCH(QString, results);
    QFETCH(QString, error);

    const CommandLine command(arguments);
    QCOMPARE(command.action(), action);
    QCOMPARE(command.paths().join(u' '), path);
    QCOMPARE(command.resultsPath(), results);
    QVERIFY2(command.errorText().startsWith(error) &&
                 command.errorText().isEmpty() == error.isEmpty(),
             qPrintable(command.errorText()));
}

// --report opens a class's results file in the report window, or writes the
// report to the file --save names; --marks sets the marks' thresholds.
void tst_CommandLine::report_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("marks"); // as read back; empty for none
    QTest::addColumn<QString>("error"); // how the error text starts

    using A = CommandLine::Action;
    const auto row = [](const char *name, const QStringList &arguments, A action,
                        const QString &report, const QString &save = {}, const QString &marks = {},
                        const QString &error = {}) {
        QTest::newRow(name) << (QStringList{u"izpit"_s} + arguments) << action << report << save
                            << marks << error;
    };
    row("the window", {u"--report"_s, u"7б.csv"_s}, A::Report, u"7б.csv"_s);
    row("a PDF", {u"--report=7б.csv"_s, u"--save"_s, u"7б.pdf"_s}, A::SaveReport, u"7б.csv"_s,
        u"7б.pdf"_s);
    row("the questions as CSV, the suffix in capitals",
        {u"--save"_s, u"въпроси.CSV"_s, u"--report"_s, u"7б.csv"_s}, A::SaveReport, u"7б.csv"_s,
        u"въпроси.CSV"_s);
    row("the teacher's marks", {u"--report"_s, u"7б.csv"_s, u"--marks"_s, u"30, 50,70,85"_s},
        A::Report, u"7б.csv"_s, {}, u"30,50,70,85"_s);
    row("marks that do not rise", {u"--report"_s, u"7б.csv"_s, u"--marks=50,40,70,85"_s}, A::Wrong,
        u"7б.csv"_s, {}, {}, u"--marks wants four percents"_s);
    row("--save of another kind", {u"--report"_s, u"7б.csv"_s, u"--save"_s, u"7б.txt"_s}, A::Wrong,
        u"7б.csv"_s, u"7б.txt"_s, {}, u"--save writes a .pdf file"_s);
    row("--report and a test", {u"--report"_s, u"7б.csv"_s, u"t"_s}, A::Wrong, u"7б.csv"_s, {}, {},
        u"--report reports on a results file"_s);
    row("--report and --check", {u"--report"_s, u"7б.csv"_s, u"--check"_s}, A::Wrong, u"7б.csv"_s,
        {}, {}, u"--report reports on a results file"_s);
    row("--save without --report", {u"--save"_s, u"7б.pdf"_s}, A::Wrong, {}, {}, {},
        u"--save and --marks go with --report"_s);
    row("an empty file name", {u"--report="_s}, A::Wrong, {}, {}, {}, u"--report needs"_s);
}

void tst_CommandLine::report()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, report);
    QFETCH(QString, save);
    QFETCH(QString, marks);
    QFETCH(QString, error);

    const CommandLine command(arguments);
    QCOMPARE(command.action(), action);
    QCOMPARE(command.reportPath(), report);
    QCOMPARE(command.savePath(), save);
    QCOMPARE(command.marks() ? command.marks()->toText() : QString(), marks);
    QVERIFY2(command.errorText().startsWith(error) &&
                 command.errorText().isEmpty() == error.isEmpty(),
             qPrintable(command.errorText()));
    QCOMPARE(command.showsWindow(), action == CommandLine::Action::Report);
}

QTEST_APPLESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
