/*
 * Tests the reader of Aiken question banks at two levels. Whole files are read through
 * ContentFolder, which must either yield a Test or explain through its diagnostics why it cannot.
 * Single questions are fed as line lists straight to AikenReader::read. In the table for the
 * single-question test, each row pairs its lines with the expected text, choices and correct
 * index, or with the fault that leaves the question out. One table therefore covers both accepted
 * and refused questions. Fixture paths are built from the BANKS folder.
 */
#include "aikenreader.h"
#include "readerfixture.h"

#include <QtTest>

namespace {

// BANKS must expand to a string literal, since QStringLiteral wraps it; every fixture path is this
// folder plus a file name.
const QString Banks = QStringLiteral(BANKS);

} // namespace

// The Aiken format: a question's text, its lettered choices, ANSWER:.
class tst_Aiken : public QObject
{
    Q_OBJECT

private slots:
    void aikenFileOpensAsItIs();
    void faultsLeaveOutTheirQuestions();
    void question_data();
    void question();
};

void tst_Aiken::aikenFileOpensAsItIs()
{
    const QString path = Banks + u"/aiken.txt"_s;
    const ContentFolder read(path);
    // When no test is read, QVERIFY2 prints every diagnostic, one per line, so a failing fixture
    // shows why.
    QVERIFY2(read.test(), qPrintable(diagnosticsOf(read).join(u'\n')));
    // A valid file must read with no warnings at all, not merely produce a test.
    QVERIFY(read.diagnostics().isEmpty());
    const Test &test = *read.test();
    // 21 is the number of questions in aiken.txt; adding or removing one there changes this count
    // and the indexes checked below.
    QCOMPARE(test.questions.size(), 21);
    // Without a category, the title is the file's name.
    QCOMPARE(test.settings.testTitle(), u"aiken"_s);

    QCOMPARE(test.questions[0].text, u"Коя е най-голямата планета в Слънчевата система?"_s);
    QCOMPARE(test.questions[0].choices,
             (QStringList{u"Юпитер"_s, u"Сатурн"_s, u"Земята"_s, u"Марс"_s}));
    // correctText holds the text of the choice that the ANSWER: letter points at, not the letter
    // itself.
    QCOMPARE(test.questions[0].correctText, u"Юпитер"_s);
    // Aiken carries no explanation, so it stays empty.
    QVERIFY(test.questions[0].explanation.isEmpty());
    // A question right after an ANSWER: line, with no blank line between.
    QCOMPARE(test.questions[6].text, u"Кой газ преобладава в земната атмосфера?"_s);
    QCOMPARE(test.questions[6].correctText, u"азот"_s);
    // A long answer with a non-ASCII subscript is kept whole as the correct text.
    QCOMPARE(test.questions[11].correctText,
             u"образуване на органични вещества от CO₂ и вода на светлина"_s);
    // Cyrillic letters, and the answer given in them.
    QCOMPARE(test.questions[13].choices.first(), u"сърцето"_s);
    QCOMPARE(test.questions[13].correctText, u"сърцето"_s);
    QCOMPARE(test.questions[19].correctText, u"12 cm²"_s);
}

void tst_Aiken::faultsLeaveOutTheirQuestions()
{
    // The three faults Moodle's importer names: too few answers, no question
    // text, no ANSWER: line. Each leaves out its own question only, and the
    // two that remain are too few for a test.
    const QString path = Banks + u"/aiken-errors.txt"_s;
    const ContentFolder read(path);
    // Leaving out three questions drops the file below the minimum, so no test is produced, yet
    // each fault still gets its own warning.
    QVERIFY(!read.test());
    // Each warning reads path:line, then this prefix, then the reason followed by its hint.
    const QString left = u": warning: the question is left out: "_s;
    // The list is compared whole and in file order; the last entry has no warning prefix and
    // reports the kept and left-out counts against the minimum of 3.
    QCOMPARE(diagnosticsOf(read),
             (QStringList{
                 path + u":7"_s + left +
                     u"fewer than 2 choices: write at least two, one of them "
                     "right"_s,
                 path + u":10"_s + left +
                     u"no question text: a question starts with its text, on the line before "
                     "its choices"_s,
                 path + u":14"_s + left +
                     u"no ANSWER: line: the choices are followed by ANSWER: and the letter of "
                     "the correct choice"_s,
                 path + u":19: a run of this test has 2 question(s) (3 left out); it needs at "
                        "least 3"_s,
             }));
}

void tst_Aiken::question_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<int>("correct"); // -1: refused
    // fault is "<n>: <reason>"; the first word is the 1-based line within lines, and question()
    // splits it at the first blank.
    QTest::addColumn<QString>("fault");

    const QStringList abc{u"a"_s, u"b"_s, u"c"_s};
    // Both ) and . close a choice letter, and correct is 0-based: ANSWER: B gives 1.
    QTest::newRow("A) and A.") << QStringList{u"Q"_s, u"A) a"_s, u"B. b"_s, u"ANSWER: B"_s}
                               << u"Q"_s << QStringList{u"a"_s, u"b"_s} << 1 << QString();
    // Lines before the first choice join into the text with CRLF between them.
    QTest::newRow("a text over two lines")
        << QStringList{u"Q one"_s, u"two"_s, u"A) a"_s, u"B) b"_s, u"C) c"_s, u"ANSWER: C"_s}
        << u"Q one\r\ntwo"_s << abc << 2 << QString();
    // Blanks around the text and the choices are trimmed, ANSWER: needs no space after its colon,
    // and a lower-case letter still matches.
    QTest::newRow("blanks around, a small letter in ANSWER")
        << QStringList{u"  Q  "_s, u"  A) a "_s, u"B) b"_s, u"C) c"_s, u"ANSWER:b"_s} << u"Q"_s
        << abc << 1 << QString();
    QTest::newRow("a Cyrillic letter for a Latin one")
        << QStringList{u"Q"_s, u"A) a"_s, u"B) b"_s, u"C) c"_s, u"ANSWER: \u0421"_s} << u"Q"_s
        << abc << 2 << QString();
    // Here the choices are lettered in Cyrillic, and В selects the third choice by its own letter,
    // not as the look-alike of Latin B, so correct is 2, not 1.
    QTest::newRow("the letter as written before its look-alike")
        << QStringList{u"Q"_s, u"А) a"_s, u"Б) b"_s, u"В) c"_s, u"ANSWER: В"_s} << u"Q"_s << abc
        << 2 << QString();
    // Refused rows leave text and choices empty; question() returns before it compares them.
    QTest::newRow("ANSWER names no choice")
        << QStringList{u"Q"_s, u"A) a"_s, u"B) b"_s, u"ANSWER: D"_s} << QString() << QStringList()
        << -1 << u"4: ANSWER: D names no choice of this question"_s;
    QTest::newRow("ANSWER names no letter")
        << QStringList{u"Q"_s, u"A) a"_s, u"B) b"_s, u"ANSWER:"_s} << QString() << QStringList()
        << -1 << u"4: ANSWER: names no letter"_s;
    QTest::newRow("a letter twice")
        << QStringList{u"Q"_s, u"A) a"_s, u"A) b"_s, u"ANSWER: A"_s} << QString() << QStringList()
        << -1 << u"3: a second choice A"_s;
    QTest::newRow("an empty choice") << QStringList{u"Q"_s, u"A) a"_s, u"B)"_s, u"ANSWER: A"_s}
                                     << QString() << QStringList() << -1 << u"3: an empty choice"_s;
    QTest::newRow("no choices") << QStringList{u"Q"_s, u"ANSWER: A"_s} << QString() << QStringList()
                                << -1 << u"2: no choices"_s;
    QTest::newRow("the file ends after the text")
        << QStringList{u"Q"_s} << QString() << QStringList() << -1 << u"1: no choices"_s;
}

void tst_Aiken::question()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, choices);
    QFETCH(int, correct);
    QFETCH(QString, fault);

    QList<Diagnostic> diagnostics;
    // Every row, accepted or refused, must yield exactly one question; a refused one stays in the
    // bank marked LeftOut instead of being dropped.
    const Bank bank = AikenReader::read(u"a.txt"_s, lines, diagnostics);
    QCOMPARE(bank.questions.size(), 1);
    const BankQuestion &q = bank.questions[0];
    if (correct < 0) {
        QCOMPARE(q.state, BankQuestion::State::LeftOut);
        QCOMPARE(diagnostics.size(), 1);
        // Rebuilds "a.txt:<n>: warning: the question is left out: <reason>" from the two halves of
        // fault; startsWith lets the real diagnostic add a hint after the reason.
        QVERIFY2(diagnostics[0].toString().startsWith(u"a.txt:"_s + fault.section(u' ', 0, 0) +
                                                      u" warning: the question is left out: "_s +
                                                      fault.section(u' ', 1)),
                 qPrintable(diagnostics[0].toString()));
        return;
    }
    QVERIFY2(diagnostics.isEmpty(), qPrintable(diagnosticsOf(diagnostics).join(u'\n')));
    QCOMPARE(q.text, text);
    QCOMPARE(q.choices, choices);
    QCOMPARE(q.correct, correct);
}

QTEST_MAIN(tst_Aiken)
#include "tst_aiken.moc"
