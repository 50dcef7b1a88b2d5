#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

// The kinds of question besides one right choice, answered as a learner
// answers them, with the mouse and the keyboard, and reviewed.
class tst_AnswerKinds : public QObject
{
    Q_OBJECT

private slots:
    void typedAnswersAreTypedAndReviewed();
    void tickBoxesTickAndUntick();
    void listsPickEveryPair();
    void eachKindShowsOnlyItsOwnControls();
};

namespace {

// A test of the question `first` and two of one choice, without the control
// question.
Test testOf(const QList<Question> &questions)
{
    Test test = numbered(2, switches(u'0', u'0', u'1', u'1'));
    for (qsizetype q = questions.size() - 1; q >= 0; --q)
        test.questions.prepend(questions[q]);
    return test;
}

const QList<double> Draws = QList<double>{0.1} + QList<double>(8, 0.0);

QLineEdit *typedLine(const Session &session)
{
    return session.control<QLineEdit>(u"Text3(0)"_s);
}

TextBox *keyBox(const Session &session)
{
    return session.control<TextBox>(u"Text2(7)"_s);
}

QCheckBox *tickBox(const Session &session, int i)
{
    return session.control<QCheckBox>(u"Check1(%1)"_s.arg(i));
}

QComboBox *list(const Session &session, int i)
{
    return session.control<QComboBox>(u"Combo1(%1)"_s.arg(i));
}

// Types `text` key by key, as a keyboard of any layout does: QTest types
// only what a Latin keyboard has.
void type(QWidget *control, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &release);
    }
}

// Moves with Next and Back, or the review's, to the slot of question `q`.
void goTo(Session &session, int q)
{
    int target = 0;
    while (session.slotRecord(target).question != q)
        ++target;
    const bool review = session.run().phase() == TestRun::Phase::Reviewing;
    while (session.slot() != target) {
        if (session.slot() < target)
            review ? session.reviewNext() : session.next();
        else
            review ? session.reviewBack() : session.back();
    }
}

} // namespace

// The answer is what stands on the line as it is typed: the counter and the
// strip follow it, also when it is rubbed out; a number takes no letter.
void tst_AnswerKinds::typedAnswersAreTypedAndReviewed()
{
    Session session(testOf({shortAnswer(), numerical()}), Draws);
    session.activate();
    goTo(session, 0);
    QLineEdit *line = typedLine(session);
    QVERIFY(line->isVisible());
    QCOMPARE(keyBox(session)->text(), u"Напишете отговора си на реда горе."_s);
    QTest::mouseClick(line, Qt::LeftButton);
    type(line, u"Мус"_s);
    QCOMPARE(session.counterLabel()->text(), u"Въведени отговори: 1/4"_s);
    QCOMPARE(backColour(session.statusStrip()), fromBgr(Colour::Green));
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line, Qt::Key_Delete);
    QCOMPARE(session.counterLabel()->text(), u"Въведени отговори: 0/4"_s);
    QCOMPARE(backColour(session.statusStrip()), fromBgr(Colour::Red));
    type(line, u"  мусала "_s);
    QCOMPARE(session.slotRecord(session.slot()).verdict, Verdict::Right);

    goTo(session, 1);
    QCOMPARE(line->text(), QString());
    type(line, u"3x,15"_s);
    QCOMPARE(line->text(), u"3,15"_s);
    QCOMPARE(session.slotRecord(session.slot()).verdict, Verdict::Right);
    // Shown again, the answer is on its line.
    goTo(session, 0);
    QCOMPARE(line->text(), u"  мусала "_s);

    session.consent = true;
    session.grade();
    goTo(session, 1);
    QVERIFY(line->isReadOnly());
    QCOMPARE(backColour(line), fromBgr(Colour::Green));
    QCOMPARE(keyBox(session)->text(), u"Верни отговори: 3,14 ± 0,01"_s);
    QCOMPARE(line->accessibleDescription(), u"избран, верен. Верни отговори: 3,14 ± 0,01"_s);
}

// The keys tick and untick as clicks do; exactly the right ones make the
// answer right, and the review marks each as a choice is marked.
void tst_AnswerKinds::tickBoxesTickAndUntick()
{
    Session session(testOf({severalRight()}), Draws);
    session.activate();
    goTo(session, 0);
    QVERIFY(session.questionBox()->text().endsWith(u"Изберете всички верни отговора. Отговорът се "
                                                   u"брои за верен само когато са избрани всички "
                                                   u"верни и нито един друг."_s));
    Announcements announcements(&session.window);
    QTest::keyClick(&session.window, Qt::Key_1);
    QTest::keyClick(&session.window, Qt::Key_B);
    QVERIFY(tickBox(session, 0)->isChecked() && tickBox(session, 1)->isChecked());
    QCOMPARE(announcements.said.last(), u"Отметнат отговор B: 4"_s);
    QCOMPARE(session.counterLabel()->text(), u"Въведени отговори: 1/3"_s);
    QCOMPARE(session.slotRecord(session.slot()).verdict, Verdict::Wrong);
    QTest::keyClick(&session.window, Qt::Key_2);
    QCOMPARE(announcements.said.last(), u"Отговор B не е отметнат: 4"_s);
    QTest::mouseClick(tickBox(session, 2), Qt::LeftButton);
    QCOMPARE(session.slotRecord(session.slot()).tickedOptions, (QList<int>{0, 2}));
    QCOMPARE(session.slotRecord(session.slot()).verdict, Verdict::Right);

    session.consent = true;
    session.grade();
    goTo(session, 0);
    QVERIFY(!tickBox(session, 0)->isEnabled());
    QCOMPARE(backColour(tickBox(session, 0)), fromBgr(Colour::Green));
    QCOMPARE(backColour(tickBox(session, 1)), fromBgr(Colour::LightBlue));
    QCOMPARE(tickBox(session, 2)->accessibleDescription(), u"3 – верен отговор"_s);
    QCOMPARE(session.answerBox(0)->accessibleName(), u"Отговор A: избран, верен"_s);
}

// A digit or a letter goes to its list, and the arrow keys pick in it; the
// review colours each list by its pair and names the right match of one
// picked wrong.
void tst_AnswerKinds::listsPickEveryPair()
{
    Session session(testOf({matching()}), Draws);
    session.activate();
    goTo(session, 0);
    QCOMPARE(session.shownChoices(), (QStringList{u"България"_s, u"Гърция"_s}));
    QCOMPARE(list(session, 0)->count(), 4); // the empty pick and three matches
    Announcements announcements(&session.window);
    QTest::keyClick(&session.window, Qt::Key_1);
    QCOMPARE(QApplication::focusWidget(), list(session, 0));
    QTest::keyClick(list(session, 0), Qt::Key_Down);
    QCOMPARE(list(session, 0)->currentText(), u"София"_s);
    // A screen reader says nothing of the arrow key itself: the window does.
    QCOMPARE(announcements.said.last(), u"Елемент A, България: София"_s);
    QTest::keyClick(list(session, 0), Qt::Key_Up);
    QCOMPARE(announcements.said.last(), u"Елемент A, България: без съответствие"_s);
    QTest::keyClick(list(session, 0), Qt::Key_Down);
    QCOMPARE(session.counterLabel()->text(), u"Въведени отговори: 1/3"_s);
    QTest::keyClick(&session.window, Qt::Key_B);
    QTest::keyClick(list(session, 1), Qt::Key_Down);
    QTest::keyClick(list(session, 1), Qt::Key_Down);
    QTest::keyClick(list(session, 1), Qt::Key_Down);
    QCOMPARE(list(session, 1)->currentText(), u"Белград"_s);
    QCOMPARE(session.slotRecord(session.slot()).verdict, Verdict::Wrong);

    session.consent = true;
    session.grade();
    goTo(session, 0);
    QVERIFY(!list(session, 1)->isEnabled());
    QCOMPARE(list(session, 0)->palette().color(QPalette::Button), fromBgr(Colour::Green));
    QCOMPARE(list(session, 1)->palette().color(QPalette::Button), fromBgr(Colour::Red));
    QCOMPARE(session.answerBox(0)->text(), u"България"_s);
    QCOMPARE(session.answerBox(1)->text(), u"Гърция\n→ Атина"_s);
    QCOMPARE(session.answerBox(1)->accessibleName(), u"Елемент B: избран, грешен"_s);
    QCOMPARE(list(session, 1)->accessibleDescription(), u"Гърция – вярно съответствие: Атина"_s);
}

// A question of one kind hides the controls of the others, and a focus on
// one of them goes where the question is answered.
void tst_AnswerKinds::eachKindShowsOnlyItsOwnControls()
{
    Session session(testOf({severalRight(), shortAnswer(), matching()}), Draws);
    session.activate();
    for (int q = 0; q < 4; ++q) {
        goTo(session, q);
        const Question::Kind kind = session.run().shownQuestion().kind;
        QCOMPARE(tickBox(session, 0)->isVisible(), kind == Question::Kind::SeveralChoices);
        QCOMPARE(typedLine(session)->isVisible(), kind == Question::Kind::ShortAnswer);
        QCOMPARE(list(session, 0)->isVisible(), kind == Question::Kind::Matching);
        QCOMPARE(session.option(0)->isVisible(), kind == Question::Kind::OneChoice);
    }
    // From the several right answers on, by the keyboard: the focus on a tick
    // box goes to the typed line, or to the question.
    goTo(session, 0);
    tickBox(session, 0)->setFocus();
    for (int s = session.slot(); s + 1 < session.run().questionCount(); ++s) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->isVisible());
        if (session.run().shownQuestion().kind == Question::Kind::ShortAnswer)
            QCOMPARE(focus, typedLine(session));
    }
}

QTEST_MAIN(tst_AnswerKinds)
#include "tst_answerkinds.moc"
