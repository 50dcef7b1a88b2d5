#include "testrun.h"

#include <algorithm>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

} // namespace

QString TestRun::limitFault(const Test &test)
{
    const qsizetype count = test.runQuestionCount();
    if (!Test::isRunSize(count))
        return u"a run holds %1 to %2 questions, the control question included; this one has %3"_s
            .arg(Test::MinQuestions)
            .arg(Test::MaxQuestions)
            .arg(count);
    for (qsizetype q = 0; q < test.questions.size(); ++q) {
        const Question &question = test.questions[q];
        if (question.isTyped())
            continue;
        const qsizetype shown = question.arranged().size();
        if (shown < Test::MinChoices || shown > Test::MaxChoices)
            return u"question %1 has %2 choice(s) or pair(s); a question has %3 to %4"_s.arg(q + 1)
                .arg(shown)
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

    // A question its reader did not number is numbered by its place.
    for (qsizetype q = 0; q < m_questions.size(); ++q) {
        if (m_questions[q].number == 0)
            m_questions[q].number = int(q + 1);
    }
    // The control question repeats question 0 whole, its explanation included.
    if (m_settings.appendsControlQuestion())
        m_questions.append(m_questions.first());
    const int N = questionCount();
    m_stride = drawStride(N, random);
    for (int i = 1; i <= N; ++i) {
        Slot slot;
        slot.question = m_stride * i % N;
        slot.pairings.resize(m_questions[slot.question].prompts.size());
        m_slots.append(slot);
        const Question &question = m_questions[i - 1];
        // A question that keeps its order draws all the same, so that every
        // question after it draws what it would have.
        const int arranged = int(question.arranged().size());
        const QList<int> drawn = drawAnswerOrder(arranged, random);
        m_answerOrder.append(question.keepsOrder ? writtenOrder(arranged) : drawn);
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

QString TestRun::shownArranged(int position) const
{
    return shownQuestion().arranged().value(m_answerOrder[current().question].value(position, -1));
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
    if (shownQuestion().kind != Question::Kind::OneChoice)
        return;
    for (int position = 0; position < shownChoiceCount(); ++position) {
        if (shownChoice(position) == shownQuestion().correctText)
            current().correctPosition = position;
    }
}

bool TestRun::recordChoice(int option)
{
    Slot &slot = current();
    const bool first = slot.verdict == Verdict::None;
    slot.chosenOption = option;
    judge();
    m_lastChoice = option;
    return first;
}

void TestRun::recordTick(int option, bool ticked)
{
    QList<int> &ticks = current().tickedOptions;
    ticks.removeAll(option);
    if (ticked) {
        ticks.append(option);
        std::sort(ticks.begin(), ticks.end());
    }
    judge();
}

void TestRun::recordTyped(const QString &text)
{
    current().typed = text;
    judge();
}

void TestRun::recordPairing(int position, std::optional<int> choice)
{
    Slot &slot = current();
    if (position < 0 || position >= slot.pairings.size())
        return;
    slot.pairings[position] = choice;
    judge();
}

void TestRun::judge()
{
    current().verdict = judged(current());
}

// A choice is judged by its text, as the author wrote the correct one.
Verdict TestRun::judged(const Slot &slot) const
{
    const Question &question = m_questions[slot.question];
    const QList<int> &order = m_answerOrder[slot.question];
    const auto verdict = [](bool right) { return right ? Verdict::Right : Verdict::Wrong; };
    switch (question.kind) {
    case Question::Kind::OneChoice:
        if (!slot.chosenOption)
            break;
        return verdict(question.choices.value(order.value(*slot.chosenOption, -1)) ==
                       question.correctText);
    case Question::Kind::SeveralChoices:
        if (slot.tickedOptions.isEmpty())
            break;
        return verdict(tickedChoices(slot) == question.rightChoices);
    case Question::Kind::ShortAnswer:
        if (slot.typed.trimmed().isEmpty())
            break;
        return verdict(question.shortAnswer.isRight(slot.typed));
    case Question::Kind::Numerical: {
        if (slot.typed.trimmed().isEmpty())
            break;
        const std::optional<double> number = NumericalKey::parse(slot.typed);
        return verdict(number && question.numerical.isRight(*number));
    }
    case Question::Kind::Matching: {
        if (std::none_of(slot.pairings.begin(), slot.pairings.end(),
                         [](const std::optional<int> &choice) { return choice.has_value(); }))
            break;
        bool right = true;
        for (qsizetype p = 0; p < slot.pairings.size(); ++p)
            right = right && slot.pairings[p] == question.pairs.value(order.value(p, -1));
        return verdict(right);
    }
    }
    return Verdict::None;
}

QList<int> TestRun::tickedChoices(const Slot &slot) const
{
    QList<int> choices;
    for (const int position : slot.tickedOptions)
        choices.append(m_answerOrder[slot.question].value(position, -1));
    std::sort(choices.begin(), choices.end());
    return choices;
}

const Slot &TestRun::slotOf(int q) const
{
    return *std::find_if(m_slots.begin(), m_slots.end(),
                         [q](const Slot &slot) { return slot.question == q; });
}

int TestRun::answeredCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(),
                             [](const Slot &slot) { return slot.verdict != Verdict::None; }));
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
    const Question &question = m_questions[slot.question];
    const QList<int> &order = m_answerOrder[slot.question];
    switch (question.kind) {
    case Question::Kind::OneChoice:
        if (slot.chosenOption == position)
            return slot.verdict == Verdict::Right ? Mark::ChosenRight : Mark::ChosenWrong;
        if (slot.chosenOption && slot.correctPosition == position)
            return Mark::Right;
        break;
    case Question::Kind::SeveralChoices: {
        const bool right = question.rightChoices.contains(order.value(position, -1));
        if (slot.tickedOptions.contains(position))
            return right ? Mark::ChosenRight : Mark::ChosenWrong;
        if (right && slot.verdict != Verdict::None)
            return Mark::Right;
        break;
    }
    case Question::Kind::Matching: {
        const std::optional<int> choice = slot.pairings.value(position);
        if (choice)
            return *choice == question.pairs.value(order.value(position, -1)) ? Mark::ChosenRight
                                                                              : Mark::ChosenWrong;
        break;
    }
    case Question::Kind::ShortAnswer:
    case Question::Kind::Numerical:
        break;
    }
    return Mark::None;
}

QString TestRun::answerText(int s) const
{
    const Slot &slot = m_slots[s];
    const Question &question = m_questions[slot.question];
    const QList<int> &order = m_answerOrder[slot.question];
    switch (question.kind) {
    case Question::Kind::OneChoice:
        return slot.chosenOption ? question.choices.value(order.value(*slot.chosenOption, -1))
                                 : QString();
    case Question::Kind::SeveralChoices: {
        QStringList ticked;
        for (const int position : slot.tickedOptions)
            ticked.append(question.choices.value(order.value(position, -1)));
        return ticked.join(u", "_s);
    }
    case Question::Kind::ShortAnswer:
    case Question::Kind::Numerical:
        return slot.typed.simplified();
    case Question::Kind::Matching: {
        QStringList pairs;
        for (qsizetype p = 0; p < slot.pairings.size(); ++p) {
            if (slot.pairings[p])
                pairs.append(tr("%1 – %2").arg(question.prompts.value(order.value(p, -1)),
                                               question.choices.value(*slot.pairings[p])));
        }
        return pairs.join(u"; "_s);
    }
    }
    return {};
}

QString TestRun::authorsAnswer(int s) const
{
    const Slot &slot = m_slots[s];
    const Question &question = m_questions[slot.question];
    const QList<int> &order = m_answerOrder[slot.question];
    switch (question.kind) {
    case Question::Kind::OneChoice:
        return slot.chosenOption ? choiceLetter(order.value(*slot.chosenOption)) : QString();
    case Question::Kind::SeveralChoices: {
        QString letters;
        for (const int choice : tickedChoices(slot))
            letters += choiceLetter(choice);
        return letters;
    }
    case Question::Kind::ShortAnswer:
        return slot.typed.simplified();
    case Question::Kind::Numerical: {
        const std::optional<double> number = NumericalKey::parse(slot.typed);
        return number ? NumericalKey::written(*number) : slot.typed.simplified();
    }
    case Question::Kind::Matching: {
        QList<std::pair<int, int>> pairs;
        for (qsizetype p = 0; p < slot.pairings.size(); ++p) {
            if (slot.pairings[p])
                pairs.append({order.value(p), *slot.pairings[p]});
        }
        std::sort(pairs.begin(), pairs.end());
        QStringList written;
        for (const auto &[prompt, choice] : pairs)
            written.append(QString::number(prompt + 1) + choiceLetter(choice));
        return written.join(u' ');
    }
    }
    return {};
}

std::optional<QString> TestRun::phraseAnswer() const
{
    switch (shownQuestion().kind) {
    case Question::Kind::OneChoice:
        if (!m_lastChoice)
            return std::nullopt;
        return shownChoice(*m_lastChoice);
    case Question::Kind::Matching:
        return std::nullopt;
    default:
        break;
    }
    return answerText(m_currentSlot);
}

// The answers compared as they were given: the texts chosen, whatever the
// order they were shown in; a typed answer as it is judged, and a number as
// a number.
std::array<QString, 2> TestRun::controlAnswers() const
{
    const auto compared = [this](int q, const QString &none) {
        const Slot &slot = slotOf(q);
        const Question &question = m_questions[q];
        if (slot.verdict == Verdict::None)
            return none;
        switch (question.kind) {
        case Question::Kind::SeveralChoices: {
            QStringList texts;
            for (const int choice : tickedChoices(slot))
                texts.append(question.choices.value(choice));
            return texts.join(u'\n');
        }
        case Question::Kind::ShortAnswer:
            return question.shortAnswer.normalized(slot.typed);
        case Question::Kind::Numerical: {
            const std::optional<double> number = NumericalKey::parse(slot.typed);
            return number ? NumericalKey::written(*number) : slot.typed.simplified();
        }
        case Question::Kind::Matching: {
            QStringList texts(question.prompts.size());
            const QList<int> &order = m_answerOrder[q];
            for (qsizetype p = 0; p < slot.pairings.size(); ++p) {
                if (slot.pairings[p])
                    texts[order.value(p)] = question.choices.value(*slot.pairings[p]);
            }
            return texts.join(u'\n');
        }
        case Question::Kind::OneChoice:
            break;
        }
        return answerText(int(&slot - m_slots.data()));
    };
    return {compared(0, QStringLiteral("Pyrwi")),
            compared(questionCount() - 1, QStringLiteral("Posleden"))};
}

QString TestRun::choiceLetter(int index)
{
    return QString(QChar(u'A' + index));
}

std::optional<int> TestRun::choiceIndex(const QString &letter)
{
    if (letter.size() != 1 || letter[0] < u'A' || letter[0] > u'Z')
        return std::nullopt;
    return letter[0].unicode() - u'A';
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
    if (answeredCount() < questionCount())
        return Consistency::Partial;
    const std::array<QString, 2> answers = controlAnswers();
    return answers[0] == answers[1] ? Consistency::Alike : Consistency::Different;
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

QString TestRun::instruction(Question::Kind kind)
{
    switch (kind) {
    case Question::Kind::SeveralChoices:
        return tr("Choose all the right answers. The answer counts as right only with every "
                  "right answer chosen and no other.");
    case Question::Kind::Matching:
        return tr("Choose the match of every item from its list. The answer counts as right "
                  "only with every match right.");
    default:
        break;
    }
    return {};
}
