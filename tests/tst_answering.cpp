/*
 * Drives a Session through choices, Next and Back, and checks both what the window shows and what
 * TestRun records. That covers the answered counter, the status strip colour, each slot's option
 * and verdict, the control answers, the two bars and the phrase line. Each Session is built from a
 * Test and a list of numbers. The test comments tie that list to a count N, a Stride and the order
 * of questions in the slots. answerAndGo and phraseContent build the starting states that several
 * tests share.
 */
#include "windowfixture.h"

namespace {

// Answers the first `count` slots with their first option, then moves to `slot`.
void answerAndGo(Session &session, int count, int slot)
{
    // Each pass answers the current slot with option 0 and moves on, so count slots are answered
    // before the walk to slot begins.
    for (int s = 0; s < count; ++s) {
        session.choose(0);
        session.next();
    }
    // Walks back first, then forward, so slot may lie on either side of where the answering
    // stopped; a count of 0 with slot 0 leaves the session untouched.
    while (session.slot() > slot)
        session.back();
    while (session.slot() < slot)
        session.next();
}

// Three copies of one question, for phrase lines.
Test phraseContent(const QString &text, const QStringList &choices, QChar phrase = u'1')
{
    Test test;
    for (int q = 0; q < 3; ++q)
        test.questions.append(makeQuestion(text, choices, 1));
    // phrase is passed as the first switch; of the values tried in these tests, only '1' shows the
    // phrase line.
    test.settings = switches(phrase, u'0');
    return test;
}

} // namespace

class tst_Answering : public QObject
{
    Q_OBJECT

private slots:
    void firstChoiceCountsOnce();
    void verdictByExactText_data();
    void verdictByExactText();
    void controlAnswers();
    void returningToAnAnsweredSlot();
    void bars_data();
    void bars();
    void phrase_data();
    void phrase();
    void phraseSwitchOff_data();
    void phraseSwitchOff();
    void phraseFollowsChoicesAndSlots();
};

void tst_Answering::firstChoiceCountsOnce()
{
    // N = 4, Stride 3: slot 0 shows the control question, correct "0.1" at option 0.
    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    const TestRun &run = session.run();

    // The first choice on a slot raises the counter and turns the strip green; later choices on
    // that slot change only its option and verdict.
    session.choose(1);
    QCOMPARE(session.counter(), u"Въведени отговори: 1/4"_s);
    QCOMPARE(session.strip(), fromBgr(Colour::Green));
    QCOMPARE(run.answeredCount(), 1);
    QCOMPARE(run.slotAt(0).chosenOption, 1);
    QCOMPARE(run.slotAt(0).verdict, Verdict::Wrong);
    QCOMPARE(run.lastChoice(), 1);
    QCOMPARE(session.checkedOption(), 1);

    // Switching to option 0, the control question's correct one, flips the verdict to Right while
    // the count stays at 1/4.
    session.choose(0);
    QCOMPARE(session.counter(), u"Въведени отговори: 1/4"_s);
    QCOMPARE(run.slotAt(0).chosenOption, 0);
    QCOMPARE(run.slotAt(0).verdict, Verdict::Right);
    QCOMPARE(run.lastChoice(), 0);
    QCOMPARE(session.checkedOption(), 0);

    // Choosing the same option again changes nothing; chosenOptions gives -1 for every unanswered
    // slot.
    session.choose(0);
    QCOMPARE(run.answeredCount(), 1);
    QCOMPARE(run.slotAt(0).verdict, Verdict::Right);
    QCOMPARE(session.chosenOptions(), QList<int>({0, -1, -1, -1}));
}

void tst_Answering::verdictByExactText_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("differs in case") << 0 << Verdict::Wrong;
    QTest::newRow("one trailing blank") << 1 << Verdict::Wrong;
    QTest::newRow("the exact text") << 2 << Verdict::Right;
    QTest::newRow("another text") << 3 << Verdict::Wrong;
}

void tst_Answering::verdictByExactText()
{
    QFETCH(int, option);
    QFETCH(Verdict, verdict);

    Test test;
    for (int q = 0; q < 3; ++q)
        test.questions.append(makeQuestion(u"Кое е вярно?"_s,
                                           {u"вярно"_s, u"Вярно "_s, u"Вярно"_s, u"Неверно"_s}, 3));
    test.settings = switches(u'0', u'0');
    Session session(test, {0, 0, 0, 0});
    session.choose(option);
    QCOMPARE(session.run().slotAt(0).verdict, verdict);
}

void tst_Answering::controlAnswers()
{
    // N = 4, Stride 3: the slots hold the questions 3 (the control question), 2, 1, 0.
    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    const TestRun &run = session.run();
    using Texts = std::array<QString, 2>;
    // The second text follows the control question at slot 0, and the first follows question 0 at
    // the last slot; until each is answered, it holds its placeholder.
    QCOMPARE(run.controlAnswers(), (Texts{u"Pyrwi"_s, u"Posleden"_s}));

    session.choose(1);
    QCOMPARE(run.controlAnswers(), (Texts{u"Pyrwi"_s, u"0.2"_s}));
    session.next();
    session.choose(1);
    session.next();
    session.choose(2);
    // Answers at slots 1 and 2 leave both texts as they were.
    QCOMPARE(run.controlAnswers(), (Texts{u"Pyrwi"_s, u"0.2"_s}));

    session.next();
    session.choose(0);
    QCOMPARE(run.controlAnswers(), (Texts{u"0.1"_s, u"0.2"_s}));
    session.choose(3);
    // A later choice replaces the text, so each element shows the latest option chosen on its
    // slot.
    QCOMPARE(run.controlAnswers(), (Texts{u"0.4"_s, u"0.2"_s}));
}

void tst_Answering::returningToAnAnsweredSlot()
{
    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    const TestRun &run = session.run();
    session.choose(2);
    session.next();
    // A slot not yet answered shows no checked option and a red strip.
    QCOMPARE(session.checkedOption(), -1);
    QCOMPARE(session.strip(), fromBgr(Colour::Red));
    QCOMPARE(run.slotAt(1).chosenOption, std::nullopt);
    session.choose(1);
    QCOMPARE(run.lastChoice(), 1);

    // Going back restores the slot's option, strip and verdict, and lastChoice becomes that slot's
    // choice, not the one made last in time.
    session.back();
    QCOMPARE(session.checkedOption(), 2);
    QCOMPARE(session.strip(), fromBgr(Colour::Green));
    QCOMPARE(session.counter(), u"Въведени отговори: 2/4"_s);
    QCOMPARE(run.slotAt(0).verdict, Verdict::Wrong);
    QCOMPARE(run.lastChoice(), 2);

    // Back on slot 0 stays at slot 0.
    session.back();
    QCOMPARE(session.slot(), 0);
    QCOMPARE(session.checkedOption(), 2);
    QCOMPARE(session.chosenOptions(), QList<int>({2, 1, -1, -1}));
}

void tst_Answering::bars_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("slot");
    QTest::addColumn<double>("passed");
    QTest::addColumn<double>("answeredPart");

    // N = 21, E = 9000 + 1575 - 50 = 10525; a first part is E * n / N + 50.
    QTest::newRow("start") << 0 << 0 << 50.0 << 50.0;
    QTest::newRow("one answered draws the same bar as none") << 1 << 0 << 50.0 << 50.0;
    // The answered bar uses n = answered - 1: two answered give 10525 * 1 / 21 + 50 = 551.19, and
    // one answered gives n = 0, the same as the start.
    QTest::newRow("two answered") << 2 << 0 << 50.0 << 551.19;
    // The position bar uses n = slot: 10525 * 5 / 21 + 50 = 2555.95, while three answered give
    // 10525 * 2 / 21 + 50 = 1052.38.
    QTest::newRow("slot 5 with three answered") << 3 << 5 << 2555.95 << 1052.38;
    // 21 answered on slot 20 give n = 20 for both bars: 10525 * 20 / 21 + 50 = 10073.81, short of
    // E.
    QTest::newRow("last slot, all answered") << 21 << 20 << 10073.81 << 10073.81;
}

void tst_Answering::bars()
{
    QFETCH(int, answered);
    QFETCH(int, slot);
    QFETCH(double, passed);
    QFETCH(double, answeredPart);

    // Stride 5 over 20 questions and the control question.
    Session session(numbered(20), QList<double>{0.25} + QList<double>(21, 0.0));
    answerAndGo(session, answered, slot);
    QCOMPARE(session.counter(), u"Въведени отговори: %1/21"_s.arg(answered));

    // Widths are allowed half a pixel, in twips, because the parts are measured in pixels and
    // converted back.
    const float halfPixel = TwipsPerPixel / 2.0f;
    const float end = leftOf(session.backButton()) + widthOf(session.backButton()) - 50;
    // The bars end 50 twips short of the Back button's right edge; this fixes E = 10525 for the
    // data rows.
    QCOMPARE(end, 10525.0f);
    // Each bar is two rectangles: the first starts at Next's left edge with the length from the
    // data, and the second starts where the first ends, reaches the end within one pixel and
    // shares its top.
    for (const auto &[bar, length] : {std::pair{session.positionBar(), passed},
                                      std::pair{session.answeredBar(), answeredPart}}) {
        const auto &[first, second] = bar->parts();
        QCOMPARE(toTwips(first.left()), leftOf(session.nextButton()));
        QVERIFY2(qAbs(toTwips(first.width()) - length) <= halfPixel,
                 qPrintable(QString::number(toTwips(first.width()))));
        QCOMPARE(second.left(), first.left() + first.width());
        QVERIFY(qAbs(toTwips(second.left() + second.width()) - end) <= TwipsPerPixel);
        QCOMPARE(first.top(), second.top());
    }
    QCOMPARE(session.positionBar()->parts()[0].top(), toPixels(3700));
    QCOMPARE(session.answeredBar()->parts()[0].top(), toPixels(4000));

    // On the last slot, Next leaves the position bar as it was.
    if (slot == 20) {
        const auto before = session.positionBar()->parts();
        session.next();
        QCOMPARE(session.positionBar()->parts(), before);
    }
}

void tst_Answering::phrase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");

    // The composition itself is tst_phrase's; here the window shows it.
    QTest::newRow("a gap between blanks")
        << u"Ъгълът е ___ градуса."_s << u"Ъгълът е  30 градуса."_s;
    // With ___, the gap becomes a blank plus the choice, giving two blanks before 30; with no gap,
    // a blank, the choice and a trailing blank follow the text.
    QTest::newRow("no gap: the answer follows the text")
        << u"Колко е ъгълът?"_s << u"Колко е ъгълът? 30 "_s;
}

void tst_Answering::phrase()
{
    QFETCH(QString, text);
    QFETCH(QString, line);

    Session session(phraseContent(text, {u"30"_s, u"60"_s}), {0, 0, 0, 0});
    // The line is visible before any choice, and it is filled once one is made.
    QVERIFY(session.phraseLine()->isVisible());
    session.choose(0);
    QCOMPARE(session.phraseLine()->text(), line);
}

void tst_Answering::phraseSwitchOff_data()
{
    QTest::addColumn<QChar>("phrase");
    QTest::newRow("0") << QChar(u'0');
    QTest::newRow("2") << QChar(u'2');
    // Any tried value but '1' turns the line off, a non-digit included.
    QTest::newRow("a letter") << QChar(u'я');
}

void tst_Answering::phraseSwitchOff()
{
    QFETCH(QChar, phrase);

    Session session(phraseContent(u"Ъгълът е ___ градуса."_s, {u"30"_s, u"60"_s}, phrase),
                    {0, 0, 0, 0});
    session.choose(0);
    // Even after a choice, the line stays empty and hidden.
    QCOMPARE(session.phraseLine()->text(), QString());
    QVERIFY(!session.phraseLine()->isVisible());
}

void tst_Answering::phraseFollowsChoicesAndSlots()
{
    Test test = phraseContent(u"Ъгълът е ___ градуса."_s, {u"30"_s, u"60"_s});
    test.questions[1].text = u"Страната е ___ cm."_s;
    Session session(test, {0, 0, 0, 0}); // the slots hold the questions 2, 1, 0
    TextBox *line = session.phraseLine();

    session.choose(0);
    QCOMPARE(line->text(), u"Ъгълът е  30 градуса."_s);
    // The line follows the current choice, not the first one.
    session.choose(1);
    QCOMPARE(line->text(), u"Ъгълът е  60 градуса."_s);
    session.next();
    // Moving to an unanswered slot empties the line, since the phrase comes from the shown slot's
    // own choice.
    QCOMPARE(line->text(), QString());
    session.choose(0);
    QCOMPARE(line->text(), u"Страната е  30 cm."_s);
    // Back on slot 0, the line shows that slot's latest choice, 60, again.
    session.back();
    QCOMPARE(line->text(), u"Ъгълът е  60 градуса."_s);
}

QTEST_MAIN(tst_Answering)
#include "tst_answering.moc"
