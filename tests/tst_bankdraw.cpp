#include "bankdraw.h"
#include "fixture.h"
#include "testrun.h"

#include <QRandomGenerator>
#include <QtTest>

#include <optional>

// A bank of more questions than a run holds: the set each run draws, and
// questions whose choices keep their order, among the draws of a run.
class tst_BankDraw : public QObject
{
    Q_OBJECT

private slots:
    void drawCount_data();
    void drawCount();
    void drawnSetIsASetOfTheBank();
    void everyQuestionIsAlikeLikely();
    void runDrawsTheSetFirst();
    void keptOrderLeavesTheOtherDrawsAlone();
};

void tst_BankDraw::drawCount_data()
{
    QTest::addColumn<int>("bank");
    QTest::addColumn<QChar>("control");
    QTest::addColumn<int>("asked"); // 0: none
    QTest::addColumn<int>("count");

    QTest::newRow("a test that fits a run") << 20 << QChar(u'0') << 0 << 20;
    QTest::newRow("as many as a run holds") << 29 << QChar(u'0') << 0 << 29;
    QTest::newRow("one more makes a bank") << 30 << QChar(u'0') << 0 << 20;
    QTest::newRow("a bank by its control question") << 29 << QChar(u'1') << 0 << 20;
    QTest::newRow("with the control question, as many as fit") << 28 << QChar(u'1') << 0 << 28;
    QTest::newRow("a count asked for") << 100 << QChar(u'0') << 10 << 10;
    QTest::newRow("the most a run holds") << 100 << QChar(u'0') << 29 << 29;
    QTest::newRow("the most with the control question") << 100 << QChar(u'1') << 29 << 28;
    QTest::newRow("more asked for than the bank has") << 10 << QChar(u'0') << 20 << 10;
    QTest::newRow("fewer asked for than a small test has") << 5 << QChar(u'0') << 3 << 3;
}

void tst_BankDraw::drawCount()
{
    QFETCH(int, bank);
    QFETCH(QChar, control);
    QFETCH(int, asked);
    QFETCH(int, count);

    const Test test = numbered(bank, switches(u'0', control));
    QCOMPARE(::drawCount(test, asked ? std::optional<int>(asked) : std::nullopt), count);
}

void tst_BankDraw::drawnSetIsASetOfTheBank()
{
    QRandomGenerator generator(16);
    for (int n = 0; n < 2000; ++n) {
        const int bank = 1 + int(generator.bounded(60));
        const int count = 1 + int(generator.bounded(30));
        int draws = 0;
        const QList<int> set = drawQuestionSet(bank, count, [&] {
            ++draws;
            return generator.generateDouble();
        });
        QCOMPARE(set.size(), qMin(bank, count));
        // In the bank's order, each once: ascending.
        for (qsizetype i = 0; i < set.size(); ++i) {
            QVERIFY(set[i] >= 0 && set[i] < bank);
            QVERIFY(i == 0 || set[i - 1] < set[i]);
        }
        QCOMPARE(draws, count < bank ? count : 0);
    }
    // The extremes of the generator stay within the bank.
    QCOMPARE(drawQuestionSet(5, 3, givenDraws({0.0, 0.0, 0.0})), (QList<int>{0, 1, 2}));
    QCOMPARE(drawQuestionSet(5, 3, givenDraws({0.99999, 0.99999, 0.99999})), (QList<int>{0, 1, 4}));
}

void tst_BankDraw::everyQuestionIsAlikeLikely()
{
    // 20 of 50, 20000 times: each question is drawn 8000 times on average; a
    // question favoured or passed over by a slip of one lies far outside.
    QRandomGenerator generator(1);
    QList<int> drawn(50);
    for (int n = 0; n < 20000; ++n) {
        for (const int q : drawQuestionSet(50, 20, [&] { return generator.generateDouble(); }))
            ++drawn[q];
    }
    for (int q = 0; q < 50; ++q)
        QVERIFY2(drawn[q] > 7600 && drawn[q] < 8400, qPrintable(QString::number(drawn[q])));
}

void tst_BankDraw::runDrawsTheSetFirst()
{
    // 40 questions: 20 draws choose the set; then, as for any test, the
    // stride and one order per question. Draws runs out, and fails, on any
    // draw more.
    const Test bank = numbered(40, switches(u'0', u'1'));
    QList<double> values(20, 0.0);
    values += QList<double>(1 + 21, 0.5);
    const RandomSource random = givenDraws(values);
    const Test drawn = drawRunTest(bank, ::drawCount(bank, std::nullopt), random);
    QCOMPARE(drawn.questions.size(), 20);
    // 0.0 each time takes the first question not yet taken.
    for (int q = 0; q < 20; ++q)
        QCOMPARE(drawn.questions[q].text, bank.questions[q].text);
    QCOMPARE(drawn.settings.rows(), bank.settings.rows());
    const TestRun run(drawn, random);
    QCOMPARE(run.questionCount(), 21);
    QCOMPARE(run.question(20).text, bank.questions[0].text);
}

void tst_BankDraw::keptOrderLeavesTheOtherDrawsAlone()
{
    // The same draws with and without question 1 keeping its order: question
    // 1 shows its choices as written, every other question as before.
    const QList<double> values{0.5, 0.25, 0.5, 0.9999, 0.75};
    Test shuffled = numbered(4, switches(u'0', u'0'));
    Test kept = shuffled;
    kept.questions[1].keepsOrder = true;

    const TestRun a(shuffled, givenDraws(values));
    const TestRun b(kept, givenDraws(values));
    QVERIFY(a.answerOrder(1) != writtenOrder(4));
    QCOMPARE(b.answerOrder(1), writtenOrder(4));
    for (const int q : {0, 2, 3})
        QCOMPARE(b.answerOrder(q), a.answerOrder(q));
    QCOMPARE(b.stride(), a.stride());
}

QTEST_APPLESS_MAIN(tst_BankDraw)
#include "tst_bankdraw.moc"
