#include "testrun.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

QString TestRun::limitFault(const Test &test)
{
    const qsizetype count = test.runQuestionCount();
    if (!Test::isRunSize(count))
        return u"a run holds %1 to %2 questions, the control question included; this one has %3"_s
            .arg(Test::MinQuestions)
            .arg(Test::MaxQuestions)
            .arg(count);
    for (qsizetype q = 0; q < test.questions.size(); ++q) {
        const qsizetype choices = test.questions[q].choices.size();
        if (choices < Test::MinChoices || choices > Test::MaxChoices)
            return u"question %1 has %2 choice(s); a question has %3 to %4"_s.arg(q + 1)
                .arg(choices)
                .arg(Test::MinChoices)
                .arg(Test::MaxChoices);
    }
    return {};
}

TestRun::TestRun(const Test &test, const RandomSource &random)
    : m_questions(test.questions), m_settings(test.settings)
{
    if (const QString fault = limitFault(test); !fault.isEmpty())
        throw std::invalid_argument(fault.toStdString());

    // The control question repeats question 0 whole, its explanation included.
    if (m_settings.appendsControlQuestion())
        m_questions.append(m_questions.first());
    const int N = questionCount();
    m_stride = drawStride(N, random);
    for (int i = 1; i <= N; ++i) {
        Slot slot;
        slot.question = m_stride * i % N;
        m_slots.append(slot);
        const Question &question = m_questions[i - 1];
        // A question that keeps its order draws all the same, so that every
        // question after it draws what it would have.
        const QList<int> drawn = drawAnswerOrder(int(question.choices.size()), random);
        m_answerOrder.append(question.keepsOrder ? writtenOrder(int(question.choices.size()))
                                                 : drawn);
    }
}

const Question &TestRun::shownQuestion() const
{
    return m_questions[current().question];
}

QString TestRun::shownChoice(int position) const
{
    return shownQuestion().choices.value(m_answerOrder[current().question].value(position, -1));
}

void TestRun::enterFirstSlot()
{
    m_currentSlot = 0;
    enterSlot();
}

void TestRun::moveSlot(int step)
{
    m_currentSlot = qBound(0, m_currentSlot + step, questionCount() - 1);
    enterSlot();
}

void TestRun::enterSlot()
{
    if (m_phase == Phase::Answering)
        locateCorrectPosition();
    if (const std::optional<int> chosen = current().chosenOption)
        recordChoice(*chosen);
}

void TestRun::locateCorrectPosition()
{
    for (int position = 0; position < shownChoiceCount(); ++position) {
        if (shownChoice(position) == shownQuestion().correctText)
            current().correctPosition = position;
    }
}

bool TestRun::recordChoice(int option)
{
    Slot &slot = current();
    slot.chosenOption = option;
    const bool first = slot.verdict == Verdict::None;
    if (first)
        ++m_answeredCount;

    const QString chosen = shownChoice(option);
    slot.verdict = chosen == shownQuestion().correctText ? Verdict::Right : Verdict::Wrong;
    if (slot.question == questionCount() - 1)
        m_controlAnswers[1] = chosen;
    if (slot.question == 0)
        m_controlAnswers[0] = chosen;
    m_lastChoice = option;
    return first;
}

TestRun::Score TestRun::grade()
{
    m_gradedAt = QDateTime::currentDateTime();
    m_phase = Phase::Reviewing;
    m_currentSlot = 0;
    enterSlot();
    return score();
}

TestRun::Mark TestRun::mark(int s, int position) const
{
    const Slot &slot = m_slots[s];
    if (slot.chosenOption == position)
        return slot.verdict == Verdict::Right ? Mark::ChosenRight : Mark::ChosenWrong;
    if (slot.chosenOption && slot.correctPosition == position)
        return Mark::Right;
    return Mark::None;
}

TestRun::Score TestRun::score() const
{
    Score score;
    score.total = questionCount();
    score.right = int(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot &slot) {
        return slot.verdict == Verdict::Right;
    }));
    // Whole percent, rounded down: integer division is exact where real
    // division could land just below a whole number.
    score.percent = score.right * 100 / score.total;
    return score;
}

TestRun::Consistency TestRun::consistency() const
{
    if (m_answeredCount < questionCount())
        return Consistency::Partial;
    return m_controlAnswers[0] == m_controlAnswers[1] ? Consistency::Alike : Consistency::Different;
}

QString TestRun::consistencyCaption(Consistency consistency)
{
    switch (consistency) {
    case Consistency::Alike:
        return tr("Check - yes");
    case Consistency::Different:
        return tr("Probably!");
    case Consistency::Partial:
        break;
    }
    return tr("Partly!");
}

QString TestRun::scoreText(const Score &score)
{
    return u"%1/%2 = %3%"_s.arg(score.right).arg(score.total).arg(score.percent);
}

QString TestRun::markSign(Mark mark)
{
    switch (mark) {
    case Mark::ChosenRight:
    case Mark::Right:
        return QStringLiteral("✓");
    case Mark::ChosenWrong:
        return QStringLiteral("✗");
    case Mark::None:
        break;
    }
    return {};
}

QString TestRun::markText(Mark mark)
{
    switch (mark) {
    case Mark::ChosenRight:
        return tr("chosen, right");
    case Mark::ChosenWrong:
        return tr("chosen, wrong");
    case Mark::Right:
        return tr("right");
    case Mark::None:
        break;
    }
    return {};
}
