#pragma once

#include "answerlayout.h"
#include "confirmation.h"
#include "picturebook.h"
#include "testrun.h"
#include "zoom.h"

#include <QMainWindow>

#include <array>
#include <initializer_list>
#include <optional>

class Announcer;
class OvalBar;
class PictureBox;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QShortcut;
class TextBox;
class ZoomStyle;

// The test window, the only window the learner sees.
//
// How data flows: the window is built with a test, its pictures and a source
// of random numbers, from which its TestRun draws the question order and every
// question's answer order. The run holds all state: the current slot, the
// answer and verdict of every slot, the phase, the review's marks. Each user
// action is one slot of the window (next, back, recordChoice, recordTick,
// recordTyped, recordPairing, grade, reviewNext, reviewBack) that asks the run
// to change and then redraws from the run: showSlot during the test,
// showReviewSlot after grading. The displays change nothing of the run and
// read nothing back from the controls, which only show the run's state: a
// recorded answer shown again checks its option button, ticks its tick boxes,
// fills the typed line or picks in the lists quietly.
//
// A question shows its answers by its kind: choices in the answer boxes with
// option buttons (one right) or tick boxes (several right) under them; a
// typed line where the answer boxes stand, for a short answer or a number;
// the items of a matching question in the answer boxes, each with a list of
// the matches under it.
//
// Every control carries the name of its place in the window's layout as its
// object name ("Command1(0)", "Option1(3)"), see layout.cpp.
//
// The keyboard reaches every action a click reaches, through shortcuts owned
// by the buttons they press (createKeys). What the controls show in colour
// and length is also in their accessible names and descriptions, set by the
// same display steps that draw it. What changes away from the keyboard focus
// (a new question, a choice, a zoom step) the announcer says to a screen
// reader after each user action, once the displays are done; what grading
// changes, the focus it hands to the score says. After a dialog the focus
// comes back to the learner's place (FocusReturn).
//
// The window is laid out at its designed size or at a zoom of it (setZoom);
// the displays place what they draw relative to the controls, whatever the
// zoom. A question whose answers do not show whole side by side has them
// stacked, and the window grows to hold them (AnswerLayout). A window larger
// than the screen scrolls the client area, which follows the focus.
//
// After grading, Ctrl+S and Ctrl+P keep the review: a ReviewDocument built from
// the run, saved as PDF or printed (KeepReview). A results file is kept by a
// ResultsSaver that listens for `graded`.
class TestWindow : public QMainWindow
{
    Q_OBJECT

public:
    TestWindow(const Test &test, const RandomSource &random, PictureBook pictures = {},
               QWidget *parent = nullptr);

    const TestRun &run() const { return m_run; }
    // Pictures of the test decoded once the window was shown, for the picture
    // book to show without decoding them again.
    void addPictures(const QHash<QString, QImage> &pictures) { m_pictures.add(pictures); }
    // The learner's name, given when a teacher collects the results; it heads
    // the kept review.
    const QString &learnerName() const { return m_learner; }
    void setLearnerName(const QString &name) { m_learner = name; }

    // How the window asks before it throws recorded answers away; in a
    // message box unless told otherwise.
    void setConfirmation(Confirmation confirmation) { m_confirmation = std::move(confirmation); }

    Zoom zoom() const { return m_zoom; }
    // Lays the window out at `zoom` and centres it on its screen.
    void setZoom(Zoom zoom);

signals:
    // The test has been graded and the review is on screen.
    void graded();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createMenu();
    void createMoves(QWidget *client);
    void createQuestion(QWidget *client);
    void createProgress(QWidget *client);
    void createScore(QWidget *client);
    void createHelp(QWidget *client);
    void styleControls();
    void connectActions();
    void createKeys();
    void createZoomKeys();
    void followFocus();
    void startUp();

    // User actions.
    void next();
    void back();
    void recordChoice(int option);
    void recordTick(int option, bool ticked);
    void recordTyped(const QString &text);
    void recordPairing(int position, int index);
    void grade();
    void reviewNext();
    void reviewBack();
    void exitProgram();
    bool mayEnd();
    void showAuthor();
    void restoreHelp();
    void saveReview();
    void printReview();
    void zoomTo(Zoom zoom);
    void placeControls();
    AnswerLayout answerLayout() const;

    // Displays.
    void showSlot();
    void showReviewSlot();
    void showAnswers();
    void showChoices();
    void showTypedLine();
    void showPairs();
    void showAnswerChange();
    QString questionBoxText() const;
    QString keyBoxText() const;
    void showQuestionPicture();
    void updateProgress();
    void showPhrase();
    void showConsistencyVerdict(TestRun::Consistency consistency);
    void checkRecordedAnswer();
    void deselect(int option);
    void setStrip(quint32 colour, const QString &meaning);
    void markOption(QAbstractButton *button, int option, TestRun::Mark mark);
    void showReviewMarks();
    void showTypedReview();
    void showPairsReview();
    static QString reviewAnswerName(int option, TestRun::Mark mark);
    QWidget *answerFocus() const;
    QString helpBoxText() const;
    void drawBars();
    bool keepFocusFrom(std::initializer_list<QWidget *> controls, QWidget *to);
    void zoomDialogs();
    void centreOnScreen();
    QSize freeArea() const;
    bool isGraded() const;

    // What the announcer says.
    QString slotSentence() const;
    QString scoreCaption() const;
    QString scoreSentence() const;
    static QString optionCaption(int option);
    QString gradeSentence() const;
    void announceChoice(int option);
    void announceTick(int option);
    void announcePairing(int position, std::optional<int> choice);
    void announce(const QString &sentence);

    TestRun m_run;
    PictureBook m_pictures;
    Confirmation m_confirmation = confirmInMessageBox;
    Zoom m_zoom;
    QSize m_designedSize; // of the whole window, menu bar included
    // The author line covers the help box.
    bool m_authorShown = false;
    QString m_learner;
    // The option a key has just chosen takes the focus, which says the choice.
    bool m_choiceTold = false;

    QPushButton *m_nextButton = nullptr;
    QPushButton *m_backButton = nullptr;
    QPushButton *m_gradeButton = nullptr;
    QPushButton *m_reviewNextButton = nullptr;
    QPushButton *m_reviewBackButton = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_scoreLabel = nullptr;
    QLabel *m_counterLabel = nullptr;
    QLabel *m_verdictLabel = nullptr;
    QLabel *m_stripCaption = nullptr;
    TextBox *m_questionBox = nullptr;
    std::array<TextBox *, Test::MaxChoices> m_answerBoxes{};
    QFrame *m_optionFrame = nullptr;
    std::array<QRadioButton *, Test::MaxChoices> m_optionButtons{};
    QButtonGroup *m_optionGroup = nullptr;
    std::array<QCheckBox *, Test::MaxChoices> m_tickBoxes{};
    QButtonGroup *m_tickGroup = nullptr;
    QLineEdit *m_typedLine = nullptr;
    TextBox *m_keyBox = nullptr;
    std::array<QComboBox *, Test::MaxChoices> m_pairBoxes{};
    TextBox *m_phraseLine = nullptr;
    PictureBox *m_statusStrip = nullptr;
    OvalBar *m_positionBar = nullptr;
    OvalBar *m_answeredBar = nullptr;
    PictureBox *m_pictureBox = nullptr;
    TextBox *m_helpBox = nullptr;
    Announcer *m_announcer = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    ZoomStyle *m_style = nullptr;
    QAction *m_exitAction = nullptr;
    QAction *m_authorAction = nullptr;
    QShortcut *m_saveKey = nullptr;  // the review's, on only after grading
    QShortcut *m_printKey = nullptr; // likewise
};
