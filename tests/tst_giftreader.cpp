/*
 * Tests GiftReader::read on GIFT lines, each read under the name "q.gift" into a diagnostics list
 * it fills. Rows of single questions check the text, the choices in order, the index of the right
 * choice and the explanation lines, with no diagnostic at all. A multi-question file checks where
 * questions split and which line each is reported at. Texts that only look blank must leave their
 * question out, still returned, with one diagnostic.
 */
#include "giftreader.h"
#include "test.h"

#include <QtTest>

using namespace Qt::Literals::StringLiterals;

// The GIFT text of the questions, question by question.
class tst_GiftReader : public QObject
{
    Q_OBJECT

private slots:
    void giftQuestion_data();
    void giftQuestion();
    void giftQuestionsSplitAtBlankLines();
    void blankTextIsRefused_data();
    void blankTextIsRefused();
};

// Each row gives the file's lines and what its one question must hold; "correct" is a zero-based
// index into "choices".
void tst_GiftReader::giftQuestion_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QStringList>("explanation");

    QTest::newRow("comment line among the choices")
        << QStringList{u"::Q:: Text {"_s, u"=a"_s, u"  // not a choice ~x"_s, u"~b"_s, u"}"_s}
        << u"Text"_s << QStringList{u"a"_s, u"b"_s} << 0 << QStringList();
    // A line that carries on a choice is joined to it with one space, its leading blanks dropped;
    // "=b" is the second choice, so correct is 1.
    QTest::newRow("choice over two lines")
        << QStringList{u"Text {"_s, u"~first half"_s, u"   second half"_s, u"=b }"_s} << u"Text"_s
        << QStringList{u"first half second half"_s, u"b"_s} << 1 << QStringList();
    // A backslash before =, ~, #, {, } or : is dropped and the character kept as text, so "~\\~ 5"
    // reads as the choice "~ 5".
    QTest::newRow("escaped markers inside choices")
        << QStringList{u"Text {=x \\= y ~\\~ 5 ~C\\# ~\\{a\\} ~b\\:c}"_s} << u"Text"_s
        << QStringList{u"x = y"_s, u"~ 5"_s, u"C#"_s, u"{a}"_s, u"b:c"_s} << 0 << QStringList();
    QTest::newRow("backslash before an ordinary character stays")
        << QStringList{u"Text \\a {=\\d ~b}"_s} << u"Text \\a"_s << QStringList{u"\\d"_s, u"b"_s}
        << 0 << QStringList();
    QTest::newRow("slashes and a colon inside a choice")
        << QStringList{u"Text {=see http://example.org ~b}"_s} << u"Text"_s
        << QStringList{u"see http://example.org"_s, u"b"_s} << 0 << QStringList();
    // The escaped colons stay inside the title, so only the text after the closing "::" is the
    // question.
    QTest::newRow("escaped colons in the title")
        << QStringList{u"::a\\::b:: Text {=a ~b}"_s} << u"Text"_s << QStringList{u"a"_s, u"b"_s}
        << 0 << QStringList();
    // The format marker is dropped and the two text lines are joined with a space.
    QTest::newRow("title on a line of its own, [moodle] text")
        << QStringList{u"::T::"_s, u"[moodle]Text"_s, u"more {=a ~b}"_s} << u"Text more"_s
        << QStringList{u"a"_s, u"b"_s} << 0 << QStringList();
    // The explanation is split at \n into rows, each trimmed of the blanks around it.
    QTest::newRow("\\n with blanks around it in the explanation")
        << QStringList{u"Text {=a ~b ####first \\n second}"_s} << u"Text"_s
        << QStringList{u"a"_s, u"b"_s} << 0 << QStringList{u"first"_s, u"second"_s};
    // An explanation with nothing in it gives no rows at all, not one empty row.
    QTest::newRow("#### with nothing after it")
        << QStringList{u"Text {=a ~b"_s, u"####}"_s} << u"Text"_s << QStringList{u"a"_s, u"b"_s}
        << 0 << QStringList();
}

void tst_GiftReader::giftQuestion()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);
    QFETCH(int, correct);
    QFETCH(QStringList, explanation);

    QList<Diagnostic> diagnostics;
    const QList<BankQuestion> questions =
        GiftReader::read(u"q.gift"_s, lines, diagnostics).questions;
    // value(0) rather than [0], since the message is built even when the list is empty.
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnostics.value(0).toString()));
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].text, text);
    QCOMPARE(questions[0].choices, choices);
    QCOMPARE(questions[0].correct, correct);
    QCOMPARE(questions[0].explanation, explanation);
}

void tst_GiftReader::giftQuestionsSplitAtBlankLines()
{
    // Comments and categories neither start nor end a question; a line of blanks ends one.
    const QStringList lines{
        u"// header"_s,
        u"$CATEGORY: a/b"_s,
        u""_s,
        u"::A:: one {=a ~b}"_s,
        u"   \t"_s,
        u"// before the question"_s,
        u"::B:: two"_s,
        u"// between"_s,
        u"{=a ~b}"_s,
        u""_s,
        u""_s,
        u"$CATEGORY: c"_s,
        u"three {=a ~b}"_s,
    };
    QList<Diagnostic> diagnostics;
    const QList<BankQuestion> questions =
        GiftReader::read(u"q.gift"_s, lines, diagnostics).questions;
    QVERIFY(diagnostics.isEmpty());
    QCOMPARE(questions.size(), 3);
    QCOMPARE(questions[0].text, u"one"_s);
    QCOMPARE(questions[0].line, 4);
    QCOMPARE(questions[1].text, u"two"_s);
    QCOMPARE(questions[1].line, 7);
    QCOMPARE(questions[2].text, u"three"_s);
    QCOMPARE(questions[2].line, 13);
}

// Each row is one line of GIFT and the reason expected after "the question is left out: ".
void tst_GiftReader::blankTextIsRefused_data()
{
    QTest::addColumn<QString>("gift");
    QTest::addColumn<QString>("message");

    // Each shows the learner an empty box.
    const QString choice = u"an empty choice"_s;
    QTest::newRow("a choice of a byte order mark") << u"Text {=a ~\uFEFF}"_s << choice;
    QTest::newRow("a choice of zero-width characters")
        << u"Text {=a ~\u200B\u200D\u2060}"_s << choice;
    QTest::newRow("a choice of control characters") << u"Text {=a ~\u0001\u007F}"_s << choice;
    // The escaped \n is a line break, which shows nothing, so the choice counts as empty.
    QTest::newRow("a choice of a line break") << u"Text {=a ~\\n}"_s << choice;
    QTest::newRow("a choice of a no-break space and a filler")
        << u"Text {=\u00A0\u3164 ~b}"_s << choice;
    QTest::newRow("a question of a zero-width space")
        << u"\u200B {=a ~b}"_s << u"the question has no text"_s;
    QTest::newRow("a question of line breaks")
        << u"::T:: \\n \\n {=a ~b}"_s << u"the question has no text"_s;
}

// A refused question is still returned, marked LeftOut; only the start of the message is checked,
// so more may follow the reason.
void tst_GiftReader::blankTextIsRefused()
{
    QFETCH(QString, gift);
    QFETCH(QString, message);

    QList<Diagnostic> diagnostics;
    const QList<BankQuestion> questions =
        GiftReader::read(u"q.gift"_s, {gift}, diagnostics).questions;
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions[0].state, BankQuestion::State::LeftOut);
    QCOMPARE(diagnostics.size(), 1);
    QCOMPARE(diagnostics[0].line, 1);
    QVERIFY2(diagnostics[0].message.startsWith(u"the question is left out: "_s + message),
             qPrintable(diagnostics[0].message));
}

QTEST_MAIN(tst_GiftReader)
#include "tst_giftreader.moc"
