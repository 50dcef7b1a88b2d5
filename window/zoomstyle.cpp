/*
 * Multiplies the base style's radio indicator and scroll bar sizes by the zoom factor; other
 * metrics pass through unchanged.
 */
#include "zoomstyle.h"

#include <cmath>

ZoomStyle::ZoomStyle(const QString &baseStyle) : FocusMarkStyle(baseStyle) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                           const QWidget *widget) const
{
    const int pixels = FocusMarkStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
        // Rounds to the nearest pixel: a 16-pixel scroll bar at factor 1.3 gives 20.8, so 21.
        return int(std::lround(pixels * m_factor));
    default:
        return pixels;
    }
}
