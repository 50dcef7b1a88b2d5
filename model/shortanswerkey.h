#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The answers the author of a short-answer question accepts, and how a typed
// answer is judged against them, as Moodle judges it: the answers are tried
// in the order written, the first that matches gives its share of the mark,
// and the typed answer is right when that share is the whole mark. A * in an
// answer stands for any text, and \* for a star itself. Blanks before and
// after, and more than one between words, do not count; nor does case, unless
// the author says that it matters.
class ShortAnswerKey
{
public:
    struct Answer
    {
        QString text;
        double percent = 100; // of the mark
        bool operator==(const Answer &) const = default;
    };

    QList<Answer> answers;
    bool caseMatters = false;

    // The first answer that `typed` matches, if any.
    std::optional<int> match(const QString &typed) const;
    bool isRight(const QString &typed) const;
    // The answers that earn the whole mark, as written.
    QStringList rightAnswers() const;
    // A typed text as it is judged: trimmed, with one blank between words, in
    // composed Unicode, and case folded unless case matters. Two answers that
    // read alike here are the same answer.
    QString normalized(const QString &typed) const;
    // Whether an answer stands for any text at all ("*").
    static bool isCatchAll(const QString &text);

    bool operator==(const ShortAnswerKey &) const = default;
};
