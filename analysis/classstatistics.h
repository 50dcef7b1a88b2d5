#pragma once

#include "testresults.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// What a class's answers to one test say: of the class, its scores and how
// reliable the test was; of each question, how many answered it right, how
// well it tells the strong learners from the weak, and how many chose each
// answer. Each question's figures are over the learners who were asked it, as
// a bank asks each learner its own questions.
//
// The figures are those of classical test theory, as R's psych package gives
// them (alpha(), score.multiple.choice()): standard deviations over n - 1;
// the discrimination of a question is its corrected item-total correlation,
// the Pearson correlation of its 0/1 score with the share right of the other
// questions the learner was asked; the reliability is KR-20, Cronbach's alpha
// of the 0/1 scores, over the questions whose answers differ, when every
// learner was asked the same questions; the standard error of measurement is
// the standard deviation of the scores times the square root of one less the
// reliability.
class ClassStatistics
{
    Q_DECLARE_TR_FUNCTIONS(ClassStatistics)

public:
    // What a question's figures may warn of, the most urgent first.
    enum class Flag { MayBeKeyedWrongly, TooEasy, TooHard, DoesNotDiscriminate };
    // Where the warnings start.
    static constexpr double TooEasyFrom = 0.90;  // facility
    static constexpr double TooHardBelow = 0.30; // facility
    static constexpr double DiscriminatesFrom = 0.20;
    // Fewer learners asked a question tell too little of it to warn.
    static constexpr int FewestToWarn = 5;

    struct Scores
    {
        int learners = 0;
        int questions = 0; // per learner
        double mean = 0;   // right answers
        double median = 0;
        std::optional<double> standardDeviation;
        int lowest = 0;
        int highest = 0;
        QList<int> distribution; // learners per number of right answers, 0 to questions
        std::optional<double> reliability;
        std::optional<double> standardError;
    };

    // An answer some learner gave to a question.
    struct Option
    {
        QString answer; // empty for no answer
        bool right = false;
        int chosen = 0;
        double meanShare = 0; // the mean share right of the whole test of those who chose it
        int chosenByTop = 0;  // by the top third of the learners asked
    };

    struct Item
    {
        QuestionKey key;
        int asked = 0;
        int right = 0;
        double facility = 0; // the share who answered it right
        std::optional<double> discrimination;
        QList<Option> options; // letters first, no answer last
        QList<Flag> flags;     // the most urgent first
    };

    explicit ClassStatistics(const TestResults &results);

    const Scores &scores() const { return m_scores; }
    // Every question asked, in the order of QuestionKey.
    const QList<Item> &items() const { return m_items; }
    // The items with a flag, the most urgent first: by their first flag, then
    // the lowest discrimination first.
    QList<const Item *> byUrgency() const;

    // The flag in words for the teacher, "may be keyed wrongly" and so on.
    static QString flagText(Flag flag);
    // The order answers are listed in: letters first, in order, then other
    // answers, no answer last.
    static bool answerBefore(const QString &a, const QString &b);

private:
    void countScores(const TestResults &results);
    void measureReliability(const TestResults &results);
    // A learner asked a question, and the answer.
    struct Asked
    {
        const LearnerResult *learner;
        const RecordedAnswer *answer;
    };
    static Item measureItem(const QuestionKey &key, const QList<Asked> &asked);
    static QList<Flag> flagsOf(const Item &item);

    Scores m_scores;
    QList<Item> m_items;
};
