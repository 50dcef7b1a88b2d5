#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

// The marks of the Bulgarian six-point scale, 2 (Слаб) to 6 (Отличен), given
// by the percent of right answers: a mark from the lowest percent that earns
// it, which the teacher sets.
class MarkScale
{
    Q_DECLARE_TR_FUNCTIONS(MarkScale)

public:
    static constexpr int LowestMark = 2;
    static constexpr int HighestMark = 6;
    // The lowest percent of 3, 4, 5 and 6, unless the teacher sets others.
    using Thresholds = std::array<int, 4>;
    static constexpr Thresholds DefaultThresholds = {50, 65, 80, 90};

    MarkScale() = default;
    explicit MarkScale(const Thresholds &thresholds) : m_thresholds(thresholds) {}

    const Thresholds &thresholds() const { return m_thresholds; }
    int mark(int percent) const;
    // "Добър 4" and the like.
    static QString markName(int mark);

    // Thresholds written as "50,65,80,90": four whole percents from 1 to
    // 100, each above the one before. Nothing for anything else.
    static std::optional<MarkScale> fromText(const QString &text);
    QString toText() const;

private:
    Thresholds m_thresholds = DefaultThresholds;
};
