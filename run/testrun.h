#pragma once

#include "draws.h"
#include "slot.h"
#include "test.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// One run of a test: which question stands in which slot, the display order of
// every question's choices (or a matching question's prompts), and what the
// learner did in every slot.
//
// Questions are numbered 0..N-1 in the author's order, the control question
// (a copy of question 0) last; slots 0..N-1 in the order the test presents
// them. What the learner does is recorded per slot; only the display order of
// the choices is kept per question.
//
// A slot is answered while it holds an answer: a choice, a tick, a typed
// text or a pair; and judged each time its answer changes. A question of
// several right choices is right when exactly those are ticked, a matching
// question when every pair is right.
class TestRun
{
    Q_DECLARE_TR_FUNCTIONS(TestRun)

public:
    // Whether the learner is answering the questions, or reviewing the
    // graded test.
    enum class Phase { Answering, Reviewing };
    // The consistency verdict: question 0 and the last question answered alike,
    // differently, or some slot has no answer at all.
    enum class Consistency { Alike, Different, Partial };
    // How the review marks a choice: the chosen one as right or wrong, and
    // the correct one that was not chosen. A slot without an answer reveals
    // no correct choice. A matching question's pair is marked chosen right or
    // wrong, a typed answer as its slot's verdict.
    enum class Mark { None, ChosenRight, ChosenWrong, Right };
    struct Score
    {
        int right = 0;
        int total = 0;
        int percent = 0; // rounded down
    };

    // Starts a run: appends the control question when the test asks for it,
    // then draws the stride and every question's answer order, in that order.
    // Throws std::invalid_argument when the test is outside the limits a run
    // relies on (see limitFault).
    TestRun(const Test &test, const RandomSource &random);

    // Why a run of `test` cannot start, or the empty text when it can: the
    // number of questions with the control question, and the number of
    // choices of each question.
    static QString limitFault(const Test &test);
    // The verdict and the score as the window shows them: "Вероятно!", "16/21 = 76%".
    static QString consistencyCaption(Consistency consistency);
    static QString scoreText(const Score &score);
    // The review's words for a mark, "chosen, right" and so on; none for
    // Mark::None.
    static QString markText(Mark mark);
    // How a question of `kind` is answered and scored, said under the
    // question where that is not one choice or a typed answer.
    static QString instruction(Question::Kind kind);
    // The review's sign for a mark, which tells right from wrong without
    // colour: ✓ for a right choice, chosen or not, ✗ for a wrong one; none
    // for Mark::None.
    static QString markSign(Mark mark);

    const Settings &settings() const { return m_settings; }
    Phase phase() const { return m_phase; }
    int questionCount() const { return int(m_questions.size()); }
    int stride() const { return m_stride; }
    int currentSlot() const { return m_currentSlot; }
    int answeredCount() const;
    std::optional<int> lastChoice() const { return m_lastChoice; }
    const Slot &slotAt(int s) const { return m_slots[s]; }
    const Question &question(int q) const { return m_questions[q]; }
    const QList<int> &answerOrder(int q) const { return m_answerOrder[q]; }
    // The answers given to question 0 and to the last question, as the
    // consistency verdict compares them: the texts chosen (see answerText).
    std::array<QString, 2> controlAnswers() const;

    // The question of the current slot, and its choice at a display position.
    const Question &shownQuestion() const;
    QString shownChoice(int position) const;
    int shownChoiceCount() const { return int(shownQuestion().choices.size()); }
    // What stands in the answer boxes: the choices, or a matching question's
    // prompts, in their drawn order.
    QString shownArranged(int position) const;
    int shownArrangedCount() const { return int(shownQuestion().arranged().size()); }

    // The learner begins on slot 0, which is entered as every slot is (see
    // moveSlot).
    void enterFirstSlot();
    // Next (+1) and Back (-1), stopping at the first and the last slot. The
    // slot moved to is entered: while answering, the position of its correct
    // text is noted; and a choice recorded there is recorded again, as a
    // click on it would, so that it is the last choice once more.
    void moveSlot(int step);
    // Records the choice at option index `option` for the current slot, judged
    // by its text. Returns whether it is the slot's first choice, which counts
    // the slot as answered.
    bool recordChoice(int option);
    // Ticks the choice at display position `option` of the current slot, or
    // takes the tick back.
    void recordTick(int option, bool ticked);
    // Records the text typed for the current slot, a short answer or a number.
    void recordTyped(const QString &text);
    // Pairs the prompt at display position `position` of the current slot with
    // the choice `choice` (an index into the question's choices), or with none.
    void recordPairing(int position, std::optional<int> choice);
    // Ends the test: the review starts on slot 0, entered as by moveSlot.
    Score grade();
    // How the review marks the choice at display position `position` of slot
    // `s`; of a matching question, the pair of the prompt there.
    Mark mark(int s, int position) const;
    // The answer of slot `s` as the learner gave it, for the phrase line and
    // the review: the choices' texts, the typed text, the pairs; empty for
    // none.
    QString answerText(int s) const;
    // The answer of slot `s` in the author's terms, for the results of a
    // class: the letter of the choice in the author's order ("B"), the
    // letters of the ticked ones ("AC"), the typed text with its blanks run
    // together, the number ("3.14"), the pairs as the prompt's number and its
    // choice's letter ("1B 2A 3C"); empty for none.
    QString authorsAnswer(int s) const;
    // What the phrase line puts into the gap of the current slot's question:
    // the last choice, the ticked choices, the typed text; none for a
    // matching question.
    std::optional<QString> phraseAnswer() const;
    // The letter that names the choice at `index` among the choices as
    // written, and the index a letter names (none for what names no choice).
    static QString choiceLetter(int index);
    static std::optional<int> choiceIndex(const QString &letter);
    // When the test was graded; invalid before.
    const QDateTime &gradedAt() const { return m_gradedAt; }

    Score score() const;
    Consistency consistency() const;

private:
    const Slot &current() const { return m_slots[m_currentSlot]; }
    Slot &current() { return m_slots[m_currentSlot]; }
    void enterSlot();
    // Notes at which position the current slot shows the correct text; with
    // several copies the last one wins.
    void locateCorrectPosition();
    // The verdict of the current slot's answer as it stands.
    void judge();
    Verdict judged(const Slot &slot) const;
    // The author's index of each choice ticked in `slot`, ascending.
    QList<int> tickedChoices(const Slot &slot) const;
    // The slot that shows question `q`.
    const Slot &slotOf(int q) const;

    QList<Question> m_questions;
    Settings m_settings;
    Phase m_phase = Phase::Answering;
    int m_stride = 0;
    QList<Slot> m_slots;
    QList<QList<int>> m_answerOrder; // per question
    QDateTime m_gradedAt;
    int m_currentSlot = 0;
    std::optional<int> m_lastChoice;
};
