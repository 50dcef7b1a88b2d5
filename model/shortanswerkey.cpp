#include "shortanswerkey.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A run of stars not preceded by a backslash: Moodle's wildcard.
const QRegularExpression &wildcard()
{
    static const QRegularExpression stars(u"(?<!\\\\)\\*+"_s);
    return stars;
}

QString blanksRunTogether(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).simplified();
}

} // namespace

QString ShortAnswerKey::normalized(const QString &typed) const
{
    const QString text = blanksRunTogether(typed);
    return caseMatters ? text : text.toCaseFolded();
}

std::optional<int> ShortAnswerKey::match(const QString &typed) const
{
    const QString text = blanksRunTogether(typed);
    if (text.isEmpty())
        return std::nullopt;
    for (qsizetype a = 0; a < answers.size(); ++a) {
        QStringList parts;
        for (const QString &part : blanksRunTogether(answers[a].text).split(wildcard()))
            parts.append(QRegularExpression::escape(QString(part).replace(u"\\*"_s, u"*"_s)));
        QRegularExpression pattern(QRegularExpression::anchoredPattern(parts.join(u".*"_s)),
                                   QRegularExpression::UseUnicodePropertiesOption |
                                       QRegularExpression::DotMatchesEverythingOption);
        if (!caseMatters)
            pattern.setPatternOptions(pattern.patternOptions() |
                                      QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(text).hasMatch())
            return int(a);
    }
    return std::nullopt;
}

bool ShortAnswerKey::isRight(const QString &typed) const
{
    const std::optional<int> matched = match(typed);
    return matched && answers[*matched].percent >= 100;
}

QStringList ShortAnswerKey::rightAnswers() const
{
    QStringList right;
    for (const Answer &answer : answers) {
        if (answer.percent >= 100)
            right.append(answer.text);
    }
    return right;
}

bool ShortAnswerKey::isCatchAll(const QString &text)
{
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() &&
           std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c == u'*'; });
}
