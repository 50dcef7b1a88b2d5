#include "numericalkey.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

// A number typed to the author's last digit lands on the edge of the
// tolerance, where the binary fractions of both may part by a hair: 3.15 is
// not within 0.01 of 3.14 in doubles.
bool NumericalKey::Answer::holds(double number) const
{
    const double scale = std::max({1.0, std::abs(first), std::abs(second), std::abs(number)});
    const double hair = 1e-9 * scale;
    switch (form) {
    case Form::Tolerance:
        return std::abs(number - first) <= std::abs(second) + hair;
    case Form::Range:
        return number >= std::min(first, second) - hair && number <= std::max(first, second) + hair;
    case Form::Any:
        break;
    }
    return true;
}

std::optional<int> NumericalKey::match(double number) const
{
    for (qsizetype a = 0; a < answers.size(); ++a) {
        if (answers[a].holds(number))
            return int(a);
    }
    return std::nullopt;
}

bool NumericalKey::isRight(double number) const
{
    const std::optional<int> matched = match(number);
    return matched && answers[*matched].percent >= 100;
}

QStringList NumericalKey::rightAnswers() const
{
    QStringList right;
    for (const Answer &answer : answers) {
        if (answer.percent >= 100)
            right.append(shown(answer));
    }
    return right;
}

QString NumericalKey::shown(const Answer &answer)
{
    switch (answer.form) {
    case Answer::Form::Tolerance:
        if (answer.second == 0)
            return shown(answer.first);
        return tr("%1 ± %2").arg(shown(answer.first), shown(std::abs(answer.second)));
    case Answer::Form::Range:
        return tr("%1 to %2").arg(shown(answer.first), shown(answer.second));
    case Answer::Form::Any:
        break;
    }
    return tr("any number");
}

std::optional<double> NumericalKey::parse(const QString &typed)
{
    QString text;
    for (const QChar c : typed) {
        if (c.isSpace())
            continue;
        text += c == QChar(0x2212) ? u'-' : c; // the minus sign of typesetting
    }
    if (text.count(u',') + text.count(u'.') > 1)
        return std::nullopt;
    text.replace(u',', u'.');
    bool number = false;
    const double value = QLocale::c().toDouble(text, &number);
    if (!number || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString NumericalKey::shown(double number)
{
    //: The decimal separator the learner reads numbers with.
    return written(number).replace(u'.', tr("."));
}

QString NumericalKey::written(double number)
{
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}
