#include "testwindow.h"

#include "announcer.h"
#include "colours.h"
#include "focusreturn.h"
#include "groupframe.h"
#include "helptext.h"
#include "keepreview.h"
#include "layout.h"
#include "ovalbar.h"
#include "phrase.h"
#include "picturebox.h"
#include "reviewdocument.h"
#include "richtext.h"
#include "textbox.h"
#include "twips.h"
#include "zoomstyle.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Names a control by its place in the layout and puts it there.
template <typename Control> Control *place(Control *control, Place place)
{
    control->setObjectName(objectNameOf(place));
    control->setGeometry(placeOf(place));
    return control;
}

QPushButton *button(QWidget *parent, Place name, const QString &caption, quint32 colour)
{
    auto *control = place(new QPushButton(caption, parent), name);
    setBackColour(control, colour);
    return control;
}

QLabel *label(QWidget *parent, Place name, const QString &caption)
{
    auto *control = place(new QLabel(caption, parent), name);
    // A label shows its text as written: a test's title is the author's text,
    // not markup to interpret.
    control->setTextFormat(Qt::PlainText);
    control->setAutoFillBackground(true);
    setBackColour(control, Colour::LightOrange);
    return control;
}

TextBox *textBox(QWidget *parent, Place name, const QString &text)
{
    auto *control = place(new TextBox(parent), name);
    control->setText(text);
    return control;
}

// One of the question's texts, or rows of them, with the formatting it keeps;
// a plain one as plain text.
void showAuthored(TextBox *box, const Question &question, const QString &text)
{
    const QList<TextRun> runs = RichText::of(question, text);
    if (runs.isEmpty())
        box->setText(text);
    else
        box->setFormattedText(RichText::fragment(runs));
}

// The accessible name of a box that shows one of the question's texts: its
// caption, and after it the text as a screen reader says a formatted one,
// which the box's own text cannot tell ("x sub i j", not "xij").
QString spokenName(const QString &caption, const Question &question, const QString &text)
{
    const QString spoken = RichText::spoken(question, text);
    return spoken == text ? caption : caption + u": "_s + spoken;
}

// A list is drawn as a button is, and its open list as a text box.
void setListColour(QComboBox *list, quint32 colour)
{
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, fromBgr(colour));
    list->setPalette(palette);
}

OvalBar *ovalBar(QWidget *parent, Place name, quint32 first, quint32 second)
{
    return place(new OvalBar(fromBgr(first), fromBgr(second), parent), name);
}

// A control's accessible name and description, changed only when they
// change: every change is an event that a screen reader works through, and a
// screen reader that falls behind skips what the window says.
void setName(QWidget *control, const QString &name)
{
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

void setDescription(QWidget *control, const QString &description)
{
    if (control->accessibleDescription() != description)
        control->setAccessibleDescription(description);
}

} // namespace

TestWindow::TestWindow(const Test &test, const RandomSource &random, PictureBook pictures,
                       QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_run(test, random), m_pictures(std::move(pictures))
{
    createControls();
    startUp();
}

// The controls stand in the order they are made, from the top of the window
// down and from left to right, which is also the order that decides which of
// two overlapping ones is drawn on top, and the order in which Tab visits
// those that take the focus: the order the learner reads them in.
void TestWindow::createControls()
{
    setWindowTitle(tr("%1 - Izpit: a test with one right answer").arg(webAddress()));
    setFont(windowFont());
    // The review disables the option buttons and Grade on red, green and blue
    // backgrounds, where the usual grey of a disabled caption can hardly be read.
    QPalette captions = palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
        captions.setColor(QPalette::Disabled, role, fromBgr(Colour::DisabledCaption));
    setPalette(captions);
    createMenu();

    // A window zoomed larger than the screen scrolls, from its top left:
    // the question and the answers first.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_scrollArea);
    auto *client = new QWidget;
    client->setObjectName(u"client"_s);
    client->setAutoFillBackground(true);
    setBackColour(client, Colour::LightBlue);
    client->setFixedSize(clientSize());
    m_scrollArea->setWidget(client);
    createMoves(client);
    createQuestion(client);
    createProgress(client);
    createScore(client);
    createHelp(client);
    m_announcer = new Announcer(client);
    m_announcer->setObjectName(u"announcer"_s);
    connectActions();

    m_style = new ZoomStyle(style()->name());
    m_style->setParent(this);
    styleControls();

    createKeys();
    createZoomKeys();
    followFocus();
    m_designedSize = QSize(client->width(), client->height() + menuBar()->sizeHint().height());
    setFixedSize(m_designedSize);
}

// Where the learner is: the control in focus, which a window larger than the
// screen scrolls to, and which a dialog gives the focus back to.
void TestWindow::followFocus()
{
    FocusReturn::keepPlace(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (now && m_scrollArea->widget()->isAncestorOf(now))
            m_scrollArea->ensureWidgetVisible(now, 0, 0);
        // The learner has moved on from where the window started.
        if (old)
            setDescription(this, {});
    });
}

// The buttons and picture boxes mark the keyboard focus so that it shows on
// their colours; the text boxes show it by their cursor. Away from the
// designed size the scroll bars and their text boxes take the style too, for
// its sizes: the scroll bars first, as their text boxes lay them out.
void TestWindow::styleControls()
{
    QWidget *client = m_scrollArea->widget();
    QList<QWidget *> controls;
    for (QWidget *control : client->findChildren<QAbstractButton *>())
        controls.append(control);
    for (QWidget *control : client->findChildren<PictureBox *>())
        controls.append(control);
    if (m_zoom != Zoom()) {
        for (QWidget *control : client->findChildren<QScrollBar *>())
            controls.append(control);
        for (QWidget *control : client->findChildren<TextBox *>())
            controls.append(control);
    }
    for (QWidget *control : controls)
        control->setStyle(m_style);
}

void TestWindow::createMenu()
{
    m_exitAction = menuBar()->addAction(tr("Exit"), this, &TestWindow::exitProgram);
    m_exitAction->setObjectName(u"izhod"_s);
    m_authorAction = menuBar()->addAction(tr("Author"), this, &TestWindow::showAuthor);
    m_authorAction->setObjectName(u"autor"_s);
}

// The top row: the test's Next and Back, the review's own (hidden until a
// review that has them), and the title between them.
void TestWindow::createMoves(QWidget *client)
{
    m_nextButton = button(client, Place::NextButton, tr("Next"), Colour::Orange);
    m_reviewNextButton = button(client, Place::ReviewNextButton, tr("Next"), Colour::Blue);
    m_reviewNextButton->hide();
    m_titleLabel = label(client, Place::TitleLabel, tr("Title of the test"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_backButton = button(client, Place::BackButton, tr("Back"), Colour::DarkOrange);
    m_reviewBackButton = button(client, Place::ReviewBackButton, tr("Back"), Colour::Blue);
    m_reviewBackButton->hide();
}

// The question, its answer boxes, the typed line with its key box, and under
// them the option buttons, tick boxes and lists that answer, all hidden until
// a question shows them.
void TestWindow::createQuestion(QWidget *client)
{
    m_questionBox =
        textBox(client, Place::QuestionBox, tr("Text of the question asked") + u"\r\n"_s);
    m_questionBox->setAccessibleName(tr("Question"));
    for (int i = 0; i < Test::MaxChoices; ++i) {
        m_answerBoxes[i] = textBox(client, answerBox(i), tr("Answer %1").arg(i + 1));
        m_answerBoxes[i]->setAccessibleName(tr("Answer %1").arg(QChar(u'A' + i)));
        m_answerBoxes[i]->hide();
    }
    m_typedLine = place(new QLineEdit(client), Place::TypedLine);
    m_typedLine->setAccessibleName(tr("Your answer"));
    m_typedLine->hide();
    m_keyBox = textBox(client, Place::KeyBox, QString());
    m_keyBox->setAccessibleName(tr("What to write"));
    m_keyBox->hide();

    m_optionFrame = place(new GroupFrame(client), Place::OptionFrame);
    m_optionFrame->setAccessibleName(tr("Answers"));
    m_optionFrame->setAutoFillBackground(true);
    setBackColour(m_optionFrame, Colour::Blue);
    m_optionGroup = new QButtonGroup(this);
    m_tickGroup = new QButtonGroup(this);
    m_tickGroup->setExclusive(false);
    for (int i = 0; i < Test::MaxChoices; ++i) {
        const QString caption = optionCaption(i);
        m_optionButtons[i] = place(new QRadioButton(caption, m_optionFrame), optionButton(i));
        m_tickBoxes[i] = place(new QCheckBox(caption, m_optionFrame), tickBox(i));
        for (QAbstractButton *button :
             {(QAbstractButton *)m_optionButtons[i], (QAbstractButton *)m_tickBoxes[i]}) {
            // The review's sign beside the caption is told in words.
            button->setAccessibleName(caption);
            button->setAutoFillBackground(true);
            setBackColour(button, Colour::Green);
            button->hide();
        }
        m_optionGroup->addButton(m_optionButtons[i], i);
        m_tickGroup->addButton(m_tickBoxes[i], i);
    }
    for (int i = 0; i < Test::MaxChoices; ++i) {
        m_pairBoxes[i] = place(new QComboBox(m_optionFrame), pairBox(i));
        m_pairBoxes[i]->setAccessibleName(tr("Match for %1").arg(QChar(u'A' + i)));
        setListColour(m_pairBoxes[i], Colour::Green);
        m_pairBoxes[i]->hide();
    }
}

// The status strip, the phrase line and the two bars.
void TestWindow::createProgress(QWidget *client)
{
    m_stripCaption = label(client, Place::StripCaption, tr("Answer given: "));
    m_statusStrip = place(new PictureBox(client), Place::StatusStrip);
    m_statusStrip->setAccessibleRole(QAccessible::StatusBar);
    m_phraseLine =
        textBox(client, Place::PhraseLine,
                tr("When an answer is chosen, the whole phrase is shown here.") + u"\r\n"_s);
    m_phraseLine->setAccessibleName(tr("Phrase"));
    m_positionBar = ovalBar(client, Place::PositionBar, Colour::Green, Colour::Cyan);
    m_answeredBar = ovalBar(client, Place::AnsweredBar, Colour::Orange, Colour::Yellow);
}

// Grade, the answered counter, the consistency verdict (hidden until
// grading) and the score.
void TestWindow::createScore(QWidget *client)
{
    m_gradeButton = button(client, Place::GradeButton, tr("Grade"), Colour::Blue);
    m_counterLabel = label(client, Place::CounterLabel, tr("Answers given: "));
    m_verdictLabel = label(client, Place::VerdictLabel, tr("Toto: "));
    m_verdictLabel->hide();
    m_scoreLabel = label(client, Place::ScoreLabel, tr("Score: "));
}

// The question's picture, and the help box that the review fills with
// explanations.
void TestWindow::createHelp(QWidget *client)
{
    m_pictureBox = place(new PictureBox(client), Place::PictureBox);
    setBackColour(m_pictureBox, Colour::LightBlue);
    m_helpBox = textBox(client, Place::HelpBox, helpBoxText());
    m_helpBox->setAccessibleName(tr("Help and explanations"));
}

void TestWindow::connectActions()
{
    connect(m_nextButton, &QPushButton::clicked, this, &TestWindow::next);
    connect(m_backButton, &QPushButton::clicked, this, &TestWindow::back);
    connect(m_gradeButton, &QPushButton::clicked, this, &TestWindow::grade);
    connect(m_reviewNextButton, &QPushButton::clicked, this, &TestWindow::reviewNext);
    connect(m_reviewBackButton, &QPushButton::clicked, this, &TestWindow::reviewBack);
    connect(m_optionGroup, &QButtonGroup::idToggled, this, [this](int option, bool checked) {
        // Setting a button off records nothing.
        if (checked)
            recordChoice(option);
    });
    // A click on the option already chosen changes nothing, and is still told.
    connect(m_optionGroup, &QButtonGroup::idClicked, this, &TestWindow::announceChoice);
    connect(m_tickGroup, &QButtonGroup::idToggled, this, &TestWindow::recordTick);
    connect(m_tickGroup, &QButtonGroup::idClicked, this, &TestWindow::announceTick);
    // Only what the learner types or picks: a recorded answer shown again
    // signals neither.
    connect(m_typedLine, &QLineEdit::textEdited, this, &TestWindow::recordTyped);
    for (int i = 0; i < Test::MaxChoices; ++i) {
        connect(m_pairBoxes[i], &QComboBox::activated, this,
                [this, i](int index) { recordPairing(i, index); });
    }
}

// Each key belongs to the button it presses, and Qt leaves out the shortcut of
// a hidden or disabled button: a key acts exactly when a click could, so there
// is no choosing after grading and no moving while Next and Back are hidden.
// The keys act wherever the focus is, the read-only text boxes included.
void TestWindow::createKeys()
{
    for (int i = 0; i < Test::MaxChoices; ++i) {
        // Every keyboard layout types the digits; the letters need a Latin
        // one, and count in either case.
        const auto letter = Qt::Key(Qt::Key_A + i);
        auto *choose = new QShortcut(m_optionButtons[i]);
        choose->setKeys({QKeySequence(Qt::Key(Qt::Key_1 + i)), QKeySequence(letter),
                         QKeySequence(Qt::ShiftModifier | letter)});
        connect(choose, &QShortcut::activated, m_optionButtons[i],
                [this, option = m_optionButtons[i]] {
                    // The choice takes the focus as under a click. A screen
                    // reader then reads out the option, chosen, with its
                    // answer, and is told nothing more; an option already in
                    // focus is told of only by the announcer.
                    if (option->hasFocus())
                        return option->click();
                    m_choiceTold = true;
                    option->click();
                    m_choiceTold = false;
                    option->setFocus(Qt::ShortcutFocusReason);
                });
        // The same keys tick a tick box, and go to a list, which the arrow
        // keys then choose in.
        auto *tick = new QShortcut(m_tickBoxes[i]);
        tick->setKeys(choose->keys());
        connect(tick, &QShortcut::activated, m_tickBoxes[i], [box = m_tickBoxes[i]] {
            box->setFocus(Qt::ShortcutFocusReason);
            box->click();
        });
        auto *pick = new QShortcut(m_pairBoxes[i]);
        pick->setKeys(choose->keys());
        connect(pick, &QShortcut::activated, m_pairBoxes[i],
                [list = m_pairBoxes[i]] { list->setFocus(Qt::ShortcutFocusReason); });
    }
    const std::pair<QPushButton *, Qt::Key> moves[] = {{m_nextButton, Qt::Key_PageDown},
                                                       {m_backButton, Qt::Key_PageUp},
                                                       {m_reviewNextButton, Qt::Key_PageDown},
                                                       {m_reviewBackButton, Qt::Key_PageUp}};
    for (const auto &[button, key] : moves) {
        auto *move = new QShortcut(QKeySequence(key), button);
        connect(move, &QShortcut::activated, button, &QAbstractButton::click);
    }
    // Outside a dialog a push button ignores Enter and Return. Grade has no
    // key of its own: like any button it takes Enter only when focused.
    for (QPushButton *button :
         {m_nextButton, m_backButton, m_gradeButton, m_reviewNextButton, m_reviewBackButton}) {
        auto *press = new QShortcut(button);
        press->setKeys({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        press->setContext(Qt::WidgetShortcut);
        connect(press, &QShortcut::activated, button, &QAbstractButton::click);
    }
    // The review is kept once there is one, by the keys the help names
    // whatever the desktop's own keys for saving and printing.
    m_saveKey = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_S), this, this,
                              &TestWindow::saveReview);
    m_printKey = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_P), this, this,
                               &TestWindow::printReview);
    m_saveKey->setEnabled(false);
    m_printKey->setEnabled(false);
}

// Ctrl+Plus (or Ctrl+=, for the keyboards that need Shift for the plus),
// Ctrl+Minus and Ctrl+0, wherever the focus is.
void TestWindow::createZoomKeys()
{
    auto *larger = new QShortcut(this);
    larger->setKeys(QKeySequence::keyBindings(QKeySequence::ZoomIn) +
                    QList{QKeySequence(Qt::ControlModifier | Qt::Key_Equal)});
    connect(larger, &QShortcut::activated, this, [this] { zoomTo(m_zoom.larger()); });
    auto *smaller = new QShortcut(this);
    smaller->setKeys(QKeySequence::ZoomOut);
    connect(smaller, &QShortcut::activated, this,
            [this] { zoomTo(m_zoom.smaller(m_designedSize, freeArea())); });
    auto *designed = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_0), this);
    connect(designed, &QShortcut::activated, this,
            [this] { zoomTo(Zoom::toFit(m_designedSize, freeArea())); });
}

// A zoom step by the keys, told to a screen reader, which would hear
// nothing of it.
void TestWindow::zoomTo(Zoom zoom)
{
    setZoom(zoom);
    announce(tr("Zoom %1 %").arg(m_zoom.percent()));
}

// Runs once, before the window is first shown; the run has drawn its orders.
void TestWindow::startUp()
{
    m_titleLabel->setText(m_run.settings().testTitle());
    setStrip(Colour::Red, tr("No answer"));
    m_phraseLine->setVisible(m_run.settings().phraseMode());
    m_run.enterFirstSlot();
    showSlot();
    // A screen reader names the window first, with its description, and then
    // the focus; so the first question is said before the help in focus.
    setAccessibleDescription(slotSentence());

    m_helpBox->setFocus();
    const Zoom fitting = Zoom::toFit(m_designedSize, freeArea());
    if (fitting == m_zoom)
        centreOnScreen();
    else
        setZoom(fitting);
}

void TestWindow::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    m_style->setFactor(m_zoom.factor());
    styleControls();
    setFont(m_zoom.scaled(windowFont()));
    placeControls();
    drawBars();
    showQuestionPicture();
    zoomDialogs();
    centreOnScreen();
}

// Every control at its place for the current question at the zoom, and the
// window as large as the client area, as far as the screen has room; past
// that the client area scrolls. A window grown for a question's answers
// stays on the screen.
void TestWindow::placeControls()
{
    const AnswerLayout layout = answerLayout();
    for (int i = 0; i < int(Place::Count); ++i) {
        if (auto *control = findChild<QWidget *>(objectNameOf(Place(i))))
            control->setGeometry(layout.placeOf(Place(i)));
    }
    QWidget *client = m_scrollArea->widget();
    if (client->size() == layout.clientSize())
        return;
    client->setFixedSize(layout.clientSize());
    // The bars' parts stand where the bars stood.
    drawBars();
    const QSize whole(client->width(), client->height() + menuBar()->sizeHint().height());
    setFixedSize(whole.boundedTo(freeArea()));
    const QRect free = screen()->availableGeometry();
    if (const int below = frameGeometry().bottom() - free.bottom(); isVisible() && below > 0)
        move(x(), std::max(free.top(), y() - below));
}

// The answers of the current question side by side, or stacked when they
// do not show whole side by side; measured as the window draws them.
AnswerLayout TestWindow::answerLayout() const
{
    const Question &question = m_run.shownQuestion();
    QStringList answers;
    for (int i = 0; !question.isTyped() && i < m_run.shownArrangedCount(); ++i)
        answers.append(m_run.shownArranged(i));
    return AnswerLayout(questionBoxText(), answers, m_zoom, font(),
                        m_zoom == Zoom() ? nullptr : m_style);
}

// The message boxes and dialogs over the window follow its zoom: they are
// set in the program's font, which grows and shrinks with the window's.
void TestWindow::zoomDialogs()
{
    static const QFont designed = QApplication::font();
    QApplication::setFont(m_zoom.scaled(designed));
}

void TestWindow::centreOnScreen()
{
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));
}

// The room the screen leaves for the window: its free area, less the frame
// the desktop puts around the window; before the window is shown, less a
// title bar as tall as the style draws one.
QSize TestWindow::freeArea() const
{
    const QSize frame = isVisible() ? frameGeometry().size() - size()
                                    : QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return screen()->availableGeometry().size() - frame;
}

void TestWindow::next()
{
    m_run.moveSlot(+1);
    showSlot();
    announce(slotSentence());
}

void TestWindow::back()
{
    m_run.moveSlot(-1);
    showSlot();
    announce(slotSentence());
}

// The option button `option` has been selected, by the learner or by a display
// putting a recorded choice back (selectRecordedChoice).
void TestWindow::recordChoice(int option)
{
    if (m_run.recordChoice(option))
        updateProgress();
    setStrip(Colour::Green, tr("Answered"));
    showPhrase();
}

void TestWindow::recordTick(int option, bool ticked)
{
    m_run.recordTick(option, ticked);
    showAnswerChange();
}

void TestWindow::recordTyped(const QString &text)
{
    m_run.recordTyped(text);
    showAnswerChange();
}

// Index 0 of a list is the empty pick: no match yet.
void TestWindow::recordPairing(int position, int index)
{
    const std::optional<int> choice = index > 0 ? std::optional<int>(index - 1) : std::nullopt;
    m_run.recordPairing(position, choice);
    showAnswerChange();
    announcePairing(position, choice);
}

// An answer that can be taken back as well as given: the counter, the bars,
// the strip and the phrase line follow it.
void TestWindow::showAnswerChange()
{
    updateProgress();
    if (m_run.slotAt(m_run.currentSlot()).verdict == Verdict::None) {
        setStrip(Colour::Red, tr("No answer"));
        return;
    }
    setStrip(Colour::Green, tr("Answered"));
    showPhrase();
}

// Locks the answers, writes the score and the consistency verdict, and shows
// slot 0 in review. Only the review-navigation switch at 1 shows the review's
// own Next and Back. Grading with questions left unanswered waits for the
// learner's yes, since it cannot be undone.
void TestWindow::grade()
{
    const int unanswered = m_run.questionCount() - m_run.answeredCount();
    if (unanswered > 0 &&
        !m_confirmation(this, tr("%n question(s) have no answer. Grade?", nullptr, unanswered)))
        return;
    m_run.grade();
    m_scoreLabel->setText(scoreCaption());
    showConsistencyVerdict(m_run.consistency());
    // The score can be read again with the keyboard, and it names the keys
    // that keep the review. The focus goes to it before the controls it might
    // be on go, and it says the score, the keys and where the review starts.
    // Grading changes more controls at once than a screen reader keeps up
    // with: it then skips the announcements, but never the new focus.
    m_scoreLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_scoreLabel->setFocusPolicy(Qt::StrongFocus);
    m_scoreLabel->setAccessibleName(scoreSentence() + u' ' + slotSentence());
    m_scoreLabel->setFocus(Qt::OtherFocusReason);
    m_scoreLabel->installEventFilter(this);
    const bool navigation = m_run.settings().reviewNavigation();
    m_gradeButton->setEnabled(false);
    m_nextButton->hide();
    m_backButton->hide();
    m_reviewNextButton->setVisible(navigation);
    m_reviewBackButton->setVisible(navigation);
    for (QAbstractButton *option : std::initializer_list<QAbstractButton *>{
             m_optionButtons[0], m_optionButtons[1], m_optionButtons[2], m_optionButtons[3],
             m_optionButtons[4], m_tickBoxes[0], m_tickBoxes[1], m_tickBoxes[2], m_tickBoxes[3],
             m_tickBoxes[4]}) {
        option->setEnabled(false);
        setBackColour(option, Colour::LightBlue);
    }
    for (QComboBox *list : m_pairBoxes)
        list->setEnabled(false);
    // The typed answer stays to be read, and to be copied.
    m_typedLine->setReadOnly(true);
    showReviewSlot();
    m_saveKey->setEnabled(true);
    m_printKey->setEnabled(true);
    emit graded();
}

void TestWindow::reviewNext()
{
    m_run.moveSlot(+1);
    showReviewSlot();
    announce(slotSentence());
}

void TestWindow::reviewBack()
{
    m_run.moveSlot(-1);
    showReviewSlot();
    announce(slotSentence());
}

// Everything the program holds dies with the window, so ending needs nothing
// but leaving the event loop; input still queued then meets a whole window.
void TestWindow::exitProgram()
{
    if (mayEnd())
        QCoreApplication::exit(0);
}

// Ending throws the recorded answers away: before grading, once there is an
// answer, only when the learner says so.
bool TestWindow::mayEnd()
{
    if (isGraded() || m_run.answeredCount() == 0)
        return true;
    return m_confirmation(this, tr("The answers will be lost. Exit?"));
}

// The author line covers the help box until the next key or move, so that the
// help and its keys stay to be found.
void TestWindow::showAuthor()
{
    const QString line = tr("For more information visit %1.").arg(webAddress());
    m_authorShown = true;
    m_helpBox->setText(line);
    // Said once the menu has handed the focus back, which a screen reader
    // tells first.
    const auto say = [this, line] { announce(line); };
    QMetaObject::invokeMethod(this, say, Qt::QueuedConnection);
    qApp->installEventFilter(this);
}

void TestWindow::restoreHelp()
{
    if (!std::exchange(m_authorShown, false))
        return;
    qApp->removeEventFilter(this);
    showAuthored(m_helpBox, m_run.shownQuestion(), helpBoxText());
}

// Watches the keys while the author line is shown, and the score's focus
// after grading: once the focus has left it, the score says the score and
// the keys alone. Then the score no longer has the focus, whose screen
// reader would say the change.
bool TestWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        restoreHelp();
    if (watched == m_scoreLabel && event->type() == QEvent::FocusOut) {
        m_scoreLabel->removeEventFilter(this);
        m_scoreLabel->setAccessibleName(scoreSentence());
    }
    return QMainWindow::eventFilter(watched, event);
}

void TestWindow::saveReview()
{
    const std::optional<QString> saved = KeepReview::save(
        this, ReviewDocument(m_run, m_pictures, m_learner, font()), m_run.gradedAt().date());
    if (saved)
        announce(tr("Saved: %1").arg(QDir::toNativeSeparators(*saved)));
}

void TestWindow::printReview()
{
    KeepReview::print(this, ReviewDocument(m_run, m_pictures, m_learner, font()));
}

// The window has no close button; a close request from the desktop (Alt+F4)
// ends the program as the Exit command does.
void TestWindow::closeEvent(QCloseEvent *event)
{
    if (!mayEnd())
        return event->ignore();
    QCoreApplication::exit(0);
    event->accept();
}

void TestWindow::showSlot()
{
    restoreHelp();
    updateProgress();
    showAuthored(m_questionBox, m_run.shownQuestion(), questionBoxText());
    m_questionBox->setAccessibleName(
        spokenName(tr("Question"), m_run.shownQuestion(), questionBoxText()));
    showAnswers();
    for (int i = 0; i < Test::MaxChoices; ++i)
        deselect(i);
    checkRecordedAnswer();
    if (m_run.slotAt(m_run.currentSlot()).verdict != Verdict::None) {
        setStrip(Colour::Green, tr("Answered"));
        showPhrase();
    } else {
        setStrip(Colour::Red, tr("No answer"));
    }
    showQuestionPicture();
}

void TestWindow::showReviewSlot()
{
    const Slot &slot = m_run.slotAt(m_run.currentSlot());
    restoreHelp();
    updateProgress();
    showAuthored(m_questionBox, m_run.shownQuestion(), questionBoxText());
    m_questionBox->setAccessibleName(
        spokenName(tr("Question"), m_run.shownQuestion(), questionBoxText()));
    for (int i = 0; i < Test::MaxChoices; ++i) {
        deselect(i);
        setBackColour(m_optionButtons[i], Colour::LightBlue);
        setBackColour(m_tickBoxes[i], Colour::LightBlue);
        for (QAbstractButton *button :
             {(QAbstractButton *)m_optionButtons[i], (QAbstractButton *)m_tickBoxes[i]}) {
            button->setText(optionCaption(i));
            button->setToolTip({});
        }
    }
    showAnswers();
    m_phraseLine->setText({});
    checkRecordedAnswer();
    if (slot.verdict != Verdict::None)
        showPhrase();
    showReviewMarks();
    switch (slot.verdict) {
    case Verdict::Right:
        setStrip(Colour::Green, tr("Right"));
        break;
    case Verdict::Wrong:
        setStrip(Colour::Red, tr("Wrong"));
        break;
    case Verdict::None:
        setStrip(Colour::Red, tr("No answer given"));
        break;
    }
    showQuestionPicture();
    showAuthored(m_helpBox, m_run.shownQuestion(), helpBoxText());
}

// The question, and under it how a question of several right choices or a
// matching question is answered and scored.
QString TestWindow::questionBoxText() const
{
    const Question &question = m_run.shownQuestion();
    const QString instruction = TestRun::instruction(question.kind);
    return instruction.isEmpty() ? question.text : question.text + u"\r\n"_s + instruction;
}

// The answer boxes, the typed line and what stands under them, as the current
// question's kind shows its answers; what it does not show is hidden, and a
// focus on it goes where the question is answered.
void TestWindow::showAnswers()
{
    const Question &question = m_run.shownQuestion();
    const int count = question.isTyped() ? 0 : m_run.shownArrangedCount();
    const bool typed = question.isTyped();
    placeControls();
    // What shows is shown first, so that a focus on what no longer shows can
    // go to it.
    QList<std::pair<QWidget *, bool>> controls;
    for (int i = 0; i < Test::MaxChoices; ++i) {
        const bool shown = i < count;
        controls += {{m_answerBoxes[i], shown},
                     {m_optionButtons[i], shown && question.kind == Question::Kind::OneChoice},
                     {m_tickBoxes[i], shown && question.kind == Question::Kind::SeveralChoices},
                     {m_pairBoxes[i], shown && question.kind == Question::Kind::Matching}};
    }
    controls += {{m_typedLine, typed}, {m_keyBox, typed}};
    for (const auto &[control, shown] : controls) {
        if (shown)
            control->show();
    }
    for (const auto &[control, shown] : controls) {
        if (!shown) {
            keepFocusFrom({control}, answerFocus());
            control->hide();
        }
    }
    if (typed)
        showTypedLine();
    else if (question.kind == Question::Kind::Matching)
        showPairs();
    else
        showChoices();
}

// Where the focus goes from a control the question no longer shows: to the
// typed line of a typed answer, else to the question.
QWidget *TestWindow::answerFocus() const
{
    return m_run.shownQuestion().isTyped() ? static_cast<QWidget *>(m_typedLine)
                                           : static_cast<QWidget *>(m_questionBox);
}

// The answer boxes and their option buttons or tick boxes show the current
// question's choices in their drawn order.
void TestWindow::showChoices()
{
    const Question &question = m_run.shownQuestion();
    for (int i = 0; i < m_run.shownChoiceCount(); ++i) {
        showAuthored(m_answerBoxes[i], question, m_run.shownChoice(i));
        setName(m_answerBoxes[i], spokenName(optionCaption(i), question, m_run.shownChoice(i)));
        // Moving to an option reads its letter and then its answer.
        const QString spoken = RichText::spoken(question, m_run.shownChoice(i));
        setDescription(m_optionButtons[i], spoken);
        setDescription(m_tickBoxes[i], spoken);
    }
}

// A number is typed with a sign, digits, a decimal comma or point, blanks
// between groups of digits and an exponent; the line takes no other
// character.
void TestWindow::showTypedLine()
{
    const bool number = m_run.shownQuestion().kind == Question::Kind::Numerical;
    static const QRegularExpression typedNumber(
        u"[+\\-\u2212]?[0-9 .,\u00A0\u2009]*([eE][+\\-]?[0-9]*)?"_s);
    if (number && !m_typedLine->validator())
        m_typedLine->setValidator(new QRegularExpressionValidator(typedNumber, m_typedLine));
    else if (!number && m_typedLine->validator())
        m_typedLine->setValidator(nullptr);
    m_typedLine->setReadOnly(isGraded());
    m_typedLine->setAccessibleName(number ? tr("Your answer, a number") : tr("Your answer"));
    m_typedLine->setPalette(palette());
    m_keyBox->setText(keyBoxText());
    m_typedLine->setAccessibleDescription(keyBoxText());
}

// While answering, what to write; in the review, what was right.
QString TestWindow::keyBoxText() const
{
    const Question &question = m_run.shownQuestion();
    const bool number = question.kind == Question::Kind::Numerical;
    if (!isGraded())
        return number ? tr("Type a number on the line above, with a decimal comma or point: "
                           "3,14 or 3.14.")
                      : tr("Type your answer on the line above.");
    const QStringList right =
        number ? question.numerical.rightAnswers() : question.shortAnswer.rightAnswers();
    return tr("Right answers: %1").arg(right.join(u"; "_s));
}

// The answer boxes show the prompts in their drawn order, and the list under
// each the matches in the author's order, after an empty pick.
void TestWindow::showPairs()
{
    const Question &question = m_run.shownQuestion();
    for (int i = 0; i < m_run.shownArrangedCount(); ++i) {
        showAuthored(m_answerBoxes[i], question, m_run.shownArranged(i));
        m_answerBoxes[i]->setAccessibleName(tr("Item %1").arg(QChar(u'A' + i)));
        QComboBox *list = m_pairBoxes[i];
        const QSignalBlocker quiet(list);
        list->clear();
        list->addItem(tr("(choose)"));
        list->addItems(question.choices);
        list->setAccessibleDescription(m_run.shownArranged(i));
    }
}

// Shows the slot's recorded answer in its controls, quietly: showing the
// answer records nothing.
void TestWindow::checkRecordedAnswer()
{
    const Slot &slot = m_run.slotAt(m_run.currentSlot());
    switch (m_run.shownQuestion().kind) {
    case Question::Kind::OneChoice:
        if (slot.chosenOption) {
            const QSignalBlocker quiet(m_optionGroup);
            m_optionButtons[*slot.chosenOption]->setChecked(true);
        }
        break;
    case Question::Kind::SeveralChoices: {
        const QSignalBlocker quiet(m_tickGroup);
        for (int i = 0; i < Test::MaxChoices; ++i)
            m_tickBoxes[i]->setChecked(slot.tickedOptions.contains(i));
        break;
    }
    case Question::Kind::ShortAnswer:
    case Question::Kind::Numerical:
        if (m_typedLine->text() != slot.typed)
            m_typedLine->setText(slot.typed);
        break;
    case Question::Kind::Matching:
        for (qsizetype p = 0; p < slot.pairings.size(); ++p) {
            const QSignalBlocker quiet(m_pairBoxes[p]);
            m_pairBoxes[p]->setCurrentIndex(slot.pairings[p] ? *slot.pairings[p] + 1 : 0);
        }
        break;
    }
}

// The picture, and what it shows in the author's words for a screen reader.
void TestWindow::showQuestionPicture()
{
    const Question &question = m_run.shownQuestion();
    const QPixmap picture = m_pictures.picture(question.picture);
    m_pictureBox->setPicture(m_zoom.scaled(picture, m_pictureBox->devicePixelRatioF()));
    if (picture.isNull())
        setName(m_pictureBox, tr("The question has no drawing"));
    else if (question.pictureDescription.isEmpty())
        setName(m_pictureBox, tr("Drawing for the question"));
    else
        setName(m_pictureBox, question.pictureDescription);
}

void TestWindow::updateProgress()
{
    m_phraseLine->setText({});
    drawBars();
    const int N = m_run.questionCount();
    const int A = m_run.answeredCount();
    m_counterLabel->setText(tr("Answers given: %1/%2").arg(A).arg(N));
    setName(m_positionBar, tr("Question %1 of %2").arg(m_run.currentSlot() + 1).arg(N));
    setName(m_answeredBar, tr("Answered: %1 of %2").arg(A).arg(N));
}

// Both bars run from the left edge of Next to E, 50 twips short of the right
// edge of Back. A first part is E * n / N + 50 long. The 50 twips grow and
// shrink with the zoom, as Next and Back do.
void TestWindow::drawBars()
{
    const float margin = 50 * float(m_zoom.factor());
    const float E = leftOf(m_backButton) + widthOf(m_backButton) - margin;
    const int N = m_run.questionCount();
    for (OvalBar *bar : {m_positionBar, m_answeredBar})
        bar->setStart(leftOf(m_nextButton));
    m_positionBar->setParts(E * m_run.currentSlot() / N + margin, E);
    // One answered slot draws the same bar as none.
    const int A = m_run.answeredCount();
    m_answeredBar->setParts(E * (A >= 1 ? A - 1 : A) / N + margin, E);
}

void TestWindow::showPhrase()
{
    if (!m_run.settings().phraseMode())
        return;
    const std::optional<QString> answer = m_run.phraseAnswer();
    m_phraseLine->setText(answer ? composePhrase(m_run.shownQuestion().text, *answer) : QString());
}

void TestWindow::showConsistencyVerdict(TestRun::Consistency consistency)
{
    m_verdictLabel->setText(TestRun::consistencyCaption(consistency));
    m_verdictLabel->setVisible(m_run.settings().showsConsistencyVerdict());
}

// An exclusive group keeps one button checked; it lets go only while it is
// not exclusive.
void TestWindow::deselect(int option)
{
    m_optionGroup->setExclusive(false);
    m_optionButtons[option]->setChecked(false);
    m_optionGroup->setExclusive(true);
}

// The status strip's colour, and what it means in words for a screen reader.
void TestWindow::setStrip(quint32 colour, const QString &meaning)
{
    setBackColour(m_statusStrip, colour);
    setName(m_statusStrip, meaning);
}

// An option's or a tick box's colour in the review, its sign beside its
// caption, which holds in black and white, and what both mean in words: after
// the option's answer for a screen reader, and in its tool tip.
void TestWindow::markOption(QAbstractButton *button, int option, TestRun::Mark mark)
{
    const bool right = mark != TestRun::Mark::ChosenWrong;
    setBackColour(button, right ? Colour::Green : Colour::Red);
    button->setText(optionCaption(option) + u' ' + TestRun::markSign(mark));
    const QString meaning = right ? tr("right answer") : tr("wrong answer");
    button->setToolTip(meaning);
    button->setAccessibleDescription(m_run.shownChoice(option) + u" – "_s + meaning);
}

// The review's marks: the option buttons or tick boxes in the colours of the
// marks, and every answer box saying in its name what the colours show and
// whether its answer was chosen; a typed answer and a matching question's
// pairs as they show theirs.
void TestWindow::showReviewMarks()
{
    switch (m_run.shownQuestion().kind) {
    case Question::Kind::ShortAnswer:
    case Question::Kind::Numerical:
        return showTypedReview();
    case Question::Kind::Matching:
        return showPairsReview();
    case Question::Kind::OneChoice:
    case Question::Kind::SeveralChoices:
        break;
    }
    const bool several = m_run.shownQuestion().kind == Question::Kind::SeveralChoices;
    for (int i = 0; i < m_run.shownChoiceCount(); ++i) {
        const TestRun::Mark mark = m_run.mark(m_run.currentSlot(), i);
        if (mark != TestRun::Mark::None)
            markOption(several ? static_cast<QAbstractButton *>(m_tickBoxes[i])
                               : m_optionButtons[i],
                       i, mark);
        setName(m_answerBoxes[i], reviewAnswerName(i, mark));
    }
}

// The typed line green when its answer is right, red when wrong, and the key
// box saying what was right.
void TestWindow::showTypedReview()
{
    const Verdict verdict = m_run.slotAt(m_run.currentSlot()).verdict;
    if (verdict != Verdict::None)
        setBackColour(m_typedLine, verdict == Verdict::Right ? Colour::Green : Colour::Red);
    const TestRun::Mark mark = verdict == Verdict::None    ? TestRun::Mark::None
                               : verdict == Verdict::Right ? TestRun::Mark::ChosenRight
                                                           : TestRun::Mark::ChosenWrong;
    m_typedLine->setAccessibleDescription(mark == TestRun::Mark::None
                                              ? keyBoxText()
                                              : TestRun::markText(mark) + u". "_s + keyBoxText());
}

// Each list green when its match is right, red when wrong; under an item not
// matched right, its right match, once the question has an answer.
void TestWindow::showPairsReview()
{
    const Question &question = m_run.shownQuestion();
    const Slot &slot = m_run.slotAt(m_run.currentSlot());
    const QList<int> &order = m_run.answerOrder(slot.question);
    for (int i = 0; i < m_run.shownArrangedCount(); ++i) {
        const TestRun::Mark mark = m_run.mark(m_run.currentSlot(), i);
        const QString right = question.choices.value(question.pairs.value(order.value(i)));
        QString item = m_run.shownArranged(i);
        if (slot.verdict != Verdict::None && mark != TestRun::Mark::ChosenRight)
            item += u"\r\n"_s + tr("→ %1").arg(right);
        showAuthored(m_answerBoxes[i], question, item);
        if (mark != TestRun::Mark::None)
            setListColour(m_pairBoxes[i],
                          mark == TestRun::Mark::ChosenRight ? Colour::Green : Colour::Red);
        m_answerBoxes[i]->setAccessibleName(
            mark == TestRun::Mark::None
                ? tr("Item %1: no match chosen").arg(QChar(u'A' + i))
                : tr("Item %1: %2").arg(QChar(u'A' + i), TestRun::markText(mark)));
        m_pairBoxes[i]->setAccessibleDescription(
            slot.verdict == Verdict::None
                ? m_run.shownArranged(i)
                : tr("%1 – right match: %2").arg(m_run.shownArranged(i), right));
    }
}

QString TestWindow::reviewAnswerName(int option, TestRun::Mark mark)
{
    const QString letter(QChar(u'A' + option));
    switch (mark) {
    case TestRun::Mark::ChosenRight:
    case TestRun::Mark::ChosenWrong:
        return tr("Answer %1: %2").arg(letter, TestRun::markText(mark));
    case TestRun::Mark::Right:
        return tr("Answer %1: not chosen, %2").arg(letter, TestRun::markText(mark));
    case TestRun::Mark::None:
        break;
    }
    return tr("Answer %1: not chosen").arg(letter);
}

// What the help box shows: the help while answering; in the review, the
// explanation of the slot's question where the test shows them, or that the
// question has no answer.
QString TestWindow::helpBoxText() const
{
    const Settings &settings = m_run.settings();
    if (m_run.phase() == TestRun::Phase::Answering) {
        HelpTopics topics{settings.phraseMode(), settings.showsConsistencyVerdict(),
                          settings.showsExplanations(), settings.reviewNavigation()};
        for (int q = 0; q < m_run.questionCount(); ++q) {
            switch (m_run.question(q).kind) {
            case Question::Kind::SeveralChoices:
                topics.severalRight = true;
                break;
            case Question::Kind::ShortAnswer:
                topics.typedAnswers = true;
                break;
            case Question::Kind::Numerical:
                topics.numbers = true;
                break;
            case Question::Kind::Matching:
                topics.matching = true;
                break;
            case Question::Kind::OneChoice:
                break;
            }
        }
        return helpText(topics);
    }
    if (m_run.slotAt(m_run.currentSlot()).verdict == Verdict::None)
        return tr("No answer given!");
    QString explanation;
    if (settings.showsExplanations()) {
        for (const QString &row : m_run.shownQuestion().explanation)
            explanation += row + u"\r\n"_s;
    }
    return explanation;
}

// A focus that would vanish with `controls` goes to `to`, not to whatever
// follows them in the tab order. Tells whether it went.
bool TestWindow::keepFocusFrom(std::initializer_list<QWidget *> controls, QWidget *to)
{
    QWidget *focus = focusWidget();
    const bool vanishes = focus && std::ranges::any_of(controls, [focus](QWidget *control) {
                              return focus == control || control->isAncestorOf(focus);
                          });
    if (vanishes)
        to->setFocus(Qt::OtherFocusReason);
    return vanishes;
}

bool TestWindow::isGraded() const
{
    return m_run.phase() == TestRun::Phase::Reviewing;
}

// Where the learner is and what is asked: the slot's number, whether it has an
// answer (in the review: whether that is right) and the question.
QString TestWindow::slotSentence() const
{
    const QString number = QString::number(m_run.currentSlot() + 1);
    const QString count = QString::number(m_run.questionCount());
    const QString question = RichText::spoken(m_run.shownQuestion(), questionBoxText());
    switch (m_run.slotAt(m_run.currentSlot()).verdict) {
    case Verdict::None:
        return tr("Question %1 of %2, not answered: %3").arg(number, count, question);
    case Verdict::Right:
        if (isGraded())
            return tr("Question %1 of %2, right answer: %3").arg(number, count, question);
        break;
    case Verdict::Wrong:
        if (isGraded())
            return tr("Question %1 of %2, wrong answer: %3").arg(number, count, question);
        break;
    }
    return tr("Question %1 of %2, answered: %3").arg(number, count, question);
}

// The caption of the option button `option`: "Answer A" and so on.
QString TestWindow::optionCaption(int option)
{
    return tr("Answer %1").arg(QChar(u'A' + option));
}

// The graded test in words, and the keys that keep the review.
QString TestWindow::scoreSentence() const
{
    return gradeSentence() + u' ' + tr("Review: Ctrl+S saves it as a PDF file, Ctrl+P prints it.");
}

// The score as the score label shows it.
QString TestWindow::scoreCaption() const
{
    return tr("Score: ") + TestRun::scoreText(m_run.score());
}

// The score and, where the test shows it, the consistency verdict, as
// sentences.
QString TestWindow::gradeSentence() const
{
    QStringList sentences = {scoreCaption()};
    if (m_run.settings().showsConsistencyVerdict())
        sentences.append(TestRun::consistencyCaption(m_run.consistency()));
    for (QString &sentence : sentences) {
        if (!sentence.endsWith(u'!'))
            sentence += u'.';
    }
    return sentences.join(u' ');
}

void TestWindow::announceChoice(int option)
{
    if (m_choiceTold)
        return;
    announce(tr("Chosen answer %1: %2")
                 .arg(QString(QChar(u'A' + option)),
                      RichText::spoken(m_run.shownQuestion(), m_run.shownChoice(option))));
}

void TestWindow::announceTick(int option)
{
    const QString letter(QChar(u'A' + option));
    const QString choice = RichText::spoken(m_run.shownQuestion(), m_run.shownChoice(option));
    announce(m_tickBoxes[option]->isChecked() ? tr("Ticked answer %1: %2").arg(letter, choice)
                                              : tr("Answer %1 not ticked: %2").arg(letter, choice));
}

// A screen reader says nothing of an arrow key that picks in a closed list.
void TestWindow::announcePairing(int position, std::optional<int> choice)
{
    const QString letter(QChar(u'A' + position));
    const QString item = m_run.shownArranged(position);
    announce(
        choice
            ? tr("Item %1, %2: %3").arg(letter, item, m_run.shownQuestion().choices.value(*choice))
            : tr("Item %1, %2: no match").arg(letter, item));
}

// What the window says after an action; the first question the window
// described at the start is past then.
void TestWindow::announce(const QString &sentence)
{
    setDescription(this, {});
    m_announcer->announce(sentence);
}
