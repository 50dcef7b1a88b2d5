#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>

class ClassReport;
class QChart;

// The chart of a class's scores: how many learners answered each number of
// questions right, as bars. The window shows it in a chart view; the report's
// document holds it as a picture. Its numbers are also in a table beside it.
class ScoreChart
{
    Q_DECLARE_TR_FUNCTIONS(ScoreChart)

public:
    // A new chart, for the caller to own.
    static QChart *make(const ClassReport &report);
    // The chart drawn at `size`, for a document.
    static QImage image(const ClassReport &report, QSize size);
};
