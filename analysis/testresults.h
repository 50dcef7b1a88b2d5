#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

// What a class's results file says, read back: for every test whose lines it
// holds, every learner's line with the answer to every question asked.

// Which question an answer is of, as the results file names it: its number
// in the author's file and the name the file gives it, or the control
// question, which repeats the question of that number.
struct QuestionKey
{
    int number = 0;
    QString name;
    bool control = false;

    friend bool operator==(const QuestionKey &, const QuestionKey &) = default;
};
size_t qHash(const QuestionKey &key, size_t seed = 0);
// The questions in the order a report lists them: by number, the control
// question last.
bool operator<(const QuestionKey &a, const QuestionKey &b);

// One learner's answer to one question.
struct RecordedAnswer
{
    int question = 0; // into TestResults::questions
    QString answer;   // in the author's terms, empty for none
    bool right = false;
};

// One learner's line.
struct LearnerResult
{
    int line = 0; // in the file, from 1
    QDateTime gradedAt;
    QString name;
    QString verdict;
    int right = 0;
    int total = 0;
    int percent = 0;
    QList<RecordedAnswer> answers; // in the order of the line

    // The share of the questions answered right, from 0 to 1.
    double share() const { return total > 0 ? double(right) / total : 0; }
};

// The lines of one test: the same title, questions file and version.
struct TestResults
{
    QString title;
    QString file; // empty for the built-in test
    QString version;
    QList<QuestionKey> questions;  // every question asked of any learner
    QList<LearnerResult> learners; // in the order of the file

    // The index of `key` in questions, added when new.
    int questionIndex(const QuestionKey &key);

private:
    QHash<QuestionKey, int> m_index;
};
