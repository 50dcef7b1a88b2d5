/*
 * Builds a bar chart of how many learners got each number of answers right, from the report's
 * score distribution, whose index is that number. make hands back a new chart for the caller to
 * own; image puts one in a scene of its own, sizes it, and renders it onto a white image at double
 * pixel density.
 */
#include "scorechart.h"

#include "classreport.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QPainter>
#include <QValueAxis>

QChart *ScoreChart::make(const ClassReport &report)
{
    const ClassStatistics::Scores &scores = report.statistics().scores();
    auto *learners = new QBarSet(tr("Learners"));
    learners->setColor(QColor(0x3b, 0x6e, 0xa8));
    QStringList rights;
    int most = 0;
    for (qsizetype right = 0; right < scores.distribution.size(); ++right) {
        *learners << scores.distribution[right];
        rights.append(QString::number(right));
        most = std::max(most, scores.distribution[right]);
    }
    auto *series = new QBarSeries;
    series->append(learners);
    series->setBarWidth(0.9);

    auto *chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(tr("Learners by the number of right answers"));
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *xAxis = new QBarCategoryAxis;
    xAxis->append(rights);
    xAxis->setTitleText(tr("Right answers"));
    chart->addAxis(xAxis, Qt::AlignBottom);
    series->attachAxis(xAxis);
    auto *yAxis = new QValueAxis;
    // At least 1, so that a class where no bar rises above zero still gets an axis from 0 to 1
    // rather than an empty range.
    yAxis->setRange(0, std::max(most, 1));
    yAxis->setTickType(QValueAxis::TicksDynamic);
    yAxis->setTickAnchor(0);
    // About six whole-number steps, rounded up: most 20 gives 25/6 = 4, so the ticks are 0, 4, …,
    // 20; most 3 gives a step of 1.
    yAxis->setTickInterval(std::max(1, (most + 5) / 6));
    yAxis->setLabelFormat(QStringLiteral("%d"));
    yAxis->setTitleText(tr("Learners"));
    chart->addAxis(yAxis, Qt::AlignLeft);
    series->attachAxis(yAxis);
    return chart;
}

QImage ScoreChart::image(const ClassReport &report, QSize size)
{
    QGraphicsScene scene;
    QChart *chart = make(report);
    scene.addItem(chart);
    chart->resize(size);
    // Drawn at twice the size it is shown, so that it stays sharp on paper.
    constexpr int Sharpness = 2;
    QImage image(size * Sharpness, QImage::Format_RGB32);
    image.setDevicePixelRatio(Sharpness);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(), size), chart->geometry());
    return image;
}
