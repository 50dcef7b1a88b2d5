#pragma once

#include "layout.h"

#include <QRect>

#include <array>

class QFont;
class QPixmap;

// How large the window is drawn, as a share of its designed size: every place
// of the layout, the font and the pictures alike. The learner zooms in steps
// from 100 % to 200 % on any screen, a window larger than the screen
// scrolling; a screen too small for the designed size starts the window at
// the largest smaller step that fits, down to 50 %.
class Zoom
{
public:
    static constexpr std::array Steps = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
    static constexpr int Designed = 100;

    // The designed size.
    Zoom() = default;
    // One of the steps.
    explicit Zoom(int percent);

    // Where a window of `designed` size at 100 % starts on a screen with the
    // `free` area: 100 %, or the largest smaller step that fits, or the
    // smallest step when none does.
    static Zoom toFit(QSize designed, QSize free);
    // One step larger, unless that passes 200 %; else this.
    Zoom larger() const;
    // One step smaller, down to the step the window starts at; else this.
    Zoom smaller(QSize designed, QSize free) const;

    int percent() const { return Steps[m_step]; }
    qreal factor() const { return percent() / 100.0; }
    bool operator==(const Zoom &other) const = default;

    // A rectangle of the designed size at this size, its edges rounded so that
    // controls side by side stay side by side.
    QRect scaled(const QRect &rect) const;
    QSize scaled(QSize size) const;
    QFont scaled(const QFont &font) const;
    // A picture as kept for the picture box (PictureCheck::shown) at this
    // size, on a screen of `pixelRatio` device pixels to a pixel: scaled
    // smoothly from the picture as kept, so as sharp as it can be.
    QPixmap scaled(const QPixmap &picture, qreal pixelRatio) const;

private:
    static Zoom atStep(int step);
    bool fits(QSize designed, QSize free) const;

    static constexpr int DesignedStep = 5;
    static_assert(Steps[DesignedStep] == Designed);
    int m_step = DesignedStep;
};
