/*
 * Picks how many bank questions a run asks, draws that many distinct indices by a partial shuffle,
 * and copies the chosen questions into the run's test with the bank's settings.
 */
#include "bankdraw.h"

#include <algorithm>
#include <numeric>

int drawCount(const Test &bank, std::optional<int> asked)
{
    const int bankSize = int(bank.questions.size());
    // One place is kept back when the settings add a control question.
    const int runRoom = Test::MaxQuestions - (bank.settings.appendsControlQuestion() ? 1 : 0);
    if (!asked && bankSize <= runRoom)
        return bankSize;
    return std::min({asked.value_or(Test::BankDrawCount), bankSize, runRoom});
}

QList<int> drawQuestionSet(int bankSize, int count, const RandomSource &random)
{
    QList<int> numbers(bankSize);
    std::iota(numbers.begin(), numbers.end(), 0);
    if (count >= bankSize)
        return numbers;
    // The first `count` places of a shuffle: each takes one of the numbers
    // not yet placed.
    for (int i = 0; i < count; ++i) {
        // The draw in [0, 1) is scaled to the places left, and min keeps it below them. With a
        // bank of 10, i 2 and a draw of 0.99, this gives 7, so j is 9.
        const int j = i + std::min(int(random() * (bankSize - i)), bankSize - i - 1);
        std::swap(numbers[i], numbers[j]);
    }
    numbers.resize(count);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

Test drawRunTest(const Test &bank, int count, const RandomSource &random)
{
    Test run;
    run.settings = bank.settings;
    for (const int q : drawQuestionSet(int(bank.questions.size()), count, random))
        run.questions.append(bank.questions[q]);
    return run;
}
