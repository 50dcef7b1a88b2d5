#include "confirmation.h"
#include "dialogs.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Names = QMap<QString, QString>; // control -> accessible name

// Slots 0, 1, 2 hold the questions 2, 1, 0, their choices in content order.
// Question 2 has a picture, the others none; review Next and Back are shown.
Test accessibilityContent()
{
    Test test;
    test.questions = {
        makeQuestion(u"Въпрос 0"_s, {u"а"_s, u"б"_s, u"в"_s, u"г"_s}, 1),
        makeQuestion(u"Въпрос 1"_s, {u"п"_s, u"р"_s}, 2),
        makeQuestion(u"Въпрос 2"_s, {u"x"_s, u"y"_s, u"z"_s}, 3, {}, u":/test/pictures/01.jpg"_s),
    };
    test.settings = switches(u'1', u'0', u'1', u'1');
    return test;
}
const QList<double> AccessibilityDraws = {0, 0, 0, 0};

// Acts as the learner: 'A' to 'E' click an option, '1' to '5' press that key
// where the focus is, '>' and '<' click Next and Back, 'G' grades, 'n' and 'b'
// are Next and Back in the review, 'a' the Author command, 'z' Ctrl+Plus.
void act(Session &session, const QString &steps)
{
    for (const QChar step : steps) {
        if (step >= u'A' && step <= u'E')
            session.choose(step.unicode() - u'A');
        else if (step >= u'1' && step <= u'5')
            QTest::keyClick(QApplication::focusWidget(), step.toLatin1());
        else if (step == u'>')
            session.next();
        else if (step == u'<')
            session.back();
        else if (step == u'G')
            session.grade();
        else if (step == u'n')
            session.reviewNext();
        else if (step == u'b')
            session.reviewBack();
        else if (step == u'a')
            session.authorAction()->trigger();
        else if (step == u'z')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    }
}

// Slot 0 shows a question and a first answer of several lines each.
Test longTextContent()
{
    Test test = accessibilityContent();
    test.questions[2].text = u"Въпрос за три реда: "_s + QString(u"дума "_s).repeated(40).trimmed();
    test.questions[2].choices[0] = u"Отговор на два реда: "_s + QString(u"да "_s).repeated(20);
    test.questions[2].correctText = test.questions[2].choices[2];
    return test;
}

QAccessibleInterface *accessible(QWidget *control)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(control);
    if (!interface)
        qFatal("%s has no accessible interface", qPrintable(control->objectName()));
    return interface;
}

// WCAG's contrast ratio of two colours, from their relative luminance.
double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The colour most pixels of `image` have: its background.
QColor commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// How the caption drawn in `area` of `control` stands out from its
// background: the background against the pixel farthest from it.
double captionContrast(QWidget *control, const QRect &area)
{
    const QImage image = control->grab(area).toImage();
    const QColor background = commonest(image);
    double best = 1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), background));
    }
    return best;
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void treeFollowsTheDisplays_data();
    void treeFollowsTheDisplays();
    void announcements_data();
    void announcements();
    void gradingSaysTheScore_data();
    void gradingSaysTheScore();
    void startSaysTheFirstQuestion();
    void eachSentenceANotification();
    void textBoxesSayTheirWholeText_data();
    void textBoxesSayTheirWholeText();
    void focusComesBackAfterDialogs_data();
    void focusComesBackAfterDialogs();
    void pictureSaysWhatItShows();
    void reviewMarksHoldWithoutColour();
    void announcementsWaitForTheWindow();
    void qtStringsInBulgarian();
    void disabledCaptionsReadable();
    void focusMarkVisible_data();
    void focusMarkVisible();
};

void tst_Accessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("question box") << u"Text2(0)"_s << QAccessible::EditableText << u"Въпрос"_s;
    QTest::newRow("first answer box")
        << u"Text2(1)"_s << QAccessible::EditableText << u"Отговор A"_s;
    QTest::newRow("last answer box")
        << u"Text2(5)"_s << QAccessible::EditableText << u"Отговор E"_s;
    QTest::newRow("phrase line") << u"Text2(6)"_s << QAccessible::EditableText << u"Фраза"_s;
    QTest::newRow("help box") << u"Text1(0)"_s << QAccessible::EditableText
                              << u"Помощ и обяснения"_s;
    QTest::newRow("option") << u"Option1(2)"_s << QAccessible::RadioButton << u"Отговор C"_s;
    QTest::newRow("option group") << u"Frame1"_s << QAccessible::Grouping << u"Отговори"_s;
    QTest::newRow("status strip") << u"Picture1"_s << QAccessible::StatusBar << u"Няма отговор"_s;
    QTest::newRow("picture") << u"Picture2"_s << QAccessible::Graphic << u"Чертеж към въпроса"_s;
    QTest::newRow("position bar") << u"Shape1"_s << QAccessible::ProgressBar << u"Въпрос 1 от 3"_s;
    QTest::newRow("answered bar") << u"Shape2"_s << QAccessible::ProgressBar
                                  << u"Отговорени: 0 от 3"_s;
}

void tst_Accessibility::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    Session session(accessibilityContent(), AccessibilityDraws);
    QAccessibleInterface *interface = accessible(session.control(control));
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
}

// After the learner's steps (see act): the names that say what the strip, the
// bars and the picture show, and the descriptions of the shown options.
void tst_Accessibility::treeFollowsTheDisplays_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<Names>("names");
    QTest::addColumn<QStringList>("descriptions");

    const QString drawing = u"Чертеж към въпроса"_s;
    const QString noDrawing = u"Въпросът няма чертеж"_s;
    QTest::newRow("start") << QString()
                           << Names{{u"Picture1"_s, u"Няма отговор"_s},
                                    {u"Picture2"_s, drawing},
                                    {u"Shape1"_s, u"Въпрос 1 от 3"_s},
                                    {u"Shape2"_s, u"Отговорени: 0 от 3"_s}}
                           << QStringList{u"x"_s, u"y"_s, u"z"_s};
    QTest::newRow("a choice") << u"B"_s
                              << Names{{u"Picture1"_s, u"Има отговор"_s},
                                       {u"Shape1"_s, u"Въпрос 1 от 3"_s},
                                       {u"Shape2"_s, u"Отговорени: 1 от 3"_s}}
                              << QStringList{u"x"_s, u"y"_s, u"z"_s};
    QTest::newRow("the next slot") << u"B>"_s
                                   << Names{{u"Picture1"_s, u"Няма отговор"_s},
                                            {u"Picture2"_s, noDrawing},
                                            {u"Shape1"_s, u"Въпрос 2 от 3"_s},
                                            {u"Shape2"_s, u"Отговорени: 1 от 3"_s}}
                                   << QStringList{u"п"_s, u"р"_s};
    QTest::newRow("back to an answered slot")
        << u"B><"_s << Names{{u"Picture1"_s, u"Има отговор"_s}, {u"Picture2"_s, drawing}}
        << QStringList{u"x"_s, u"y"_s, u"z"_s};
    QTest::newRow("review, wrong: the correct one told too")
        << u"B>B>G"_s
        << Names{{u"Picture1"_s, u"Грешен"_s},
                 {u"Shape1"_s, u"Въпрос 1 от 3"_s},
                 {u"Shape2"_s, u"Отговорени: 2 от 3"_s}}
        << QStringList{u"x"_s, u"y – грешен отговор"_s, u"z – верен отговор"_s};
    QTest::newRow("review, right") << u"B>B>Gn"_s << Names{{u"Picture1"_s, u"Верен"_s}}
                                   << QStringList{u"п"_s, u"р – верен отговор"_s};
    QTest::newRow("review, unanswered: nothing revealed")
        << u"B>B>Gnn"_s << Names{{u"Picture1"_s, u"Няма въведен отговор"_s}}
        << QStringList{u"а"_s, u"б"_s, u"в"_s, u"г"_s};
}

void tst_Accessibility::treeFollowsTheDisplays()
{
    QFETCH(QString, steps);
    QFETCH(Names, names);
    QFETCH(QStringList, descriptions);

    Session session(accessibilityContent(), AccessibilityDraws);
    act(session, steps);
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        QCOMPARE(accessible(session.control(it.key()))->text(QAccessible::Name), it.value());
    QStringList shown;
    for (int i = 0; i < Test::MaxChoices; ++i) {
        if (session.option(i)->isVisible())
            shown.append(accessible(session.option(i))->text(QAccessible::Description));
    }
    QCOMPARE(shown, descriptions);
}

// What the announcer says after the learner's steps (see act), once for each
// step that moves, chooses, grades or shows the author line, and nothing
// else, wherever the focus is.
void tst_Accessibility::announcements_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("said");

    const QString first = u"Въпрос 1 от 3, без отговор: Въпрос 2"_s;
    const QString second = u"Въпрос 2 от 3, без отговор: Въпрос 1"_s;
    const QString third = u"Въпрос 3 от 3, без отговор: Въпрос 0"_s;
    const QString chosenB = u"Избран отговор B: y"_s;
    QTest::newRow("Next and Back") << u"><"_s << QStringList{second, first};
    QTest::newRow("Next on the last slot, said again")
        << u">>>"_s << QStringList{second, third, third};
    QTest::newRow("a choice, and the same again") << u"BB"_s << QStringList{chosenB, chosenB};
    // The first key moves the focus to the option, which says the choice.
    QTest::newRow("a key, and again on the option it focused") << u"22"_s << QStringList{chosenB};
    QTest::newRow("a click, then a key on the option it focused")
        << u"B2"_s << QStringList{chosenB, chosenB};
    QTest::newRow("back to an answered slot")
        << u"B><"_s << QStringList{chosenB, second, u"Въпрос 1 от 3, отговорен: Въпрос 2"_s};
    // The score and the first slot are said by the focus grading hands to the
    // score, see gradingSaysTheScore.
    QTest::newRow("grading") << u"B>AG"_s << QStringList{chosenB, second, u"Избран отговор A: п"_s};
    QTest::newRow("the review: the verdict of each slot")
        << u"C>BGnnb"_s
        << QStringList{u"Избран отговор C: z"_s,
                       second,
                       u"Избран отговор B: р"_s,
                       u"Въпрос 2 от 3, верен отговор: Въпрос 1"_s,
                       third,
                       u"Въпрос 2 от 3, верен отговор: Въпрос 1"_s};
    QTest::newRow("zoom steps") << u"zz"_s << QStringList{u"Мащаб 110 %"_s, u"Мащаб 125 %"_s};
    QTest::newRow("the author line")
        << u"a"_s << QStringList{u"За повече информация посетете www.izpit.example."_s};
}

void tst_Accessibility::announcements()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, said);

    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    const Announcements announcements(&session.window);
    act(session, steps);
    // The author line is said once the menu has given the focus back.
    QTRY_COMPARE(announcements.said, said);
}

// After grading a screen reader hears the score, the verdict, the review's
// keys and the first slot of the review once, wherever the focus was: through
// the focus, which grading hands to the score. A screen reader that falls
// behind the many changes of grading skips what the announcer says, but never
// the focus. Once the focus has left the score, the score says the score alone.
void tst_Accessibility::gradingSaysTheScore_data()
{
    QTest::addColumn<QString>("focus");

    QTest::newRow("on Grade") << u"Command2(0)"_s;
    QTest::newRow("on an option") << u"Option1(1)"_s;
    QTest::newRow("on the help box") << u"Text1(0)"_s;
    QTest::newRow("on an answer box") << u"Text2(1)"_s;
}

void tst_Accessibility::gradingSaysTheScore()
{
    QFETCH(QString, focus);

    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    act(session, u"B"_s);
    session.control(focus)->setFocus(Qt::TabFocusReason);
    const Announcements announcements(&session.window);
    session.gradeButton()->click();

    const QString score =
        u"Резултат: 0/3 = 0%. Преглед: Ctrl+S го запазва като PDF файл, Ctrl+P го отпечатва."_s;
    const QString slot = u"Въпрос 1 от 3, грешен отговор: Въпрос 2"_s;
    QCOMPARE(QApplication::focusWidget(), session.scoreLabel());
    QCOMPARE(session.scoreLabel()->accessibleName(), score + u' ' + slot);
    QCOMPARE(announcements.said, QStringList());

    QTest::keyClick(session.scoreLabel(), Qt::Key_Tab);
    QCOMPARE(session.scoreLabel()->accessibleName(), score);
}

// At the start a screen reader names the window and then the help box in
// focus: the window's description says the first question in between. Once
// the learner moves on, it is gone.
void tst_Accessibility::startSaysTheFirstQuestion()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    QCOMPARE(QApplication::focusWidget(), session.helpBox());
    QCOMPARE(accessible(&session.window)->text(QAccessible::Description),
             u"Въпрос 1 от 3, без отговор: Въпрос 2"_s);
    QTest::keyClick(session.helpBox(), Qt::Key_Tab);
    QCOMPARE(accessible(&session.window)->text(QAccessible::Description), QString());
}

// Each sentence is a notification of its own, which keeps its words: a screen
// reader that comes to the event of one after the next was said still reads
// the right one, and does not skip it as the same object's older event.
void tst_Accessibility::eachSentenceANotification()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    auto *announcer = session.window.findChild<Announcer *>();
    QCOMPARE(announcer->lastNotice(), nullptr);
    session.next();
    QPointer<QWidget> first = announcer->lastNotice();
    session.next();
    QWidget *second = announcer->lastNotice();
    QVERIFY(first && second && first != second);
    for (QWidget *notice : {first.get(), second}) {
        QVERIFY(notice->isVisible());
        QCOMPARE(accessible(notice)->role(), QAccessible::Notification);
    }
    QCOMPARE(accessible(first)->text(QAccessible::Name), u"Въпрос 2 от 3, без отговор: Въпрос 1"_s);
    QCOMPARE(accessible(second)->text(QAccessible::Name),
             u"Въпрос 3 от 3, без отговор: Въпрос 0"_s);
}

// A screen reader says of a text box in focus its line at the cursor and then
// its description: together the whole text, each part once. Reached with Tab,
// a box reads from its start; left, it describes nothing.
void tst_Accessibility::textBoxesSayTheirWholeText_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("question") << u"Text2(0)"_s;
    QTest::newRow("answer") << u"Text2(1)"_s;
    QTest::newRow("help") << u"Text1(0)"_s;
}

void tst_Accessibility::textBoxesSayTheirWholeText()
{
    QFETCH(QString, box);

    Session session(longTextContent(), AccessibilityDraws);
    session.activate();
    auto *target = session.control<TextBox>(box);
    target->moveCursor(QTextCursor::End);
    session.nextButton()->setFocus(Qt::TabFocusReason);
    session.tabTo(target);

    QAccessibleInterface *interface = accessible(target);
    int start = 0;
    int end = 0;
    const QString line =
        interface->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(interface->textInterface()->cursorPosition(), 0);
    const QString rest = interface->text(QAccessible::Description);
    QVERIFY2(!rest.isEmpty() && !rest.contains(line.trimmed()), qPrintable(line + u'|' + rest));
    QCOMPARE((line + u' ' + rest).simplified(), target->text().simplified());

    QTest::keyClick(target, Qt::Key_Tab);
    QCOMPARE(interface->text(QAccessible::Description), QString());
}

// After a dialog over the window, the focus is where the learner left it, the
// menu bar aside. (That a screen reader is told so once the window is active
// needs a screen reader to hear: a transcript of Orca shows it.)
void tst_Accessibility::focusComesBackAfterDialogs_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("command");

    QTest::newRow("Exit, no") << u"B"_s << u"Option1(1)"_s << u"exit"_s;
    QTest::newRow("Exit from the menu bar, no") << u"B"_s << u"Option1(1)"_s << u"menu exit"_s;
    QTest::newRow("Grade, no") << u"B"_s << u"Command2(0)"_s << u"grade"_s;
    QTest::newRow("save, cancelled") << u"BG"_s << u"Label1(1)"_s << u"save"_s;
    QTest::newRow("print, cancelled") << u"BG"_s << u"Text1(0)"_s << u"print"_s;
}

void tst_Accessibility::focusComesBackAfterDialogs()
{
    QFETCH(QString, steps);
    QFETCH(QString, place);
    QFETCH(QString, command);

    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    act(session, steps);
    session.window.setConfirmation(confirmInMessageBox);
    QWidget *learner = session.control(place);
    learner->setFocus(Qt::TabFocusReason);
    const Dialogs dialogs;
    if (command == u"exit") {
        session.exitAction()->trigger();
    } else if (command == u"menu exit") {
        session.window.menuBar()->setFocus(Qt::MenuBarFocusReason);
        session.exitAction()->trigger();
    } else if (command == u"grade") {
        session.gradeButton()->click();
    } else {
        const Qt::Key key = command == u"save" ? Qt::Key_S : Qt::Key_P;
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    }
    QCOMPARE(dialogs.shown(), 1);
    QVERIFY(session.window.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), learner);
}

// A picture's description in the author's words is what a screen reader says
// of it.
void tst_Accessibility::pictureSaysWhatItShows()
{
    Test test = accessibilityContent();
    test.questions[2].pictureDescription = u"модел на молекула"_s;
    Session session(test, AccessibilityDraws);
    QCOMPARE(accessible(session.pictureBox())->text(QAccessible::Name), u"модел на молекула"_s);
    session.next();
    QCOMPARE(accessible(session.pictureBox())->text(QAccessible::Name), u"Въпросът няма чертеж"_s);
}

// In the review an option shows its mark by a sign beside its caption too,
// which reads in black and white; its colour stays, and the sign means in
// words what the tool tip and the screen reader say.
void tst_Accessibility::reviewMarksHoldWithoutColour()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    act(session, u"B>G"_s);
    const QStringList captions = {u"Отговор A"_s, u"Отговор B ✗"_s, u"Отговор C ✓"_s};
    const QList<quint32> colours = {Colour::LightBlue, Colour::Red, Colour::Green};
    const QStringList tips = {QString(), u"грешен отговор"_s, u"верен отговор"_s};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(session.option(i)->text(), captions[i]);
        QCOMPARE(backColour(session.option(i)), fromBgr(colours[i]));
        QCOMPARE(session.option(i)->toolTip(), tips[i]);
        QCOMPARE(accessible(session.option(i))->text(QAccessible::Name),
                 u"Отговор "_s + QChar(u'A' + i));
    }
    // A slot without an answer reveals nothing, in signs as in colours.
    act(session, u"nn"_s);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(session.option(i)->text(), u"Отговор "_s + QChar(u'A' + i));
}

// What is said while another window is active, such as a message box that has
// just closed, waits until the test window is active again.
void tst_Accessibility::announcementsWaitForTheWindow()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    const Announcements announcements(&session.window);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    session.next();
    session.next();
    QCOMPARE(announcements.said, QStringList());

    session.activate();
    const QString third = u"Въпрос 3 от 3, без отговор: Въпрос 0"_s;
    QTRY_COMPARE(announcements.said, QStringList{third});
    session.back();
    QCOMPARE(announcements.said, QStringList({third, u"Въпрос 2 от 3, без отговор: Въпрос 1"_s}));
}

// The context menu of a text box, the way to copy a question, speaks the
// window's language.
void tst_Accessibility::qtStringsInBulgarian()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    const std::unique_ptr<QMenu> menu(session.questionBox()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().remove(u'&').section(u'\t', 0, 0));
    }
    QCOMPARE(texts, QStringList({u"Копиране"_s, u"Избиране на всичко"_s}));
}

// In the review the option buttons and Grade are disabled on red, green and
// light blue; their captions must still read at 4.5:1.
void tst_Accessibility::disabledCaptionsReadable()
{
    Session session(accessibilityContent(), AccessibilityDraws);
    act(session, u"B>G"_s);
    QCOMPARE(backColour(session.option(1)), fromBgr(Colour::Red));
    QCOMPARE(backColour(session.option(2)), fromBgr(Colour::Green));
    QCOMPARE(backColour(session.option(0)), fromBgr(Colour::LightBlue));

    QStyle *style = session.option(0)->style();
    const int captionLeft = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    for (int i = 0; i < 3; ++i) {
        QRadioButton *option = session.option(i);
        QVERIFY(!option->isEnabled());
        const QRect caption = option->rect().adjusted(captionLeft, 0, 0, 0);
        const double ratio = captionContrast(option, caption);
        QVERIFY2(ratio >= 4.5, qPrintable(u"%1: %2"_s.arg(option->text()).arg(ratio)));
    }
    QVERIFY(!session.gradeButton()->isEnabled());
    const double ratio = captionContrast(session.gradeButton(), session.gradeButton()->rect());
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

// The mark that keyboard focus puts on a control: the pixels it changes to
// colours at least 3:1 from what was there, which must outline a rectangle,
// each of them 3:1 from the background just inside and just outside it. A
// focus given by the mouse changes nothing.
void tst_Accessibility::focusMarkVisible_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("option button, green") << u"Option1(1)"_s;
    QTest::newRow("Next, orange") << u"Command1(0)"_s;
    QTest::newRow("Back, dark orange") << u"Command1(1)"_s;
    QTest::newRow("Grade, blue") << u"Command2(0)"_s;
}

void tst_Accessibility::focusMarkVisible()
{
    QFETCH(QString, control);

    Session session(accessibilityContent(), AccessibilityDraws);
    session.activate();
    QWidget *target = session.control(control);
    QWidget *parent = target->parentWidget();
    const QRect area = target->geometry().adjusted(-2, -2, 2, 2);
    const QImage unfocused = parent->grab(area).toImage();
    target->setFocus(Qt::MouseFocusReason);
    QCOMPARE(parent->grab(area).toImage(), unfocused);

    session.helpBox()->setFocus(Qt::MouseFocusReason);
    session.tabTo(target);
    const QImage focused = parent->grab(area).toImage();
    const auto marked = [&](int x, int y) {
        return contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3;
    };
    QRect mark;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (marked(x, y))
                mark |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(mark.width() > 10 && mark.height() > 10, "no mark");
    // Letters of the caption may touch the mark; they are no background for it.
    const QColor background = commonest(unfocused);
    const auto letter = [&](int x, int y) {
        return contrast(unfocused.pixel(x, y), background) >= 3;
    };
    // The first fault along the outline, with (dx, dy) pointing across it.
    const auto fault = [&](int x, int y, int dx, int dy) -> QString {
        if (!marked(x, y) && !letter(x, y))
            return u"a gap at %1, %2"_s.arg(x).arg(y);
        for (const int side : {-1, 1}) {
            const int nx = x + side * dx;
            const int ny = y + side * dy;
            const double ratio = contrast(focused.pixel(x, y), focused.pixel(nx, ny));
            if (ratio < 3 && !letter(nx, ny))
                return u"%1:1 at %2, %3"_s.arg(ratio).arg(x).arg(y);
        }
        return {};
    };
    QString faults;
    for (int x = mark.left() + 1; x < mark.right(); ++x)
        faults += fault(x, mark.top(), 0, 1) + fault(x, mark.bottom(), 0, 1);
    for (int y = mark.top() + 1; y < mark.bottom(); ++y)
        faults += fault(mark.left(), y, 1, 0) + fault(mark.right(), y, 1, 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.left(200)));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
