#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The numbers the author of a numerical question accepts, and how a typed
// number is judged against them, as Moodle judges it: the answers are tried
// in the order written, the first that holds the number gives its share of
// the mark, and the number is right when that share is the whole mark.
class NumericalKey
{
    Q_DECLARE_TR_FUNCTIONS(NumericalKey)

public:
    struct Answer
    {
        enum class Form {
            Tolerance, // first, give or take second: 3.14:0.01
            Range,     // from first to second: 1..5
            Any,       // any number: *
        };
        Form form = Form::Tolerance;
        double first = 0;
        double second = 0;
        double percent = 100; // of the mark
        bool operator==(const Answer &) const = default;

        bool holds(double number) const;
    };

    QList<Answer> answers;

    std::optional<int> match(double number) const;
    bool isRight(double number) const;
    // The answers that earn the whole mark, in words: "3,14 ± 0,01", "1 to 5".
    QStringList rightAnswers() const;
    static QString shown(const Answer &answer);

    // A number as a learner types it: a decimal comma or point (3,14 or
    // 3.14), blanks anywhere (1 000), a sign and an exponent. None when the
    // text is no number.
    static std::optional<double> parse(const QString &typed);
    // A number as the learner reads it, with the decimal separator of the
    // catalogue (a comma in Bulgarian).
    static QString shown(double number);
    // A number as a file writes it: a point, and as few digits as read back
    // the same number.
    static QString written(double number);

    bool operator==(const NumericalKey &) const = default;
};
