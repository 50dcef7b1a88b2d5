/*
 * Runs the izpit program as a separate process on a copy of a sample class and checks what it
 * saves and what it tells the user. The PDF report is read back as text through pdftotext. The
 * questions' CSV is parsed with the program's own results reader. Files it cannot report on must
 * give exit code 1, an error naming the cause and no output file. Each test works in its own
 * temporary folder, so every copy and output goes away with it.
 */
#include "csv.h"
#include "files.h"
#include "process.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The program under test and the folder of sample classes both come from preprocessor macros.
const QString Izpit = QStringLiteral(IZPIT);
const QString Classes = QStringLiteral(CLASSES);

QString pdfText(const QString &path)
{
    // The trailing "-" makes pdftotext write to standard output, which comes back in output;
    // -layout keeps each line's words in the order drawn, so phrases within a table row stay
    // findable.
    const Ran text = run(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    return text.output;
}

// A copy of a class in a folder of its own, its test beside it.
QString copyClass(const QTemporaryDir &folder)
{
    // QFile::copy creates no folders, so class25 must exist before its two files are copied in;
    // the results CSV sits beside the folder of the same name.
    QDir().mkpath(folder.filePath(u"class25"_s));
    for (const QString &file :
         {u"class25.csv"_s, u"class25/questions.gift"_s, u"class25/settings.txt"_s})
        QFile::copy(Classes + u'/' + file, folder.filePath(file));
    return folder.filePath(u"class25.csv"_s);
}

} // namespace

// izpit --report FILE --save OUT, as a script runs it: the report as PDF, the
// questions' figures as CSV, and what it says of a file it cannot report on.
class tst_ReportSave : public QObject
{
    Q_OBJECT

private slots:
    void reportAsPdf();
    void questionsAsCsv();
    void fileItCannotReportOn_data();
    void fileItCannotReportOn();
    void linesLeftOutAreTold();
    void checkTellsAFileOfAnotherForm();
};

void tst_ReportSave::reportAsPdf()
{
    const QTemporaryDir folder;
    const QString results = copyClass(folder);
    const QString pdf = folder.filePath(u"отчет.pdf"_s);
    // The same --save takes a PDF here and a CSV in questionsAsCsv, chosen only by the output
    // path's extension.
    const Ran saved = run(Izpit, {u"--report"_s, results, u"--save"_s, pdf});
    QVERIFY2(saved.finished && saved.exitCode == 0, qPrintable(saved.log()));
    const QString text = pdfText(pdf);
    for (const QString &expected :
         {u"Отчет за класа: Дроби и проценти"_s, u"Надеждност (KR-20)"_s, u"0,69 – съмнителна"_s,
          u"може би е с грешен ключ"_s, u"Колко е 25% от 80?"_s, u"C – 20"_s, u"Емил Николов"_s,
          u"Много добър 5"_s,
          u"Среден 3 от 50%, Добър 4 от 65%, Много добър 5 от 80%, Отличен 6 от 90%."_s})
        QVERIFY2(text.contains(expected), qPrintable(expected));

    // The teacher's own marks.
    const Ran marked =
        run(Izpit, {u"--report"_s, results, u"--marks"_s, u"30,50,70,85"_s, u"--save"_s, pdf});
    // The four --marks values are the percentages for Среден 3 through Отличен 6; the PDF at the
    // same path is written over.
    QCOMPARE(marked.exitCode, 0);
    QVERIFY(pdfText(pdf).contains(u"Среден 3 от 30%, Добър 4 от 50%"_s));
}

void tst_ReportSave::questionsAsCsv()
{
    const QTemporaryDir folder;
    const QString results = copyClass(folder);
    const QString csv = folder.filePath(u"въпроси.csv"_s);
    const Ran saved = run(Izpit, {u"--report"_s, results, u"--save"_s, csv});
    QVERIFY2(saved.finished && saved.exitCode == 0, qPrintable(saved.log()));
    const std::optional<QList<QStringList>> table = parseResultsFile(readFile(csv));
    QVERIFY(table);
    // One header row, then one row for each of the class's 12 questions.
    QCOMPARE(table->size(), 1 + 12);
    QCOMPARE(table->at(0).mid(0, 10),
             (QStringList{u"Въпрос"_s, u"Име"_s, u"Контролен въпрос"_s, u"Текст"_s, u"Зададен на"_s,
                          u"Верни"_s, u"Трудност (дял верни)"_s, u"Различаване"_s,
                          u"Предупреждения"_s, u"Верен отговор"_s}));
    // Figures with a decimal point, for a script to read.
    QCOMPARE(
        table->at(3).mid(0, 10),
        (QStringList{u"3"_s, u"D3"_s, u"0"_s, u"Колко е 25% от 80?"_s, u"25"_s, u"6"_s, u"0.240"_s,
                     u"-0.393"_s, u"може би е с грешен ключ; твърде труден"_s, u"A"_s}));
    // Columns 14 and 15 hold choice C's count and its choosers' mean; 14 learners chose C for
    // question 3.
    QCOMPARE(table->at(0).mid(14, 2),
             (QStringList{u"Избрали C"_s, u"Среден резултат на избралите C"_s}));
    QCOMPARE(table->at(3).mid(14, 2), (QStringList{u"14"_s, u"0.583"_s}));
}

void tst_ReportSave::fileItCannotReportOn_data()
{
    // A null array writes no file, unlike the empty-but-not-null header row below.
    QTest::addColumn<QByteArray>("bytes"); // null: no file
    QTest::addColumn<QString>("told");

    QTest::newRow("no such file") << QByteArray() << u"не съществува"_s;
    QTest::newRow("an earlier version's file")
        << "Дата и час,Име,Тест,Файл на теста,Верни,Въпроси,Процент,Проверка,Въпрос 1\r\n"_ba
        << u"не е файл с резултати от тази версия на програмата"_s;
    // If the file ends its lines with CRLF, the '\r' left by split('\n') plus the added '\n'
    // restores the ending.
    QTest::newRow("only the header")
        << readFile(Classes + u"/allright.csv"_s).split('\n').first() + '\n'
        << u"все още не съдържа резултати"_s;
}

void tst_ReportSave::fileItCannotReportOn()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, told);

    const QTemporaryDir folder;
    const QString results = folder.filePath(u"7б.csv"_s);
    if (!bytes.isNull())
        QVERIFY(writeFile(results, bytes));
    const QString pdf = folder.filePath(u"отчет.pdf"_s);
    const Ran saved = run(Izpit, {u"--report"_s, results, u"--save"_s, pdf});
    QVERIFY(saved.finished);
    QCOMPARE(saved.exitCode, 1);
    QVERIFY2(saved.errors.contains(told), qPrintable(saved.errors));
    // A refused report must leave no partial PDF behind.
    QVERIFY(!QFile::exists(pdf));
}

void tst_ReportSave::linesLeftOutAreTold()
{
    const QTemporaryDir folder;
    const QString results = folder.filePath(u"7б.csv"_s);
    QVERIFY(
        writeFile(results, readFile(Classes + u"/allright.csv"_s) + "2026-03-10,кратък ред\r\n"));
    const Ran saved =
        run(Izpit, {u"--report"_s, results, u"--save"_s, folder.filePath(u"q.csv"_s)});
    QCOMPARE(saved.exitCode, 0);
    QVERIFY2(saved.errors.contains(results + u":8: предупреждение: редът има 2 полета"_s),
             qPrintable(saved.errors));
}

// Before a class, --check tells the teacher that the file holds another form.
void tst_ReportSave::checkTellsAFileOfAnotherForm()
{
    const QTemporaryDir folder;
    const QString results = folder.filePath(u"7б.csv"_s);
    QVERIFY(writeFile(results, readFile(Classes + u"/allright.csv"_s)));
    const Ran check = run(Izpit, {u"--check"_s, u"--results"_s, results});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.errors.contains(u"съдържа резултати от друг вид"_s), qPrintable(check.errors));
    // --check proposes a new file beside the old one, named with " (2)", instead of writing into
    // the file of another form.
    QVERIFY2(check.errors.contains(folder.filePath(u"7б (2).csv"_s)), qPrintable(check.errors));
    // The proposed file does not exist yet, so --check passes for it.
    const Ran fresh = run(Izpit, {u"--check"_s, u"--results"_s, folder.filePath(u"7б (2).csv"_s)});
    QCOMPARE(fresh.exitCode, 0);
}

// No window is shown: every test only runs processes and reads files.
QTEST_GUILESS_MAIN(tst_ReportSave)
#include "tst_reportsave.moc"
