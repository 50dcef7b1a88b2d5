#pragma once

#include "focusmarkstyle.h"

// The window's style at a zoom: the sizes a style draws at its own scale,
// whatever the font (the circle of an option button, the width of a scroll
// bar), grow and shrink with the window.
class ZoomStyle : public FocusMarkStyle
{
    Q_OBJECT

public:
    explicit ZoomStyle(const QString &baseStyle);

    // Takes effect on the controls the style is set on anew.
    void setFactor(qreal factor) { m_factor = factor; }

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    qreal m_factor = 1;
};
