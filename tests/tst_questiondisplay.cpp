/*
 * Drives the test window through the Session fixture and checks what it shows: the fixed window
 * and its menu, and each control's geometry, caption, colour and visibility. It also checks the
 * state and focus at start, the tab order, and how the answer row is laid out for two to five
 * choices. Finally it checks what each slot shows as Next and Back move between slots. Most cases
 * start a Session from numbered(3), where slot 0 shows the control question; the slot cases use
 * displayContent with DisplayDraws instead. Colours are written as BGR integers read through
 * fromBgr, and rectangles as twips converted by twipsRect.
 */
#include "windowfixture.h"

#include "textfit.h"

#include <QMenuBar>
#include <QScrollBar>

namespace {

// Three questions in slots 0, 1, 2 holding questions 2, 1, 0 (Stride 2):
// question 2 shows its correct text "р" at positions 2 and 4, question 1 has
// two choices and no picture, question 0 is shown in the order "3142".
Test displayContent()
{
    Test test;
    test.questions = {
        makeQuestion(u"Въпрос с картина"_s, {u"а"_s, u"б"_s, u"в"_s, u"г"_s}, 4, {},
                     u":/test/pictures/01.jpg"_s),
        makeQuestion(u"Въпрос с два отговора"_s, {u"да"_s, u"не"_s}, 1),
        makeQuestion(u"Верният текст е два пъти"_s, {u"п"_s, u"р"_s, u"с"_s, u"р"_s}, 2, {},
                     u":/test/pictures/3.jpg"_s),
    };
    // The first switch is the one phraseLineAtStart varies, and '0' keeps the phrase line hidden.
    test.settings = switches(u'0', u'0');
    return test;
}
// Both tests built on displayContent pass this same list to Session, so they see the same slots
// and answer orders.
const QList<double> DisplayDraws = {0.0, 0.013, 0.0, 0.0};

} // namespace

class tst_QuestionDisplay : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void controls_data();
    void controls();
    void stateAtStart();
    void phraseLineAtStart_data();
    void phraseLineAtStart();
    void tabOrder();
    void choiceRows_data();
    void choiceRows();
    void slotsOfTheTest_data();
    void slotsOfTheTest();
    void correctPositionOnlyForShownSlots();
    void controlQuestionSharesThePicture();
    void labelsShowTheirTextAsWritten();
};

void tst_QuestionDisplay::window()
{
    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    TestWindow &window = session.window;

    // The client area is 727 by 463 pixels and sits right under the menu bar; the window is
    // exactly that plus the menu bar's height.
    QCOMPARE(session.client()->size(), QSize(727, 463));
    QCOMPARE(session.client()->mapTo(&window, QPoint()), QPoint(0, window.menuBar()->height()));
    QCOMPARE(window.size(), QSize(727, 463 + window.menuBar()->height()));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(backColour(session.client()), fromBgr(Colour::LightBlue));

    const Qt::WindowFlags flags = window.windowFlags();
    // The title bar is kept, while every window button and the system menu are turned off.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
        QVERIFY(!flags.testFlag(button));

    QVERIFY(window.windowTitle().startsWith(u"www.izpit.example"_s));
    // The font the controls got, which the fit checks measure with: Times New
    // Roman, or Liberation Serif, its metric twin that Debian installs for it.
    for (QWidget *control : session.client()->findChildren<QWidget *>()) {
        const QFontInfo font(control->font());
        QVERIFY2(QStringList({u"Times New Roman"_s, u"Liberation Serif"_s}).contains(font.family()),
                 qPrintable(font.family()));
        QCOMPARE(font.pointSize(), 12);
    }

    const QList<QAction *> menu = window.menuBar()->actions();
    // There are exactly two top-level actions, exit then author, each a plain action with no
    // submenu.
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0], session.exitAction());
    QCOMPARE(menu[0]->text(), u"Изход"_s);
    QCOMPARE(menu[1], session.authorAction());
    QCOMPARE(menu[1]->text(), u"Автор"_s);
    QVERIFY(!menu[0]->menu() && !menu[1]->menu());
}

void tst_QuestionDisplay::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("colour");
    QTest::addColumn<bool>("visible");

    // Each row is named after its control, so a failure reports which control is off.
    const auto row = [](const char *name, QRect twips, const QString &caption, int colour,
                        bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << twips << caption << colour << visible;
    };
    // Rectangles are in twips relative to the control's parent; colour is a BGR integer, or -1
    // where the colour is not checked.
    row("Command1(0)", {240, 120, 1575, 285}, u"Напред"_s, 0x000080FF, true);
    row("Command2(1)", {360, 120, 1575, 285}, u"Напред"_s, 0x00FF8080, false);
    row("Label1(0)", {3000, 0, 5655, 375}, u"Проба - малък тест"_s, 0x0080C0FF, true);
    row("Command1(1)", {9000, 120, 1575, 285}, u"Назад"_s, 0x000040C0, true);
    row("Command2(2)", {9120, 120, 1575, 285}, u"Назад"_s, 0x00FF8080, false);
    // Slot 0 copies question 0, so these captions are its question text and its four answers in
    // content order.
    row("Text2(0)", {120, 480, 10635, 765}, u"Въпрос 0"_s, -1, true);
    row("Text2(1)", {120, 1320, 2500, 1005}, u"0.1"_s, -1, true);
    row("Text2(2)", {2640, 1320, 2500, 1005}, u"0.2"_s, -1, true);
    row("Text2(3)", {5160, 1320, 2500, 1005}, u"0.3"_s, -1, true);
    row("Text2(4)", {7680, 1320, 2500, 1005}, u"0.4"_s, -1, true);
    // The fifth answer box and the fifth option stand hidden at the right end of the row, narrower
    // than the other four.
    row("Text2(5)", {10320, 1320, 540, 1005}, QString(), -1, false);
    row("Frame1", {120, 2400, 10695, 495}, QString(), 0x00FF8080, true);
    // The options are children of Frame1, so these rectangles are measured from the frame's
    // corner, not the window's.
    row("Option1(0)", {360, 120, 1800, 285}, u"Отговор A"_s, 0x0000FF00, true);
    row("Option1(1)", {2760, 120, 1800, 285}, u"Отговор B"_s, 0x0000FF00, true);
    row("Option1(2)", {5280, 120, 1800, 285}, u"Отговор C"_s, 0x0000FF00, true);
    row("Option1(3)", {7800, 120, 1800, 285}, u"Отговор D"_s, 0x0000FF00, true);
    row("Option1(4)", {9960, 120, 600, 285}, u"Отговор E"_s, 0x0000FF00, false);
    row("Label1(4)", {240, 2880, 2055, 315}, u"Въведен отговор: "_s, 0x0080C0FF, true);
    row("Picture1", {2400, 2880, 6135, 200}, QString(), 0x000000FF, true);
    row("Text2(6)", {120, 3120, 10635, 525}, QString(), -1, false);
    row("Command2(0)", {120, 4400, 1575, 285}, u"Оценяване"_s, 0x00FF8080, true);
    // The counter counts four slots: the three questions and the control question.
    row("Label1(2)", {1800, 4395, 3015, 285}, u"Въведени отговори: 0/4"_s, 0x0080C0FF, true);
    row("Label1(3)", {4920, 4395, 1815, 285}, u"Тото: "_s, 0x0080C0FF, false);
    row("Label1(1)", {7560, 4395, 3135, 285}, u"Резултат: "_s, 0x0080C0FF, true);
    row("Picture2", {120, 4800, 3375, 2055}, QString(), 0x00FFC0C0, true);
    row("Text1(0)", {3600, 4800, 7215, 2055}, QString(), -1, true);
}

// Every control in its place, with its caption, colour and visibility at the
// start of a run whose slot 0 shows the control question, a copy of question 0,
// in content order.
void tst_QuestionDisplay::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(int, colour);
    QFETCH(bool, visible);

    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    QWidget *control = session.window.findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to the parent, which matches how the rows are written.
    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->isVisible(), visible);
    // Controls whose row gives -1 skip the colour check.
    if (colour >= 0)
        QCOMPARE(backColour(control), fromBgr(colour));
    // Buttons and labels must match their caption even when it is empty. A text box is compared
    // only when the row gives it a caption. Pictures and the frame have no caption to compare.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    else if (auto *box = qobject_cast<TextBox *>(control); box && !caption.isEmpty())
        QCOMPARE(box->text(), caption);
}

void tst_QuestionDisplay::stateAtStart()
{
    Session session(numbered(3), {0.1, 0, 0, 0, 0});
    TestWindow &window = session.window;

    QCOMPARE(session.slot(), 0);
    QCOMPARE(session.strip(), fromBgr(Colour::Red));
    QCOMPARE(session.checkedOption(), -1);
    QCOMPARE(session.titleLabel()->alignment(), Qt::AlignCenter);
    QVERIFY(session.helpBox()->text().startsWith(u"Това е тест с избираем отговор"_s));
    QCOMPARE(window.focusWidget(), session.helpBox());
    // Every text box is read-only and keeps its vertical scroll bar on whether or not its text
    // overflows.
    for (TextBox *box : window.findChildren<TextBox *>()) {
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // All MaxChoices options, the hidden fifth included, sit in Frame1 and are enabled from the
    // start.
    for (int i = 0; i < Test::MaxChoices; ++i) {
        QCOMPARE(session.option(i)->parentWidget(), session.control(u"Frame1"_s));
        QVERIFY(session.option(i)->isEnabled());
    }
}

void tst_QuestionDisplay::phraseLineAtStart_data()
{
    QTest::addColumn<QChar>("phrase");
    QTest::addColumn<bool>("visible");
    // Only '1' shows the phrase line; every other character tried, digit or letter, hides it.
    QTest::newRow("1: shown") << QChar(u'1') << true;
    QTest::newRow("0: hidden") << QChar(u'0') << false;
    QTest::newRow("2: hidden") << QChar(u'2') << false;
    QTest::newRow("a letter: hidden") << QChar(u'а') << false;
}

void tst_QuestionDisplay::phraseLineAtStart()
{
    QFETCH(QChar, phrase);
    QFETCH(bool, visible);

    Session session(numbered(3, switches(phrase)), {0.1, 0, 0, 0, 0});
    QCOMPARE(session.phraseLine()->isVisible(), visible);
    // The line starts empty, and the visibility set by the switch still holds after moving to the
    // next slot.
    QCOMPARE(session.phraseLine()->text(), QString());
    session.next();
    QCOMPARE(session.phraseLine()->isVisible(), visible);
}

// Tab visits the controls in the order they stand on the screen, row by row
// from the top and left to right, and comes round from the help box, where
// the focus starts, to Next.
void tst_QuestionDisplay::tabOrder()
{
    // The questions here have MaxChoices choices.
    Session session(numbered(3, switches(), Test::MaxChoices), {0.1, 0, 0, 0, 0});
    QList<QWidget *> expected;
    // Plain labels and the frame are left out of this list. Label1(1), the score label, is
    // included because it sits in the focus chain even though Tab skips it.
    for (const char *name :
         {"Command1(0)", "Command2(1)", "Command1(1)", "Command2(2)", "Text2(0)",   "Text2(1)",
          "Text2(2)",    "Text2(3)",    "Text2(4)",    "Text2(5)",    "Option1(0)", "Option1(1)",
          "Option1(2)",  "Option1(3)",  "Option1(4)",  "Picture1",    "Text2(6)",   "Command2(0)",
          "Label1(1)",   "Picture2",    "Text1(0)"})
        expected.append(session.control(QString::fromLatin1(name)));
    QList<QWidget *> chain;
    QWidget *widget = session.nextButton();
    // Walks the whole focus chain from Next round to Next again, keeping only listed controls, so
    // other widgets in the chain do not affect the comparison.
    do {
        if (expected.contains(widget))
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != session.nextButton());
    QCOMPARE(chain, expected);

    // Every listed control except the score label takes Tab focus; the score label is in the chain
    // without it.
    expected.removeOne(session.scoreLabel());
    for (QWidget *control : expected)
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
    QVERIFY(!(session.scoreLabel()->focusPolicy() & Qt::TabFocus));
    // Tab from the help box, the last stop, wraps round to Next.
    QTest::keyClick(session.helpBox(), Qt::Key_Tab);
    QCOMPARE(session.window.focusWidget(), session.nextButton());
}

void tst_QuestionDisplay::choiceRows_data()
{
    QTest::addColumn<int>("choices");
    QTest::addColumn<QList<QRect>>("boxes");   // twips, in the window
    QTest::addColumn<QList<QRect>>("options"); // twips, in the option frame

    const QList<QRect> designedBoxes = {{120, 1320, 2500, 1005},
                                        {2640, 1320, 2500, 1005},
                                        {5160, 1320, 2500, 1005},
                                        {7680, 1320, 2500, 1005}};
    const QList<QRect> designedOptions = {{360, 120, 1800, 285},
                                          {2760, 120, 1800, 285},
                                          {5280, 120, 1800, 285},
                                          {7800, 120, 1800, 285}};
    // Two to four choices use the first boxes and options of the designed row unchanged.
    for (int choices = 2; choices <= 4; ++choices) {
        QTest::addRow("%d choices: the designed row", choices)
            << choices << designedBoxes.first(choices) << designedOptions.first(choices);
    }
    // Across the designed row, from the first box's left edge to the fifth's
    // right one, 20 twips apart as the designed boxes are; each option 240
    // twips into its box, as B, C and D are.
    QTest::newRow("5 choices: five alike side by side") << 5
                                                        << QList<QRect>{{120, 1320, 2132, 1005},
                                                                        {2272, 1320, 2132, 1005},
                                                                        {4424, 1320, 2132, 1005},
                                                                        {6576, 1320, 2132, 1005},
                                                                        {8728, 1320, 2132, 1005}}
                                                        << QList<QRect>{{240, 120, 1800, 285},
                                                                        {2392, 120, 1800, 285},
                                                                        {4544, 120, 1800, 285},
                                                                        {6696, 120, 1800, 285},
                                                                        {8848, 120, 1800, 285}};
}

// The answer boxes and option buttons of a question stand in the row for as
// many choices, and go back to it after a question with five: slot 0 and slot
// 1 show questions with the row's count of choices, slot 2 one with five long
// answers, which read whole.
void tst_QuestionDisplay::choiceRows()
{
    QFETCH(int, choices);
    QFETCH(QList<QRect>, boxes);
    QFETCH(QList<QRect>, options);

    const QStringList five = {u"Св. Климент Охридски"_s, u"Електроцентрала"_s, u"Кирил"_s,
                              u"Левски"_s, u"Паисий Хилендарски"_s};
    const QStringList digits = {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s};
    Test test;
    // Question 0 alone has five answers; the other two take the row's count of choices, from the
    // digits and from the same long names.
    test.questions = {makeQuestion(u"Кой?"_s, five, 1),
                      makeQuestion(u"Колко?"_s, digits.first(choices), 1),
                      makeQuestion(u"Кой пак?"_s, five.first(choices), 1)};
    test.settings = switches(u'0', u'0');
    Session session(test, {0.0, 0.0, 0.0, 0.0});

    const auto checkRow = [&](const QList<QRect> &boxes, const QList<QRect> &options) {
        QCOMPARE(session.shownChoices().size(), boxes.size());
        for (int i = 0; i < boxes.size(); ++i) {
            const QRect box = boxes[i];
            const QRect option = options[i];
            QCOMPARE(session.answerBox(i)->geometry(),
                     twipsRect(box.x(), box.y(), box.width(), box.height()));
            QCOMPARE(session.option(i)->geometry(),
                     twipsRect(option.x(), option.y(), option.width(), option.height()));
            // The option's preferred width fits within its given width, so its caption is not cut
            // off.
            QVERIFY(session.option(i)->sizeHint().width() <= session.option(i)->width());
        }
    };
    checkRow(boxes, options);
    session.next();
    checkRow(boxes, options);
    session.next();
    QCOMPARE(session.shownChoices().size(), 5);
    // With five choices all boxes share one width, and each box shows its whole text.
    for (int i = 0; i < 5; ++i) {
        TextBox *box = session.answerBox(i);
        QCOMPARE(box->width(), session.answerBox(0)->width());
        QVERIFY2(showsWhole(*box), qPrintable(box->text()));
        QVERIFY(session.option(i)->sizeHint().width() <= session.option(i)->width());
    }
    // Going back after the five-choice slot must restore the designed row, so the layout is set
    // for each question rather than only widened.
    session.back();
    checkRow(boxes, options);
}

void tst_QuestionDisplay::slotsOfTheTest_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<std::optional<int>>("correctPosition");
    QTest::addColumn<QSize>("picture");

    // QSize(0, 0) is what a null pixmap reports, so none marks a slot without a picture.
    const QSize none(0, 0);
    // Correct positions are zero-based. Question 2's correct text "р" stands at positions 2 and 4
    // counted from one, and the row expects 3, the index of the later one.
    QTest::newRow("slot 0: the correct text at positions 2 and 4")
        << "" << 0 << u"Верният текст е два пъти"_s << QStringList{"п", "р", "с", "р"}
        << std::optional<int>(3) << QSize(120, 80);
    QTest::newRow("a 2-choice question after a 4-choice one, without a picture")
        << "N" << 1 << u"Въпрос с два отговора"_s << QStringList{"да", "не"}
        << std::optional<int>(0) << none;
    // Question 0's answers а б в г in the order 3142 read в а г б, so its correct answer, the
    // fourth as makeQuestion is given it, "г", lands at index 2.
    QTest::newRow("the order 3142")
        << "NN" << 2 << u"Въпрос с картина"_s << QStringList{"в", "а", "г", "б"}
        << std::optional<int>(2) << QSize(225, 137);
    // Next on the last slot, like Back on the first, leaves the slot unchanged.
    QTest::newRow("Next on the last slot stays")
        << "NNN" << 2 << u"Въпрос с картина"_s << QStringList{"в", "а", "г", "б"}
        << std::optional<int>(2) << QSize(225, 137);
    QTest::newRow("Back") << "NNNB" << 1 << u"Въпрос с два отговора"_s << QStringList{"да", "не"}
                          << std::optional<int>(0) << none;
    QTest::newRow("Back on the first slot stays")
        << "B" << 0 << u"Верният текст е два пъти"_s << QStringList{"п", "р", "с", "р"}
        << std::optional<int>(3) << QSize(120, 80);
}

void tst_QuestionDisplay::slotsOfTheTest()
{
    QFETCH(QString, clicks);
    QFETCH(int, slot);
    QFETCH(QString, question);
    QFETCH(QStringList, choices);
    QFETCH(std::optional<int>, correctPosition);
    QFETCH(QSize, picture);

    Session session(displayContent(), DisplayDraws);
    // 'N' presses Next; any other character presses Back.
    for (QChar click : clicks)
        click == u'N' ? session.next() : session.back();

    QCOMPARE(session.slot(), slot);
    QCOMPARE(session.questionBox()->text(), question);
    QCOMPARE(session.shownChoices(), choices);
    // Exactly the first choices.size() options and answer boxes are visible, and the rest up to
    // MaxChoices are hidden.
    for (int i = 0; i < Test::MaxChoices; ++i) {
        QCOMPARE(session.option(i)->isVisible(), i < choices.size());
        QCOMPARE(session.answerBox(i)->isVisible(), i < choices.size());
    }
    QCOMPARE(session.slotRecord(slot).correctPosition, correctPosition);
    QCOMPARE(session.pictureBox()->picture().size(), picture);
    // Moving between slots answers nothing: no option is checked, the strip stays red, and 0 of
    // the 3 slots are counted.
    QCOMPARE(session.checkedOption(), -1);
    QCOMPARE(session.strip(), fromBgr(Colour::Red));
    QCOMPARE(session.counter(), u"Въведени отговори: 0/3"_s);
}

void tst_QuestionDisplay::correctPositionOnlyForShownSlots()
{
    Session session(displayContent(), DisplayDraws);
    // Collects the recorded correct position of each of the three slots.
    const auto positions = [&session] {
        QList<std::optional<int>> positions;
        for (int s = 0; s < 3; ++s)
            positions.append(session.slotRecord(s).correctPosition);
        return positions;
    };
    // A slot gets its correct position only once it is shown: slot 0 at start, slot 1 after one
    // Next, and slot 2 still none.
    QCOMPARE(positions(), (QList<std::optional<int>>{3, std::nullopt, std::nullopt}));
    session.next();
    QCOMPARE(positions(), (QList<std::optional<int>>{3, 0, std::nullopt}));
}

void tst_QuestionDisplay::controlQuestionSharesThePicture()
{
    // N = 4 and Stride 3: slot 0 shows the control question, slot 3 question 0.
    Test test = numbered(3);
    test.questions[0].picture = u":/test/pictures/01.jpg"_s;
    Session session(test, {0.1, 0, 0, 0, 0});
    // Slot 0 records question 3, the control question, and shows question 0's picture at 225 by
    // 137.
    QCOMPARE(session.slotRecord(0).question, 3);
    const QPixmap control = session.pictureBox()->picture();
    QCOMPARE(control.size(), QSize(225, 137));

    session.next();
    // The next slot's question has no picture, and the box is cleared rather than keeping the
    // previous one.
    QVERIFY(session.pictureBox()->picture().isNull());
    session.next();
    session.next();
    QCOMPARE(session.slotRecord(3).question, 0);
    // An equal cache key means the same pixmap data is shown again, not a second load of the file.
    QCOMPARE(session.pictureBox()->picture().cacheKey(), control.cacheKey());
}

// A title that looks like markup is shown as the author wrote it, as wide
// as its plain text, with no bold run and no decoded entity.
void tst_QuestionDisplay::labelsShowTheirTextAsWritten()
{
    const QString title = u"Тест <b>1</b> &amp; още"_s;
    Test test = numbered(3);
    QStringList rows = test.settings.rows();
    // Row 3 of the settings is the title that the title label shows.
    rows[3] = title;
    test.settings = Settings(rows);
    Session session(test, {0.1, 0, 0, 0, 0});

    QLabel *label = session.titleLabel();
    QCOMPARE(label->text(), title);
    QLabel plain(title);
    plain.setFont(label->font());
    plain.setTextFormat(Qt::PlainText);
    // The label must be as wide as a plain-text label in the same font, which it would not be if
    // the markup were rendered.
    QCOMPARE(label->sizeHint().width(), plain.sizeHint().width());
    // Every label in the window is plain text, not only the title.
    for (QLabel *other : session.window.findChildren<QLabel *>())
        QCOMPARE(other->textFormat(), Qt::PlainText);
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(tst_QuestionDisplay)
#include "tst_questiondisplay.moc"
