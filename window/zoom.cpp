#include "zoom.h"

#include "layout.h"
#include "picturecheck.h"

#include <QFont>
#include <QPixmap>

#include <algorithm>
#include <cmath>

Zoom::Zoom(int percent)
    : m_step(int(std::find(Steps.begin(), Steps.end(), percent) - Steps.begin()))
{
    Q_ASSERT(m_step < int(Steps.size()));
}

Zoom Zoom::atStep(int step)
{
    return Zoom(Steps[step]);
}

Zoom Zoom::toFit(QSize designed, QSize free)
{
    Zoom zoom;
    while (zoom.m_step > 0 && !zoom.fits(designed, free))
        --zoom.m_step;
    return zoom;
}

Zoom Zoom::larger() const
{
    return m_step + 1 == int(Steps.size()) ? *this : atStep(m_step + 1);
}

Zoom Zoom::smaller(QSize designed, QSize free) const
{
    if (m_step <= toFit(designed, free).m_step)
        return *this;
    return atStep(m_step - 1);
}

bool Zoom::fits(QSize designed, QSize free) const
{
    const QSize size = scaled(designed);
    return size.width() <= free.width() && size.height() <= free.height();
}

QRect Zoom::scaled(const QRect &rect) const
{
    const auto edge = [this](int pixels) { return int(std::lround(pixels * factor())); };
    const int left = edge(rect.left());
    const int top = edge(rect.top());
    return QRect(left, top, edge(rect.left() + rect.width()) - left,
                 edge(rect.top() + rect.height()) - top);
}

QSize Zoom::scaled(QSize size) const
{
    return scaled(QRect(QPoint(), size)).size();
}

QFont Zoom::scaled(const QFont &font) const
{
    QFont zoomed = font;
    zoomed.setPointSizeF(font.pointSizeF() * factor());
    return zoomed;
}

QPixmap Zoom::scaled(const QPixmap &picture, qreal pixelRatio) const
{
    if (picture.isNull())
        return picture;
    const QSize pixels =
        (QSizeF(scaled(PictureCheck::sizeInBox(picture.size()))) * pixelRatio).toSize();
    QPixmap drawn = pixels == picture.size()
                        ? picture
                        : picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    drawn.setDevicePixelRatio(pixelRatio);
    return drawn;
}
