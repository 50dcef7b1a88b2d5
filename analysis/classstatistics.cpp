#include "classstatistics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace {

double mean(const QList<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

// The variance over n - 1, none for fewer than two values.
std::optional<double> variance(const QList<double> &values)
{
    if (values.size() < 2)
        return std::nullopt;
    const double m = mean(values);
    double sum = 0;
    for (const double value : values)
        sum += (value - m) * (value - m);
    return sum / double(values.size() - 1);
}

// Pearson's correlation, none when either side does not vary.
std::optional<double> correlation(const QList<double> &x, const QList<double> &y)
{
    if (x.size() < 2)
        return std::nullopt;
    const double mx = mean(x);
    const double my = mean(y);
    double xy = 0;
    double xx = 0;
    double yy = 0;
    for (qsizetype i = 0; i < x.size(); ++i) {
        xy += (x[i] - mx) * (y[i] - my);
        xx += (x[i] - mx) * (x[i] - mx);
        yy += (y[i] - my) * (y[i] - my);
    }
    // Sums of squares of values that are all alike come out as rounding's dust.
    constexpr double Dust = 1e-12;
    if (xx < Dust || yy < Dust)
        return std::nullopt;
    return xy / std::sqrt(xx * yy);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

ClassStatistics::ClassStatistics(const TestResults &results)
{
    countScores(results);
    // Every question's learners and their answers, gathered in one pass.
    QList<QList<Asked>> asked(results.questions.size());
    for (const LearnerResult &learner : results.learners) {
        for (const RecordedAnswer &answer : learner.answers)
            asked[answer.question].append({&learner, &answer});
    }
    QList<int> order(results.questions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return results.questions[a] < results.questions[b]; });
    for (const int question : order)
        m_items.append(measureItem(results.questions[question], asked[question]));
    measureReliability(results);
}

void ClassStatistics::countScores(const TestResults &results)
{
    Scores &s = m_scores;
    s.learners = int(results.learners.size());
    if (s.learners == 0)
        return;
    QList<double> rights;
    for (const LearnerResult &learner : results.learners) {
        rights.append(learner.right);
        s.questions = std::max(s.questions, learner.total);
    }
    s.mean = mean(rights);
    s.median = median(rights);
    if (const std::optional<double> v = variance(rights))
        s.standardDeviation = std::sqrt(*v);
    s.lowest = int(*std::min_element(rights.begin(), rights.end()));
    s.highest = int(*std::max_element(rights.begin(), rights.end()));
    s.distribution = QList<int>(s.questions + 1, 0);
    for (const LearnerResult &learner : results.learners)
        ++s.distribution[learner.right];
}

ClassStatistics::Item ClassStatistics::measureItem(const QuestionKey &key,
                                                   const QList<Asked> &asked)
{
    Item item;
    item.key = key;
    item.asked = int(asked.size());
    if (item.asked == 0)
        return item;
    // Of each learner asked: the score, and the share right of the others.
    QList<double> scores;
    QList<double> rest;
    QList<double> shares;
    scores.reserve(asked.size());
    rest.reserve(asked.size());
    shares.reserve(asked.size());
    for (const Asked &one : asked) {
        const double score = one.answer->right ? 1 : 0;
        const LearnerResult &learner = *one.learner;
        scores.append(score);
        rest.append(learner.total > 1 ? (learner.right - score) / (learner.total - 1) : 0);
        shares.append(learner.share());
        item.right += one.answer->right ? 1 : 0;
    }
    item.facility = double(item.right) / item.asked;
    item.discrimination = correlation(scores, rest);

    // The top third: those who did at least as well as the learner a third
    // of the way down, ties included.
    QList<double> ranked = shares;
    const auto third = ranked.begin() + (ranked.size() + 2) / 3 - 1;
    std::nth_element(ranked.begin(), third, ranked.end(), std::greater<>());
    const double topFrom = *third;

    // The answers, a letter mostly: found by it, others by their text.
    std::array<qsizetype, 27> byLetter;
    byLetter.fill(-1);
    QHash<QString, qsizetype> byText;
    for (qsizetype i = 0; i < asked.size(); ++i) {
        const QString &answer = asked[i].answer->answer;
        const bool letter = answer.size() == 1 && answer[0] >= u'A' && answer[0] <= u'Z';
        qsizetype *slot = nullptr;
        if (answer.isEmpty())
            slot = &byLetter[26];
        else if (letter)
            slot = &byLetter[answer[0].unicode() - u'A'];
        else
            slot = &byText.insert(answer, byText.value(answer, -1)).value();
        if (*slot < 0) {
            *slot = item.options.size();
            item.options.append(Option{answer, false, 0, 0, 0});
        }
        Option &option = item.options[*slot];
        option.right = option.right || asked[i].answer->right;
        ++option.chosen;
        option.meanShare += shares[i];
        option.chosenByTop += shares[i] >= topFrom ? 1 : 0;
    }
    for (Option &option : item.options)
        option.meanShare /= option.chosen;
    std::sort(item.options.begin(), item.options.end(),
              [](const Option &a, const Option &b) { return answerBefore(a.answer, b.answer); });
    item.flags = flagsOf(item);
    return item;
}

QList<ClassStatistics::Flag> ClassStatistics::flagsOf(const Item &item)
{
    QList<Flag> flags;
    if (item.asked < FewestToWarn)
        return flags;
    int rightByTop = 0;
    int wrongByTop = 0; // the most the top third chose of one wrong answer
    for (const Option &option : item.options) {
        if (option.right)
            rightByTop += option.chosenByTop;
        else if (!option.answer.isEmpty())
            wrongByTop = std::max(wrongByTop, option.chosenByTop);
    }
    if ((item.discrimination && *item.discrimination < 0) || wrongByTop > rightByTop)
        flags.append(Flag::MayBeKeyedWrongly);
    if (item.facility >= TooEasyFrom)
        flags.append(Flag::TooEasy);
    if (item.facility < TooHardBelow)
        flags.append(Flag::TooHard);
    if (item.discrimination && *item.discrimination >= 0 &&
        *item.discrimination < DiscriminatesFrom)
        flags.append(Flag::DoesNotDiscriminate);
    return flags;
}

void ClassStatistics::measureReliability(const TestResults &results)
{
    // Alpha compares learners on the same questions: every one asked all.
    const qsizetype questions = results.questions.size();
    if (results.learners.size() < 2)
        return;
    for (const LearnerResult &learner : results.learners) {
        if (learner.answers.size() != questions)
            return;
    }
    // A question answered alike by all adds nothing to the differences that
    // alpha weighs, and is left out of it.
    QList<QList<double>> scores(questions);
    for (const LearnerResult &learner : results.learners) {
        for (const RecordedAnswer &answer : learner.answers)
            scores[answer.question].append(answer.right ? 1 : 0);
    }
    QList<double> totals(results.learners.size(), 0);
    double itemVariances = 0;
    int kept = 0;
    for (const QList<double> &item : scores) {
        const double v = variance(item).value_or(0);
        if (v <= 0)
            continue;
        ++kept;
        itemVariances += v;
        for (qsizetype l = 0; l < item.size(); ++l)
            totals[l] += item[l];
    }
    const double totalVariance = variance(totals).value_or(0);
    if (kept < 2 || totalVariance <= 0)
        return;
    const double alpha = kept / (kept - 1.0) * (1 - itemVariances / totalVariance);
    m_scores.reliability = alpha;
    if (m_scores.standardDeviation)
        m_scores.standardError = *m_scores.standardDeviation * std::sqrt(1 - alpha);
}

QList<const ClassStatistics::Item *> ClassStatistics::byUrgency() const
{
    QList<const Item *> flagged;
    for (const Item &item : m_items) {
        if (!item.flags.isEmpty())
            flagged.append(&item);
    }
    std::stable_sort(flagged.begin(), flagged.end(), [](const Item *a, const Item *b) {
        if (a->flags.first() != b->flags.first())
            return a->flags.first() < b->flags.first();
        return a->discrimination.value_or(2) < b->discrimination.value_or(2);
    });
    return flagged;
}

QString ClassStatistics::flagText(Flag flag)
{
    switch (flag) {
    case Flag::MayBeKeyedWrongly:
        return tr("may be keyed wrongly");
    case Flag::TooEasy:
        return tr("too easy");
    case Flag::TooHard:
        return tr("too hard");
    case Flag::DoesNotDiscriminate:
        break;
    }
    return tr("does not tell strong from weak");
}

bool ClassStatistics::answerBefore(const QString &a, const QString &b)
{
    if (a.isEmpty() != b.isEmpty())
        return b.isEmpty();
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}
