#include "test.h"
#include "textfit.h"
#include "textmeasure.h"

#include <QImage>
#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The test the program ships with: 20 questions on congruent triangles.
class tst_ShippedContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void questionShape_data();
    void questionShape();
    void quotedQuestions();
    void settingsRows();
    void fitMeasure_data();
    void fitMeasure();
    void fitMeasuredAgain();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();

private:
    Test content;
};

void tst_ShippedContent::initTestCase()
{
    content = builtinTest();
    QCOMPARE(content.questions.size(), 20);
}

void tst_ShippedContent::questionShape_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("correctRow");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<int>("explanationRows");

    const int shape[20][3] = {{3, 1, 5}, {3, 1, 8}, {3, 1, 5}, {4, 1, 6},  {4, 0, 4},
                              {4, 1, 5}, {2, 1, 8}, {3, 1, 9}, {2, 1, 7},  {1, 0, 6},
                              {2, 1, 8}, {2, 1, 9}, {2, 1, 3}, {3, 1, 17}, {1, 1, 6},
                              {1, 1, 3}, {3, 1, 9}, {4, 0, 1}, {1, 0, 1},  {4, 1, 1}};
    for (int q = 0; q < 20; ++q)
        QTest::addRow("question %d", q) << q << shape[q][0] << bool(shape[q][1]) << shape[q][2];
}

void tst_ShippedContent::questionShape()
{
    QFETCH(int, q);
    QFETCH(int, correctRow);
    QFETCH(bool, picture);
    QFETCH(int, explanationRows);

    const Question &question = content.questions[q];
    QCOMPARE(question.choices.size(), 4);
    QCOMPARE(question.choices[correctRow - 1], question.correctText);
    QCOMPARE(question.choices.count(question.correctText), 1);
    QCOMPARE(question.explanation.size(), explanationRows);
    for (const QString &row : question.explanation)
        QVERIFY(!row.trimmed().isEmpty());

    QCOMPARE(!question.picture.isEmpty(), picture);
    if (picture) {
        const QImage image(question.picture);
        QCOMPARE(image.size(), QSize(225, 137));
    }
}

void tst_ShippedContent::quotedQuestions()
{
    QCOMPARE(content.questions[0].correctText, u"III-ти признак"_s);
    QCOMPARE(content.questions[2].text,
             u"В окръжност с център т.O е вписан правоъгълен триъгълник ABO (AB - хипотенуза), а "
             "OH е височина към нея. Колко са равнобедрените триъгълници?"_s);
    QCOMPARE(content.questions[2].choices, QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    QCOMPARE(content.questions[2].correctText, u"3"_s);
    QCOMPARE(content.questions[15].choices,
             QStringList({u"80°;"_s, u"90°;"_s, u"100°;"_s, u"110°;"_s}));
    QCOMPARE(content.questions[15].correctText, u"80°;"_s);
}

void tst_ShippedContent::settingsRows()
{
    QCOMPARE(content.settings.rows(),
             QStringList({u"Настройки - последната цифра"_s, u"ЧЕО - фраза от 2 части - 0"_s,
                          u"Проверка за Тото - 1"_s, u"МОРВ по Геометрия - Еднакви триъгълници"_s,
                          u"Дава описание - 1"_s, u"Дава обяснения - 0"_s}));
}

namespace {

// How many lines the answer box shows whole on this machine: its height is
// the design's, the height of a line that of the fonts and the Qt it runs
// with.
int linesShownWhole(Place box, ChoiceRow row)
{
    QString text = u"а"_s;
    int lines = 0;
    while (lines < 10 && fitsInBox(text, box, row)) {
        ++lines;
        text += u"\nа"_s;
    }
    return lines;
}

// In the column of lines: a text that has a word broken in two, which never
// fits.
constexpr int BreaksAWord = 0;

} // namespace

// The measure itself: what needs a box's scroll bar does not fit, nor a word
// the box breaks in two. An answer box holds two lines of the window's font
// or three, as the fonts and Qt space them (Debian 12 two, Debian 13 three); a
// text wrapped in lines fits as the same number of lines broken by hand does.
void tst_ShippedContent::fitMeasure_data()
{
    QTest::addColumn<Place>("box");
    QTest::addColumn<ChoiceRow>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // the lines it takes in the box, or BreaksAWord

    const ChoiceRow four = ChoiceRow::UpToFour;
    const ChoiceRow five = ChoiceRow::Five;
    QTest::newRow("two short lines in an answer box")
        << answerBox(0) << four << u"Три\nстрани"_s << 2;
    QTest::newRow("four lines in an answer box") << answerBox(0) << four << u"а\nб\nв\nг"_s << 4;
    QTest::newRow("a long choice wraps in three lines")
        << answerBox(0) << four << u"Две страни и ъгълът между тях съответно равни"_s << 3;
    QTest::newRow("a word in the narrow fifth box") << answerBox(4) << four << u"5"_s << 1;
    QTest::newRow("a phrase in the narrow fifth box")
        << answerBox(4) << four << u"Не може да се определи"_s << BreaksAWord;
    // Five choices side by side each have room for a word of 15 letters, and
    // for a name in two lines.
    QTest::newRow("a word of 15 letters, one of five")
        << answerBox(4) << five << u"Електроцентрала"_s << 1;
    QTest::newRow("a name, one of five") << answerBox(0) << five << u"Св. Климент Охридски"_s << 2;
    QTest::newRow("a long choice wraps in four lines, one of five")
        << answerBox(2) << five << u"Две страни и ъгълът между тях съответно равни"_s << 4;
    QTest::newRow("a word of 17 letters, broken in two lines, one of five")
        << answerBox(1) << five << u"Електроцентралите"_s << BreaksAWord;
    QTest::newRow("words broken at a hyphen, one of five")
        << answerBox(1) << five << u"Северо-западната"_s << 2;
}

void tst_ShippedContent::fitMeasure()
{
    QFETCH(Place, box);
    QFETCH(ChoiceRow, row);
    QFETCH(QString, text);
    QFETCH(int, lines);

    const int shown = linesShownWhole(box, row);
    QVERIFY2(shown == 2 || shown == 3, qPrintable(QString::number(shown)));
    const bool fits = lines != BreaksAWord && lines <= shown;
    QCOMPARE(fitsInBox(text, box, row), fits);
}

// A check measures every text of a bank in the same few boxes: a text is
// measured as in a new box, whatever was measured before it.
void tst_ShippedContent::fitMeasuredAgain()
{
    const QStringList choices = {u"медиана равни BC страна ъглополовяща"_s,
                                 u"страна ъгъл триъгълник перпендикуляр"_s,
                                 u"перпендикуляр"_s,
                                 u"а\nа\nа\nа\nа"_s,
                                 u"Електроцентралите"_s,
                                 u"ъгъл"_s};
    for (const ChoiceRow row : {ChoiceRow::UpToFour, ChoiceRow::Five}) {
        TextMeasure measure;
        for (const QString &choice : choices)
            QCOMPARE(measure.fits(choice, answerBox(0), row), fitsInBox(choice, answerBox(0), row));
    }
}

// Every question text shows whole in the question box and every choice in an
// answer box, in the window's font, with no need to scroll.
void tst_ShippedContent::textsFitTheirBoxes_data()
{
    QTest::addColumn<Place>("box");
    QTest::addColumn<QString>("text");
    for (int q = 0; q < content.questions.size(); ++q) {
        const Question &question = content.questions[q];
        QTest::addRow("question %d", q) << Place::QuestionBox << question.text;
        for (int c = 0; c < question.choices.size(); ++c)
            QTest::addRow("question %d, choice %d", q, c + 1)
                << answerBox(0) << question.choices[c];
    }
}

void tst_ShippedContent::textsFitTheirBoxes()
{
    QFETCH(Place, box);
    QFETCH(QString, text);
    QVERIFY2(fitsInBox(text, box), qPrintable(text));
}

QTEST_MAIN(tst_ShippedContent)
#include "tst_shippedcontent.moc"
