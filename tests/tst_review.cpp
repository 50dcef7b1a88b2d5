/*
 * Tests how the test window grades a run and then reviews it, driven through the Session fixture
 * from windowfixture.h. Each test builds a Session from test content and a list of draws, answers
 * slot by slot with choose or chooseText and next, then grades and steps through the review with
 * reviewNext and reviewBack. The checks read what the window shows afterwards: the score and
 * consistency captions, the option colours, the checked option, the strip, the help box, and what
 * a screen reader is given. Other tests answer the questions asked before grading or exit through
 * session.consent, read them back from session.asked, and run the event loop to see whether the
 * program ends.
 */
#include "windowfixture.h"

#include <QAccessible>
#include <QMessageBox>
#include <QTimer>

namespace {

// Answers slot after slot: 'R' the first option (right with identity orders),
// 'W' the second, '-' nothing; then grades.
void answerAndGrade(Session &session, const QString &pattern)
{
    // next() follows every slot, the last one too, so the pattern needs one letter per slot; on
    // the last slot the window stays put, as the refused rows of gradingAsksWhileAnswersAreMissing
    // show with slot 2.
    for (qsizetype s = 0; s < pattern.size(); ++s) {
        if (pattern[s] == u'R')
            session.choose(0);
        else if (pattern[s] == u'W')
            session.choose(1);
        session.next();
    }
    session.grade();
}

// The background of every visible option: G green, R red, N neutral (the
// window's light blue), ? anything else.
QString optionColours(const Session &session)
{
    QString colours;
    // Hidden options are skipped, so a question with two choices gives two letters, as "RN" for
    // question 2 in reviewDisplay.
    for (int i = 0; i < Test::MaxChoices; ++i) {
        if (!session.option(i)->isVisible())
            continue;
        const QColor colour = backColour(session.option(i));
        // Colours are compared exactly; any other colour gives '?', which no expected string
        // contains, so the comparison fails.
        colours += colour == fromBgr(Colour::Green)       ? u'G'
                   : colour == fromBgr(Colour::Red)       ? u'R'
                   : colour == fromBgr(Colour::LightBlue) ? u'N'
                                                          : u'?';
    }
    return colours;
}

// Slots 0, 1, 2 hold the questions 2, 1, 0, all in content order. Question 2's
// correct text is none of its choices; question 1 shows its correct text "р"
// at positions 2 and 4.
Test reviewContent(QChar explanations = u'1')
{
    Test test;
    // Question 0's correct index 1 points at "а": choosing option 0 on slot 2 turns A green in
    // reviewDisplay. Question 2 gives its correct text "z" directly, so none of its options can be
    // right.
    test.questions = {
        makeQuestion(u"Въпрос 0"_s, {u"а"_s, u"б"_s, u"в"_s, u"г"_s}, 1,
                     {u"Първи ред"_s, u"Втори ред"_s}),
        makeQuestion(u"Въпрос 1"_s, {u"п"_s, u"р"_s, u"с"_s, u"р"_s}, 2, {u"Обяснение на 1"_s}),
        {u"Въпрос 2"_s, {u"x"_s, u"y"_s}, u"z"_s, {}, {}},
    };
    // The explanations switch is the third argument; the control switch, the second, stays '0', so
    // there are three slots and ReviewDraws carries four values.
    test.settings = switches(u'1', u'0', explanations, u'1');
    return test;
}
// One leading value and then one per slot, all zero, in the shape the draws lambda in score_data
// builds.
const QList<double> ReviewDraws = {0, 0, 0, 0};

} // namespace

class tst_Review : public QObject
{
    Q_OBJECT

private slots:
    void score_data();
    void score();
    void consistencyVerdict_data();
    void consistencyVerdict();
    void reviewDisplay_data();
    void reviewDisplay();
    void gradingLocksTheTest();
    void reviewNavigation_data();
    void reviewNavigation();
    void explanations_data();
    void explanations();
    void gradingAsksWhileAnswersAreMissing_data();
    void gradingAsksWhileAnswersAreMissing();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void refusedExitKeepsTheTest_data();
    void refusedExitKeepsTheTest();
    void questionsDefaultToNo_data();
    void questionsDefaultToNo();
    void authorLine_data();
    void authorLine();
};

void tst_Review::score_data()
{
    QTest::addColumn<int>("questions");
    QTest::addColumn<QChar>("control");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("label");

    // draws(stride, n) gives n + 1 values: the leading one, then one zero per slot. With the
    // control question on, n is 21 for 20 questions.
    const auto draws = [](double stride, int n) {
        return QList<double>{stride} + QList<double>(n, 0.0);
    };
    QTest::newRow("17 of 20") << 20 << QChar(u'0') << draws(0.5, 20) << u"RRRRRRRRRRRRRRRRRWWW"_s
                              << u"Резултат: 17/20 = 85%"_s;
    QTest::newRow("nothing answered")
        << 20 << QChar(u'0') << draws(0.5, 20) << QString(20, u'-') << u"Резултат: 0/20 = 0%"_s;
    // 2/3 is 66.67% and 18/21 is 85.71%, yet the labels read 66 and 85, so the percentage is cut
    // down, not rounded.
    QTest::newRow("2 of 3 rounds down")
        << 3 << QChar(u'0') << draws(0, 3) << u"RRW"_s << u"Резултат: 2/3 = 66%"_s;
    QTest::newRow("1 of 3") << 3 << QChar(u'0') << draws(0, 3) << u"R-W"_s
                            << u"Резултат: 1/3 = 33%"_s;
    QTest::newRow("5 of 6") << 6 << QChar(u'0') << draws(0.2, 6) << u"RRRRR-"_s
                            << u"Резултат: 5/6 = 83%"_s;
    // With control '1' the control question is scored as a 21st: nine right, one blank, nine right
    // and two wrong make 18.
    QTest::newRow("18 of 21, the control question scored too")
        << 20 << QChar(u'1') << draws(0.25, 21) << u"RRRRRRRRR-RRRRRRRRRWW"_s
        << u"Резултат: 18/21 = 85%"_s;
    QTest::newRow("0 of 21") << 20 << QChar(u'1') << draws(0.25, 21) << u"WWWWWWWWWWWWWWWWWWWWW"_s
                             << u"Резултат: 0/21 = 0%"_s;
    QTest::newRow("21 of 21") << 20 << QChar(u'1') << draws(0.25, 21) << QString(21, u'R')
                              << u"Резултат: 21/21 = 100%"_s;
}

void tst_Review::score()
{
    QFETCH(int, questions);
    QFETCH(QChar, control);
    QFETCH(QList<double>, draws);
    QFETCH(QString, answers);
    QFETCH(QString, label);

    Session session(numbered(questions, switches(u'0', control)), draws);
    answerAndGrade(session, answers);
    QCOMPARE(session.scoreLabel()->text(), label);
    // Grading opens the review at slot 0, whichever slot the learner was on; when that slot is
    // blank, its help box says so.
    QCOMPARE(session.slot(), 0);
    if (answers[0] == u'-')
        QCOMPARE(session.helpBox()->text(), u"Няма въведен отговор!"_s);
}

void tst_Review::consistencyVerdict_data()
{
    QTest::addColumn<QChar>("control");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("shown");

    // With the check on, the slots hold the control question, 2, 1 and 0;
    // question 0 shows "да", "не", "Да", "Не" and the control question "Да",
    // "да", "Не", "не".
    const QList<double> on = {0.1, 0.25, 0, 0, 0};
    // "Да" on the control slot and "Да" on question 0's slot, the last, count as alike although
    // they stand at different positions, so the copies are compared by text.
    QTest::newRow("alike, at other positions")
        << QChar(u'1') << on << QStringList{"Да", "2.1", "1.1", "Да"} << u"Проверка - Да"_s << true;
    QTest::newRow("different") << QChar(u'1') << on << QStringList{"Да", "2.1", "1.1", "Не"}
                               << u"Вероятно!"_s << true;
    // "да" and "Да" differ only in case and still give "Вероятно!", so the comparison keeps case.
    QTest::newRow("differ only in case")
        << QChar(u'1') << on << QStringList{"да", "2.1", "1.1", "Да"} << u"Вероятно!"_s << true;
    QTest::newRow("alike, one slot without a choice")
        << QChar(u'1') << on << QStringList{"Да", "", "1.1", "Да"} << u"Частично!"_s << true;
    // A blank on either copy gives "Частично!", even when both copies are blank.
    QTest::newRow("neither copy answered")
        << QChar(u'1') << on << QStringList{"", "2.1", "1.1", ""} << u"Частично!"_s << true;

    // Without the control question the slots hold the questions 2, 1, 0.
    const QList<double> off = {0, 0.25, 0, 0};
    // Check '0' still computes the caption but leaves the label hidden; check '2' shows it
    // although no control question was asked.
    QTest::newRow("check 0: computed, not shown")
        << QChar(u'0') << off << QStringList{"2.1", "1.1", "Да"} << u"Вероятно!"_s << false;
    QTest::newRow("check 2: no control question, shown")
        << QChar(u'2') << off << QStringList{"2.1", "1.1", "Да"} << u"Вероятно!"_s << true;
}

void tst_Review::consistencyVerdict()
{
    QFETCH(QChar, control);
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, answers);
    QFETCH(QString, caption);
    QFETCH(bool, shown);

    Test test = numbered(3, switches(u'0', control));
    // Replacing question 0 gives it texts that chooseText can pick, like the control question's;
    // the numbered questions are answered by texts such as "2.1".
    test.questions[0] = makeQuestion(u"Вярно ли е?"_s, {u"Да"_s, u"да"_s, u"Не"_s, u"не"_s}, 1);
    Session session(test, draws);
    session.activate();
    // Before grading the verdict label is hidden, whatever the check setting.
    QVERIFY(!session.verdictLabel()->isVisible());
    for (const QString &answer : answers) {
        // An empty entry leaves the slot blank but still moves on.
        if (!answer.isEmpty())
            session.chooseText(answer);
        session.next();
    }
    session.grade();
    QCOMPARE(session.verdictLabel()->text(), caption);
    QCOMPARE(session.verdictLabel()->isVisible(), shown);
    // Said after the score, where it is shown.
    const QString score = session.scoreLabel()->text() + u'.';
    // The spoken form adds a full stop unless the caption ends in '!': "Проверка - Да" becomes
    // "Проверка - Да.", while "Вероятно!" stays as it is. A hidden verdict is left out, and the
    // score runs straight into " Преглед".
    const QString verdict = caption.endsWith(u'!') ? caption : caption + u'.';
    const QString said = session.scoreLabel()->accessibleName();
    QVERIFY2(said.startsWith(shown ? score + u' ' + verdict : score + u" Преглед"_s),
             qPrintable(said));
}

void tst_Review::reviewDisplay_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<bool>("visitAll");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<int>("checked");
    QTest::addColumn<quint32>("strip");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QStringList>("words");

    const QString both = u"Първи ред\nВтори ред\n"_s;
    const QString missing = u"Няма въведен отговор!"_s;
    // What the answer boxes say after their letters, for a screen reader.
    const QString no = u"не е избран"_s;
    const QString right = u"не е избран, верен"_s;
    // Slot 2 holds question 0 and A, its correct option, is chosen: only A turns green and the
    // strip is green.
    QTest::newRow("right") << QList<int>{-1, -1, 0} << true << 2 << "GNNN" << 0 << Colour::Green
                           << both << QStringList{u"избран, верен"_s, no, no, no};
    // Choosing C on question 0 turns C red and shows A, the correct one, in green; the strip goes
    // red.
    QTest::newRow("wrong: the correct one green too")
        << QList<int>{-1, -1, 2} << true << 2 << "GNRN" << 2 << Colour::Red << both
        << QStringList{right, no, u"избран, грешен"_s, no};
    // A blank slot 2 shows no colour and no checked option, and the help box reports the missing
    // answer instead of the explanation.
    QTest::newRow("unanswered: nothing revealed")
        << QList<int>{0, 1, -1} << true << 2 << "NNNN" << -1 << Colour::Red << missing
        << QStringList{no, no, no, no};
    // Question 1 shows "р" at B and D: choosing D colours only D, while choosing B colours both,
    // and either choice counts as right.
    QTest::newRow("correct twice, the copy the test marked")
        << QList<int>{-1, 3, -1} << true << 1 << "NNNG" << 3 << Colour::Green
        << u"Обяснение на 1\n"_s << QStringList{no, no, no, u"избран, верен"_s};
    QTest::newRow("correct twice, the other copy: two green")
        << QList<int>{-1, 1, -1} << true << 1 << "NGNG" << 1 << Colour::Green
        << u"Обяснение на 1\n"_s << QStringList{no, u"избран, верен"_s, no, right};
    // Slot 0 holds question 2, which shows two options; its correct text "z" matches neither, so
    // only the chosen A turns red, and with no explanation the help box is empty.
    QTest::newRow("no choice is correct: only the chosen one, red")
        << QList<int>{0, -1, -1} << true << 0 << "RN" << 0 << Colour::Red << QString()
        << QStringList{u"избран, грешен"_s, no};
    // With visitAll false, next() is never called, so the choice lands on slot 0 and slot 2 is
    // first shown in the review.
    QTest::newRow("never shown before grading")
        << QList<int>{0, -1, -1} << false << 2 << "NNNN" << -1 << Colour::Red << missing
        << QStringList{no, no, no, no};
}

void tst_Review::reviewDisplay()
{
    QFETCH(QList<int>, choices);
    QFETCH(bool, visitAll);
    QFETCH(int, slot);
    QFETCH(QString, colours);
    QFETCH(int, checked);
    QFETCH(quint32, strip);
    QFETCH(QString, explanation);
    QFETCH(QStringList, words);

    Session session(reviewContent(), ReviewDraws);
    // Without visitAll the loop stays on slot 0, so every non-negative entry is chosen there.
    for (int s = 0; s < choices.size(); ++s) {
        if (choices[s] >= 0)
            session.choose(choices[s]);
        if (visitAll)
            session.next();
    }
    session.grade();
    // The review starts at slot 0, and reviewNext steps forward to the slot under test.
    while (session.slot() < slot)
        session.reviewNext();

    QCOMPARE(session.questionBox()->text(), u"Въпрос %1"_s.arg(session.slotRecord(slot).question));
    QCOMPARE(optionColours(session), colours);
    QCOMPARE(session.checkedOption(), checked);
    QCOMPARE(session.strip(), fromBgr(strip));
    QCOMPARE(session.helpBox()->text(), explanation);
    // The counter is compared with the number of non-negative entries, so "never shown before
    // grading" reads 1/3 although the reviewed slot is blank.
    QCOMPARE(session.counter(),
             u"Въведени отговори: %1/3"_s.arg(choices.size() - choices.count(-1)));
    // The colours in words, where Tab reaches them.
    QStringList names;
    for (int i = 0; i < words.size(); ++i) {
        // The names come through the accessibility interface of the answer boxes; the expected
        // text is built as "Отговор A: …", with the letter taken from the index.
        names.append(
            QAccessible::queryAccessibleInterface(session.answerBox(i))->text(QAccessible::Name));
        words[i] = u"Отговор %1: %2"_s.arg(QChar(u'A' + i)).arg(words[i]);
    }
    QCOMPARE(names, words);

    // Showing the slot again draws the same.
    if (slot == 2) {
        // Slot 2 is the last, so reviewNext stays on it and draws it again; the colours, the check
        // and the help must come out as they did the first time.
        session.reviewNext();
        QCOMPARE(optionColours(session), colours);
        QCOMPARE(session.checkedOption(), checked);
        QCOMPARE(session.helpBox()->text(), explanation);
    }
}

void tst_Review::gradingLocksTheTest()
{
    // Slot 0 stays blank, slot 1 gets "р", which is right, and slot 2 gets C on question 0, which
    // is wrong: 1/3.
    Session session(reviewContent(), ReviewDraws);
    session.next();
    session.choose(1);
    session.next();
    session.choose(2);
    session.grade();
    const TestRun &run = session.run();

    QVERIFY(!session.gradeButton()->isEnabled());
    QVERIFY(!session.nextButton()->isVisible());
    QVERIFY(!session.backButton()->isVisible());
    for (int i = 0; i < Test::MaxChoices; ++i)
        QVERIFY(!session.option(i)->isEnabled());
    QCOMPARE(session.scoreLabel()->text(), u"Резултат: 1/3 = 33%"_s);

    // A second grade changes nothing, and a choice made during the review is ignored.
    session.grade();
    QCOMPARE(session.scoreLabel()->text(), u"Резултат: 1/3 = 33%"_s);
    session.reviewNext();
    session.choose(0);
    QCOMPARE(session.chosenOptions(), QList<int>({-1, 1, 2}));

    // The review puts the recorded choice back through answer recording,
    // although the option buttons are disabled: the phrase line follows it.
    QCOMPARE(run.lastChoice(), 1);
    // The phrase line holds the question and the chosen text, followed by a blank.
    QCOMPARE(session.phraseLine()->text(), u"Въпрос 1 р "_s);
    session.reviewNext();
    QCOMPARE(run.lastChoice(), 2);
    QCOMPARE(run.answeredCount(), 2);
    // One verdict per slot: -1 for blank, 1 for right, 0 for wrong.
    QCOMPARE(session.verdicts(), QList<int>({-1, 1, 0}));
    session.reviewBack();
    session.reviewBack();
    // On the way back, slot 1 puts its choice back (1); blank slot 0 empties the phrase line but
    // records nothing, so lastChoice keeps that 1.
    QCOMPARE(session.phraseLine()->text(), QString());
    QCOMPARE(run.lastChoice(), 1);
}

void tst_Review::reviewNavigation_data()
{
    QTest::addColumn<QChar>("navigation");
    QTest::addColumn<bool>("shown");
    // Only '1' shows the review buttons; with '0' or '2' the test ends right after grading.
    QTest::newRow("0") << QChar(u'0') << false;
    QTest::newRow("1") << QChar(u'1') << true;
    QTest::newRow("2") << QChar(u'2') << false;
}

void tst_Review::reviewNavigation()
{
    QFETCH(QChar, navigation);
    QFETCH(bool, shown);

    Session session(numbered(3, switches(u'0', u'0', u'1', navigation)), {0, 0, 0, 0});
    session.next();
    session.grade();
    QCOMPARE(session.reviewNextButton()->isVisible(), shown);
    QCOMPARE(session.reviewBackButton()->isVisible(), shown);
    QVERIFY(!session.nextButton()->isVisible() && !session.backButton()->isVisible());
    QCOMPARE(session.slot(), 0);
    if (!shown)
        return;

    // The first part of the position bar grows as the slot moves forward.
    const auto position = [&] { return session.positionBar()->parts()[0]; };
    const QRect first = position();
    // reviewBack on slot 0 and reviewNext on slot 2 stay put and leave the bar unchanged, so
    // neither end wraps around.
    session.reviewBack();
    QCOMPARE(session.slot(), 0);
    QCOMPARE(position(), first);
    session.reviewNext();
    session.reviewNext();
    QCOMPARE(session.slot(), 2);
    const QRect last = position();
    QVERIFY(last.width() > first.width());
    session.reviewNext();
    QCOMPARE(session.slot(), 2);
    QCOMPARE(position(), last);
    // As in reviewContent, draws of zeros put question 0 in slot 2.
    QCOMPARE(session.questionBox()->text(), u"Въпрос 0"_s);
}

void tst_Review::explanations_data()
{
    QTest::addColumn<QChar>("setting");
    QTest::addColumn<QString>("shown");
    // '1' and '9' show explanations; '0' and a letter hide them.
    QTest::newRow("1") << QChar(u'1') << u"Първи ред\nВтори ред\n"_s;
    QTest::newRow("9") << QChar(u'9') << u"Първи ред\nВтори ред\n"_s;
    QTest::newRow("0") << QChar(u'0') << QString();
    QTest::newRow("a letter") << QChar(u'д') << QString();
}

void tst_Review::explanations()
{
    QFETCH(QChar, setting);
    QFETCH(QString, shown);

    Session session(reviewContent(setting), ReviewDraws);
    // "--R" leaves slots 0 and 1 blank and answers question 0 on slot 2 right, so its explanation
    // appears only there.
    answerAndGrade(session, u"--R"_s);
    QCOMPARE(session.helpBox()->text(), u"Няма въведен отговор!"_s);
    session.reviewNext();
    session.reviewNext();
    QCOMPARE(session.helpBox()->text(), shown);
    // Text that ends in a newline gives the help box three blocks, the last one empty; no text
    // gives a single empty block.
    QCOMPARE(session.helpBox()->document()->blockCount(), shown.isEmpty() ? 1 : 3);
}

// Grading cannot be undone: with questions unanswered it waits for a yes, and
// a no leaves the test as it was.
void tst_Review::gradingAsksWhileAnswersAreMissing_data()
{
    QTest::addColumn<QString>("answers");
    QTest::addColumn<bool>("consent");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("graded");

    QTest::newRow("all answered: at once") << u"RWR"_s << false << QString() << true;
    QTest::newRow("one unanswered, yes")
        << u"RW-"_s << true << u"1 въпрос няма отговор. Оценяване?"_s << true;
    QTest::newRow("two unanswered, no")
        << u"R--"_s << false << u"2 въпроса нямат отговор. Оценяване?"_s << false;
    QTest::newRow("none answered, yes")
        << u"---"_s << true << u"3 въпроса нямат отговор. Оценяване?"_s << true;
}

void tst_Review::gradingAsksWhileAnswersAreMissing()
{
    QFETCH(QString, answers);
    QFETCH(bool, consent);
    QFETCH(QString, asked);
    QFETCH(bool, graded);

    Session session(reviewContent(), ReviewDraws);
    session.activate();
    // consent is the answer the session gives to any question the window asks; session.asked
    // collects what was asked.
    session.consent = consent;
    for (const QChar answer : answers) {
        if (answer != u'-')
            session.choose(answer == u'R' ? 0 : 1);
        session.next();
    }
    const QList<int> chosen = session.chosenOptions();
    const Announcements announcements(&session.window);
    session.grade();
    // Nothing is asked when all slots are answered; one gap gives the singular "1 въпрос няма",
    // more gaps the plural "въпроса нямат".
    QCOMPARE(session.asked, asked.isEmpty() ? QStringList() : QStringList{asked});
    QCOMPARE(!session.gradeButton()->isEnabled(), graded);
    QCOMPARE(session.nextButton()->isVisible(), !graded);
    QCOMPARE(session.option(0)->isEnabled(), !graded);
    // A refused grade leaves the learner on slot 2, where the last next() stopped; an accepted one
    // moves to slot 0.
    QCOMPARE(session.slot(), graded ? 0 : 2);
    // Before grading, the score label holds only "Резултат: ".
    QCOMPARE(session.scoreLabel()->text() != u"Резултат: "_s, graded);
    // Grading is told by the focus on the score, which a screen reader
    // never skips, not by the announcer, whose events a flood prunes.
    QCOMPARE(announcements.said.size(), 0);
    QCOMPARE(QApplication::focusWidget() == session.scoreLabel(), graded);
    // Neither outcome changes the recorded choices.
    QCOMPARE(session.chosenOptions(), chosen);
}

// Exit and a close request from the desktop end the program; before grading,
// once an answer is recorded, only after the learner's yes.
void tst_Review::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("graded");
    QTest::addColumn<bool>("closeRequest");
    QTest::addColumn<QStringList>("asked");

    const QStringList lost = {u"Отговорите ще бъдат загубени. Изход?"_s};
    QTest::newRow("Изход during the test, asked") << true << false << false << lost;
    QTest::newRow("Изход before any answer, at once") << false << false << false << QStringList();
    QTest::newRow("Изход during the review, at once") << true << true << false << QStringList();
    QTest::newRow("a close request, asked as Изход") << true << false << true << lost;
    QTest::newRow("a close request during the review") << true << true << true << QStringList();
}

void tst_Review::exitEndsTheProgram()
{
    QFETCH(bool, answered);
    QFETCH(bool, graded);
    QFETCH(bool, closeRequest);
    QFETCH(QStringList, asked);

    // Slot 0 holds the control question, which explains as question 0 does.
    Session session(numbered(3, switches(u'0', u'1', u'1', u'1')), {0.1, 0, 0, 0, 0});
    // An answer on slot 0 makes an exit before grading ask first; without one, exit happens at
    // once.
    if (answered)
        session.choose(0);
    if (graded) {
        // With two slots blank, grading asks too, so asked is cleared to compare only what the
        // exit asks.
        session.grade();
        QCOMPARE(session.helpBox()->text(), u"Обяснение на 0\n"_s);
        session.asked.clear();
    }
    // The end of the program, and then a click on Next that was already
    // queued behind it, as when both arrive in one batch of input: the click
    // reaches its handler after the program has been told to end.
    QPushButton *next = graded ? session.reviewNextButton() : session.nextButton();
    // Both steps run in one handler once exec starts the loop, so the click is handled before the
    // loop can return from the end request.
    QTimer::singleShot(0, &session.window, [&] {
        if (closeRequest) {
            QCloseEvent close;
            QCoreApplication::sendEvent(&session.window, &close);
            QVERIFY(close.isAccepted());
        } else {
            session.exitAction()->trigger();
        }
        QTest::mouseClick(next, Qt::LeftButton);
    });
    // If the program never ends, this guard ends the loop after five seconds with 1, which fails
    // the comparison with 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // 0 means the program ended by itself; the rows that ask reach it too with consent left as it
    // was, so that default answers yes.
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(session.asked, asked);
}

// A no keeps the program running with every answer as it was.
void tst_Review::refusedExitKeepsTheTest_data()
{
    QTest::addColumn<bool>("closeRequest");
    QTest::newRow("Изход") << false;
    QTest::newRow("a close request") << true;
}

void tst_Review::refusedExitKeepsTheTest()
{
    QFETCH(bool, closeRequest);

    // choose(1) records an answer, so exit asks first, and consent false refuses.
    Session session(reviewContent(), ReviewDraws);
    session.choose(1);
    session.consent = false;
    QTimer::singleShot(0, &session.window, [&] {
        if (closeRequest) {
            QCloseEvent close;
            QCoreApplication::sendEvent(&session.window, &close);
            QVERIFY(!close.isAccepted());
        } else {
            session.exitAction()->trigger();
        }
    });
    // With the exit refused, nothing ends the loop, so it is ended after 100 ms with 7; getting 7
    // rather than 0 shows the program kept running.
    QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
    QCOMPARE(session.asked, QStringList{u"Отговорите ще бъдат загубени. Изход?"_s});
    QVERIFY(session.window.isVisible());
    // Slot 0 keeps its choice B, and the other slots stay blank.
    QCOMPARE(session.chosenOptions(), QList<int>({1, -1, -1}));
}

// The message box the window asks in: Enter and Escape both keep the work.
void tst_Review::questionsDefaultToNo_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter") << Qt::Key_Return << false;
    QTest::newRow("Escape") << Qt::Key_Escape << false;
    // Key_unknown marks the row that clicks Yes instead of pressing a key.
    QTest::newRow("a click on Yes") << Qt::Key_unknown << true;
}

void tst_Review::questionsDefaultToNo()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, yes);

    Session session(reviewContent(), ReviewDraws);
    const QString question = u"Отговорите ще бъдат загубени. Изход?"_s;
    QStringList buttons;
    QTimer::singleShot(0, &session.window, [&] {
        // The timer fires inside the message box's own loop, so the active modal widget is that
        // box.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), question);
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        // No is the default button, so Enter answers no, as Escape does.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        if (key == Qt::Key_unknown)
            box->button(QMessageBox::Yes)->click();
        else
            QTest::keyClick(box, key);
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(confirmInMessageBox(&session.window, question), yes);
    // The texts are sorted so that the order the box lays its buttons out in does not matter.
    buttons.sort();
    QCOMPARE(buttons, QStringList({u"&Да"_s, u"&Не"_s}));
}

// The author line covers the help box until the next move or key; then what it
// covered shows again: the help text in the test, the explanation in review.
void tst_Review::authorLine_data()
{
    QTest::addColumn<bool>("graded");
    QTest::addColumn<bool>("move");
    QTest::addColumn<QString>("after");

    const QString help = u"Това е тест с избираем отговор"_s;
    QTest::newRow("in the test, until Next") << false << true << help;
    QTest::newRow("in the test, until a key") << false << false << help;
    QTest::newRow("in the review, until Next") << true << true << u"Няма въведен отговор!"_s;
    QTest::newRow("in the review, until a key") << true << false << u"Обяснение на 1"_s;
}

void tst_Review::authorLine()
{
    QFETCH(bool, graded);
    QFETCH(bool, move);
    QFETCH(QString, after);

    // Slot 1, where the review stops, has an explanation; slot 2 no answer.
    Session session(reviewContent(), ReviewDraws);
    session.activate();
    session.choose(0);
    session.next();
    session.choose(1);
    // Grading asks here because slot 2 is blank; the review then starts at slot 0, and reviewNext
    // brings it to slot 1.
    if (graded) {
        session.grade();
        session.reviewNext();
    }
    // The counter, the strip colour and the phrase line are kept so the test can show that the
    // author line leaves them untouched.
    const QStringList before = {session.counter(), session.strip().name(),
                                session.phraseLine()->text()};
    session.authorAction()->trigger();
    const QString line = u"За повече информация посетете www.izpit.example."_s;
    QCOMPARE(session.helpBox()->text(), line);
    // A second trigger keeps the line rather than hiding it.
    session.authorAction()->trigger();
    QCOMPARE(session.helpBox()->text(), line);
    QCOMPARE(QStringList({session.counter(), session.strip().name(), session.phraseLine()->text()}),
             before);

    // In the review, Next reaches blank slot 2 and the missing-answer notice, while a key stays on
    // slot 1 and its explanation; in the test, either one brings back the help text.
    if (!move)
        QTest::keyClick(session.helpBox(), Qt::Key_Down);
    else if (graded)
        session.reviewNext();
    else
        session.next();
    // startsWith, because the explanation ends in a newline.
    QVERIFY2(session.helpBox()->text().startsWith(after), qPrintable(session.helpBox()->text()));
}

QTEST_MAIN(tst_Review)
#include "tst_review.moc"
