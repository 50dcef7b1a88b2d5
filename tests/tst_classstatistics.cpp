#include "classstatistics.h"
#include "contentfolder.h"
#include "files.h"
#include "markscale.h"
#include "resultsreader.h"
#include "resultsrecord.h"
#include "translation.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Classes = QStringLiteral(CLASSES);

// The figures R's psych gave for a class (tests/classes/psych.R).
struct Expected
{
    QHash<QString, std::optional<double>> scores;
    struct Item
    {
        QuestionKey key;
        int asked = 0;
        double facility = 0;
        std::optional<double> discrimination;
        QList<ClassStatistics::Option> options;
    };
    QList<Item> items;
};

std::optional<double> figure(const QString &text)
{
    return text == u"NA" ? std::nullopt : std::optional(text.toDouble());
}

Expected expected(const QString &name)
{
    Expected figures;
    const QStringList lines = QString::fromUtf8(readFile(Classes + u'/' + name + u".expected"_s))
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QStringList f = line.split(u'\t');
        if (f[0] == u"item") {
            figures.items.append({QuestionKey{f[1].toInt(), f[2], f[3] == u"1"},
                                  f[4].toInt(),
                                  f[5].toDouble(),
                                  figure(f[6]),
                                  {}});
        } else if (f[0] == u"option") {
            figures.items.last().options.append(
                {f[4] == u"-" ? QString() : f[4], false, f[5].toInt(), f[6].toDouble(), 0});
        } else {
            figures.scores.insert(f[0], figure(f[1]));
        }
    }
    return figures;
}

// Whether two figures agree to three decimals, or are both missing.
bool agree(std::optional<double> ours, std::optional<double> theirs)
{
    if (!ours || !theirs)
        return !ours && !theirs;
    return std::abs(*ours - *theirs) < 0.0005;
}

QString shown(std::optional<double> value)
{
    return value ? QString::number(*value, 'f', 6) : u"NA"_s;
}

TestResults readClass(const QString &name)
{
    const ResultsReader reader(Classes + u'/' + name + u".csv"_s);
    if (!reader.error().isEmpty() || reader.tests().size() != 1 || !reader.leftOut().isEmpty())
        qFatal("%s does not read as one test: %s", qPrintable(name), qPrintable(reader.error()));
    return reader.tests().first();
}

const ClassStatistics::Item *itemOf(const ClassStatistics &statistics, int number,
                                    bool control = false)
{
    for (const ClassStatistics::Item &item : statistics.items()) {
        if (item.key.number == number && item.key.control == control)
            return &item;
    }
    return nullptr;
}

} // namespace

// The figures of a class's report: read from its results file, computed, and
// compared with R's psych on classes whose figures it gave.
class tst_ClassStatistics : public QObject
{
    Q_OBJECT

private slots:
    // The program reads a file in Bulgarian, as it writes it, and so do the tests.
    void initTestCase() { installTranslations(QCoreApplication::instance()); }

    void agreesWithPsych_data();
    void agreesWithPsych();
    void flagsByUrgency();
    void fewLearnersAreNotWarnedOf();
    void class25NamesItsTest();

    void readerKeepsTestsApart();
    void readerLeavesOutWhatIsNotALine_data();
    void readerLeavesOutWhatIsNotALine();
    void readerRefusesWhatIsNoResultsFile_data();
    void readerRefusesWhatIsNoResultsFile();
    void readsWhatSpreadsheetsSaveAgain();

    void marks_data();
    void marks();
    void markThresholdsFromText_data();
    void markThresholdsFromText();
};

void tst_ClassStatistics::agreesWithPsych_data()
{
    QTest::addColumn<QString>("name");
    // psych's own data set of known results, and classes made for the edge cases.
    QTest::newRow("LSAT section 6, 1000 examinees") << u"lsat6"_s;
    QTest::newRow("a class of 25, some answers left out") << u"class25"_s;
    QTest::newRow("a question no one answered, the control question") << u"unanswered"_s;
    QTest::newRow("all right: nothing varies") << u"allright"_s;
    QTest::newRow("all wrong") << u"allwrong"_s;
    QTest::newRow("one learner") << u"onelearner"_s;
    QTest::newRow("a bank: each learner asked other questions") << u"bank"_s;
}

void tst_ClassStatistics::agreesWithPsych()
{
    QFETCH(QString, name);
    const Expected psych = expected(name);
    const ClassStatistics statistics(readClass(name));
    const ClassStatistics::Scores &s = statistics.scores();

    const QList<std::pair<QString, std::optional<double>>> ours = {
        {u"learners"_s, s.learners}, {u"questions"_s, s.questions},     {u"mean"_s, s.mean},
        {u"median"_s, s.median},     {u"sd"_s, s.standardDeviation},    {u"lowest"_s, s.lowest},
        {u"highest"_s, s.highest},   {u"reliability"_s, s.reliability}, {u"sem"_s, s.standardError},
    };
    for (const auto &[figureName, value] : ours) {
        QVERIFY2(agree(value, psych.scores.value(figureName)),
                 qPrintable(u"%1: ours %2, psych %3"_s.arg(figureName, shown(value),
                                                           shown(psych.scores.value(figureName)))));
    }
    QCOMPARE(s.distribution.size(), s.questions + 1);
    QCOMPARE(std::accumulate(s.distribution.begin(), s.distribution.end(), 0), s.learners);

    QCOMPARE(statistics.items().size(), psych.items.size());
    for (const Expected::Item &theirs : psych.items) {
        const ClassStatistics::Item *item =
            itemOf(statistics, theirs.key.number, theirs.key.control);
        QVERIFY(item);
        const QString which = u"question %1%2"_s.arg(theirs.key.number)
                                  .arg(theirs.key.control ? u" (control)"_s : QString());
        QCOMPARE(item->key.name, theirs.key.name);
        QCOMPARE(item->asked, theirs.asked);
        QVERIFY2(agree(item->facility, theirs.facility), qPrintable(which));
        QVERIFY2(agree(item->discrimination, theirs.discrimination),
                 qPrintable(u"%1: discrimination ours %2, psych %3"_s.arg(
                     which, shown(item->discrimination), shown(theirs.discrimination))));
        QCOMPARE(item->options.size(), theirs.options.size());
        for (qsizetype o = 0; o < theirs.options.size(); ++o) {
            QCOMPARE(item->options[o].answer, theirs.options[o].answer);
            QCOMPARE(item->options[o].chosen, theirs.options[o].chosen);
            QVERIFY2(agree(item->options[o].meanShare, theirs.options[o].meanShare),
                     qPrintable(which));
        }
    }
}

// The class of 25 was made with a question keyed wrongly (3), one everyone
// answered right (5), and one too hard that tells no one apart (8).
void tst_ClassStatistics::flagsByUrgency()
{
    using Flag = ClassStatistics::Flag;
    const ClassStatistics statistics(readClass(u"class25"_s));
    QList<std::pair<int, QList<Flag>>> flagged;
    for (const ClassStatistics::Item *item : statistics.byUrgency())
        flagged.append({item->key.number, item->flags});
    QVERIFY(!flagged.isEmpty());
    QCOMPARE(flagged.first(),
             (std::pair<int, QList<Flag>>{3, {Flag::MayBeKeyedWrongly, Flag::TooHard}}));
    const auto flagsOf = [&](int number) {
        for (const auto &[n, flags] : flagged) {
            if (n == number)
                return flags;
        }
        return QList<Flag>();
    };
    QCOMPARE(flagsOf(5), QList<Flag>{Flag::TooEasy});
    // Its wrong A draws the top third more than the right B does.
    QCOMPARE(flagsOf(8),
             (QList<Flag>{Flag::MayBeKeyedWrongly, Flag::TooHard, Flag::DoesNotDiscriminate}));
    QCOMPARE(flagsOf(2), QList<Flag>());
    // Sorted: no flag stands before a more urgent one.
    for (qsizetype i = 1; i < flagged.size(); ++i)
        QVERIFY(flagged[i - 1].second.first() <= flagged[i].second.first());
    // Question 3: the right answer, as the file has it, is A; the top third chose C.
    const ClassStatistics::Item *three = itemOf(statistics, 3);
    QCOMPARE(three->options.first().answer, u"A"_s);
    QVERIFY(three->options.first().right);
    QCOMPARE(three->options[2].answer, u"C"_s);
    QCOMPARE_GT(three->options[2].chosenByTop, three->options.first().chosenByTop);
    QCOMPARE(ClassStatistics::flagText(Flag::MayBeKeyedWrongly), u"може би е с грешен ключ"_s);
}

void tst_ClassStatistics::fewLearnersAreNotWarnedOf()
{
    // One learner, or a bank's question asked of a few: too little to warn of.
    for (const QString &name : {u"onelearner"_s, u"bank"_s}) {
        const ClassStatistics statistics(readClass(name));
        for (const ClassStatistics::Item &item : statistics.items()) {
            if (item.asked < ClassStatistics::FewestToWarn)
                QVERIFY2(item.flags.isEmpty(), qPrintable(name));
        }
    }
}

// The class's lines name the test in class25/ as it is: the report can show
// its texts.
void tst_ClassStatistics::class25NamesItsTest()
{
    const ContentFolder folder(Classes + u"/class25"_s);
    QVERIFY(folder.test());
    QCOMPARE(readClass(u"class25"_s).version, folder.test()->version());
    QCOMPARE(folder.test()->questions[2].name, u"D3"_s);
    QCOMPARE(folder.test()->questions[2].number, 3);
}

namespace {

// A line of a two-question test without the control question: its version,
// the learner, and the answers and whether each was right.
QByteArray line(const QString &version, const QString &learner, const QString &first,
                bool firstRight, const QString &second, bool secondRight)
{
    const int right = (firstRight ? 1 : 0) + (secondRight ? 1 : 0);
    return ResultsRecord::csvLine({u"2026-03-10 10:15:00"_s, u"UTC+02:00"_s, learner, u"Тест"_s,
                                   u"/т/questions.gift"_s, version, QString::number(right), u"2"_s,
                                   QString::number(right * 50), QString(), u"1"_s, QString(), first,
                                   firstRight ? u"1"_s : u"0"_s, u"2"_s, QString(), second,
                                   secondRight ? u"1"_s : u"0"_s});
}

const QByteArray Header = ResultsRecord::headerLine(2, false);

struct Read
{
    QString error;
    QList<TestResults> tests;
    QList<ResultsReader::LeftOut> leftOut;
};

Read readBytes(const QByteArray &bytes)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"7б.csv"_s);
    writeFile(path, bytes);
    const ResultsReader reader(path);
    return {reader.error(), reader.tests(), reader.leftOut()};
}

} // namespace

void tst_ClassStatistics::readerKeepsTestsApart()
{
    const Read read =
        readBytes(Header + line(u"aaaa0001"_s, u"Ана"_s, u"A"_s, true, u"B"_s, false) +
                  line(u"bbbb0002"_s, u"Боян"_s, u"C"_s, false, u"A"_s, true) +
                  line(u"aaaa0001"_s, u"Вера"_s, QString(), false, u"A"_s, true));
    QCOMPARE(read.error, QString());
    QCOMPARE(read.tests.size(), 2);
    QCOMPARE(read.tests[0].version, u"aaaa0001"_s);
    QCOMPARE(read.tests[0].learners.size(), 2);
    QCOMPARE(read.tests[0].learners[1].name, u"Вера"_s);
    QCOMPARE(read.tests[0].learners[1].line, 4);
    QCOMPARE(read.tests[0].learners[1].answers[0].answer, QString());
    QCOMPARE(read.tests[1].learners.size(), 1);
    QCOMPARE(read.tests[1].learners[0].answers[0].answer, u"C"_s);
    QCOMPARE(read.tests[1].questions,
             (QList<QuestionKey>{QuestionKey{1, {}, false}, QuestionKey{2, {}, false}}));
    QCOMPARE(read.tests[0].learners[0].gradedAt,
             QDateTime(QDate(2026, 3, 10), QTime(10, 15), QTimeZone(7200)));
}

void tst_ClassStatistics::readerLeavesOutWhatIsNotALine_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<QString>("why");

    const QByteArray good = line(u"v"_s, u"Ана"_s, u"A"_s, true, u"B"_s, false);
    QTest::newRow("a field short") << good.left(good.lastIndexOf(',')) + "\r\n"
                                   << u"редът има 17 полета, а заглавният ред – 18"_s;
    QTest::newRow("a score that is no number")
        << QByteArray(good).replace(",1,2,50,", ",едно,2,50,")
        << u"датата, часът или резултатът му не са такива, каквито програмата ги пише"_s;
    QTest::newRow("another number of questions")
        << QByteArray(good).replace(",1,2,50,", ",1,3,33,")
        << u"датата, часът или резултатът му не са такива, каквито програмата ги пише"_s;
    QTest::newRow("no date")
        << QByteArray(good).replace("2026-03-10 10:15:00", "вчера")
        << u"датата, часът или резултатът му не са такива, каквито програмата ги пише"_s;
    QTest::newRow("a time that is no time")
        << QByteArray(good).replace("2026-03-10 10:15:00", "2026-03-10 xx:15:00")
        << u"датата, часът или резултатът му не са такива, каквито програмата ги пише"_s;
    QTest::newRow("an offset that is none")
        << QByteArray(good).replace("UTC+02:00", "UTC+xx:00")
        << u"датата, часът или резултатът му не са такива, каквито програмата ги пише"_s;
    QTest::newRow("a score its answers do not add up to")
        << QByteArray(good).replace(",1,2,50,", ",2,2,100,")
        << u"резултатът му не е броят на верните му отговори"_s;
    QTest::newRow("a question without its number")
        << QByteArray(good).replace(",,1,,A,1,", ",,,,A,1,")
        << u"въпрос 1 в него не е такъв, какъвто програмата го пише"_s;
    QTest::newRow("right neither 1 nor 0")
        << QByteArray(good).replace(",B,0\r\n", ",B,да\r\n")
        << u"въпрос 2 в него не е такъв, какъвто програмата го пише"_s;
}

void tst_ClassStatistics::readerLeavesOutWhatIsNotALine()
{
    QFETCH(QByteArray, bad);
    QFETCH(QString, why);

    const QByteArray good = line(u"v"_s, u"Ана"_s, u"A"_s, true, u"B"_s, false);
    const Read read = readBytes(Header + good + bad + "\r\n" + good);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.tests.size(), 1);
    QCOMPARE(read.tests[0].learners.size(), 2);
    QCOMPARE(read.leftOut.size(), 1);
    QCOMPARE(read.leftOut[0].line, 3);
    QCOMPARE(read.leftOut[0].why, why);
}

void tst_ClassStatistics::readerRefusesWhatIsNoResultsFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // null: no file at all
    QTest::addColumn<QString>("error");

    QTest::newRow("no file") << QByteArray() << u"не съществува"_s;
    QTest::newRow("empty") << QByteArray("") << u"не е файл с резултати от тази версия"_s;
    QTest::newRow("an earlier version's file")
        << u"Дата и час,Име,Тест,Файл на теста,Верни,Въпроси,Процент,Проверка,Въпрос 1\r\n"
           "2026-01-01T08:00:00+02:00,Ива,Т,,1,1,100,,A\r\n"_s.toUtf8()
        << u"не е файл с резултати от тази версия"_s;
    QTest::newRow("a header of another shape")
        << ResultsRecord::csvLine(ResultsRecord::headerFields(2, false).mid(1))
        << u"не е файл с резултати от тази версия"_s;
    QTest::newRow("not text") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                              << u"не е файл с резултати от тази версия"_s;
}

void tst_ClassStatistics::readerRefusesWhatIsNoResultsFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    const QTemporaryDir folder;
    const QString path = folder.filePath(u"7б.csv"_s);
    if (!bytes.isNull())
        QVERIFY(writeFile(path, bytes));
    const ResultsReader reader(path);
    QVERIFY2(reader.error().contains(error), qPrintable(reader.error()));
    QVERIFY2(reader.error().contains(path), qPrintable(reader.error()));
    QVERIFY(reader.tests().isEmpty());

    // A folder is no file either.
    QVERIFY(ResultsReader(folder.path()).error().contains(u"не е файл"_s));
}

// A teacher may open the file in a spreadsheet and save it again: without
// the byte order mark, with LF alone and every field quoted; the header as
// the code writes it reads too.
void tst_ClassStatistics::readsWhatSpreadsheetsSaveAgain()
{
    QByteArray saved;
    for (QByteArray record : {ResultsRecord::csvLine(ResultsRecord::headerFields(
                                  2, false, ResultsRecord::Wording::Source)),
                              line(u"v"_s, u"Петрова, Ана"_s, u"A"_s, true, u"B"_s, false)}) {
        record.chop(2);
        saved += '"' + record.replace("\"", "").replace(",", "\",\"") + "\"\n";
    }
    saved.replace("\"Петрова\",\" Ана\"", "\"Петрова, Ана\"");
    const Read read = readBytes(saved);
    QCOMPARE(read.error, QString());
    QCOMPARE(read.leftOut.size(), 0);
    QCOMPARE(read.tests.size(), 1);
    QCOMPARE(read.tests[0].learners[0].name, u"Петрова, Ана"_s);
    QCOMPARE(read.tests[0].learners[0].right, 1);
}

void tst_ClassStatistics::marks_data()
{
    QTest::addColumn<QString>("thresholds"); // empty for the default
    QTest::addColumn<QList<int>>("percents");
    QTest::addColumn<QList<int>>("marks");

    QTest::newRow("the default: 3 from 50%, 4 from 65%, 5 from 80%, 6 from 90%")
        << QString() << QList<int>{0, 49, 50, 64, 65, 79, 80, 89, 90, 100}
        << QList<int>{2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    QTest::newRow("the teacher's own")
        << u"30,50,70,85"_s << QList<int>{29, 30, 50, 69, 85} << QList<int>{2, 3, 4, 4, 6};
}

void tst_ClassStatistics::marks()
{
    QFETCH(QString, thresholds);
    QFETCH(QList<int>, percents);
    QFETCH(QList<int>, marks);

    const MarkScale scale = thresholds.isEmpty() ? MarkScale() : *MarkScale::fromText(thresholds);
    for (qsizetype i = 0; i < percents.size(); ++i)
        QCOMPARE(scale.mark(percents[i]), marks[i]);
}

void tst_ClassStatistics::markThresholdsFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("four, rising") << u"50, 65,80 ,90"_s << true;
    QTest::newRow("three") << u"50,65,80"_s << false;
    QTest::newRow("not rising") << u"50,65,65,90"_s << false;
    QTest::newRow("above 100") << u"50,65,80,101"_s << false;
    QTest::newRow("zero") << u"0,65,80,90"_s << false;
    QTest::newRow("not numbers") << u"a,b,c,d"_s << false;
}

void tst_ClassStatistics::markThresholdsFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const std::optional<MarkScale> scale = MarkScale::fromText(text);
    QCOMPARE(scale.has_value(), valid);
    if (scale)
        QCOMPARE(MarkScale::fromText(scale->toText())->thresholds(), scale->thresholds());
}

QTEST_GUILESS_MAIN(tst_ClassStatistics)
#include "tst_classstatistics.moc"
