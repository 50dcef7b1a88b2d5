/*
 * Checks composePhrase against a table of questions and answers. The first run of underscores,
 * together with the one character after it, is replaced by the answer with a blank on each side. A
 * question without underscores gets that padded answer appended.
 */
#include "phrase.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

class tst_Phrase : public QObject
{
    Q_OBJECT

private slots:
    void composePhrase_data();
    void composePhrase();
};

void tst_Phrase::composePhrase_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("a gap between blanks")
        << u"Ъгълът е ___ градуса."_s << u"30"_s << u"Ъгълът е  30 градуса."_s;
    // With no blank before the gap, only the inserted blank separates the words: "е" + " 30 " +
    // "градуса.", since the blank after the gap is consumed.
    QTest::newRow("no blank before the gap")
        << u"Ъгълът е___ градуса."_s << u"30"_s << u"Ъгълът е 30 градуса."_s;
    QTest::newRow("a gap at the start") << u"___ е ъгълът."_s << u"30"_s << u" 30 е ъгълът."_s;
    // The full stop is the consumed character, so "___." becomes " 30 " and nothing follows it.
    QTest::newRow("one character after the gap")
        << u"Ъгълът е ___."_s << u"30"_s << u"Ъгълът е  30 "_s;
    QTest::newRow("a gap that ends the text") << u"Ъгълът е ___"_s << u"30"_s << u"Ъгълът е  30 "_s;
    QTest::newRow("a single _") << u"Ъгълът е _ градуса."_s << u"30"_s
                                << u"Ъгълът е  30 градуса."_s;
    // Only the first run is replaced, so the later "__" stays as written.
    QTest::newRow("two gaps: the second stays") << u"x _ y __ z"_s << u"30"_s << u"x  30 y __ z"_s;
    QTest::newRow("no gap: the answer follows the text")
        << u"Колко е ъгълът?"_s << u"30"_s << u"Колко е ъгълът? 30 "_s;
    QTest::newRow("a gap alone") << u"___"_s << u"30"_s << u" 30 "_s;
    QTest::newRow("an empty question") << QString() << u"30"_s << u" 30 "_s;
    // An empty answer still brings its two blanks, so "a " + "  " + "b" gives three blanks in a
    // row.
    QTest::newRow("an empty choice") << u"a _ b"_s << QString() << u"a   b"_s;
    // The inserted answer is not searched again, so its own underscore survives.
    QTest::newRow("a choice with a gap of its own") << u"a _ b"_s << u"_"_s << u"a  _ b"_s;
    QTest::newRow("line breaks stay") << u"a\r\n_ b"_s << u"x"_s << u"a\r\n x b"_s;
}

// The phrase line's text: the question with the chosen answer in its gap.
void tst_Phrase::composePhrase()
{
    QFETCH(QString, question);
    QFETCH(QString, chosen);
    QFETCH(QString, phrase);
    QCOMPARE(::composePhrase(question, chosen), phrase);
}

// No application object is needed, because composePhrase is checked as a plain function.
QTEST_APPLESS_MAIN(tst_Phrase)
#include "tst_phrase.moc"
