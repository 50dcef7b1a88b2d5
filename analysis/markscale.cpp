#include "markscale.h"

#include <QStringList>

int MarkScale::mark(int percent) const
{
    int mark = LowestMark;
    for (const int threshold : m_thresholds) {
        if (percent >= threshold)
            ++mark;
    }
    return mark;
}

QString MarkScale::markName(int mark)
{
    switch (mark) {
    case 3:
        return tr("Fair 3");
    case 4:
        return tr("Good 4");
    case 5:
        return tr("Very good 5");
    case 6:
        return tr("Excellent 6");
    default:
        return tr("Poor 2");
    }
}

std::optional<MarkScale> MarkScale::fromText(const QString &text)
{
    const QStringList parts = text.split(u',');
    Thresholds thresholds{};
    if (parts.size() != qsizetype(thresholds.size()))
        return std::nullopt;
    int below = 0;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        bool number = false;
        thresholds[i] = parts[qsizetype(i)].trimmed().toInt(&number);
        if (!number || thresholds[i] <= below || thresholds[i] > 100)
            return std::nullopt;
        below = thresholds[i];
    }
    return MarkScale(thresholds);
}

QString MarkScale::toText() const
{
    QStringList parts;
    for (const int threshold : m_thresholds)
        parts.append(QString::number(threshold));
    return parts.join(u',');
}
