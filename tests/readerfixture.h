#pragma once

#include "contentfolder.h"
#include "settingsrows.h"

#include <QBuffer>
#include <QImage>

// What the tests of the content reader share.

using namespace Qt::Literals::StringLiterals;

// Errors and warnings as "file:line: message" in English.
inline QStringList diagnosticsOf(const QList<Diagnostic> &diagnostics)
{
    QStringList lines;
    for (const Diagnostic &diagnostic : diagnostics)
        lines.append(diagnostic.toString());
    return lines;
}

// Those of a folder.
inline QStringList diagnosticsOf(const ContentFolder &folder)
{
    return diagnosticsOf(folder.diagnostics());
}

// Six settings rows whose consistency switch ends in `control`.
inline QByteArray settingsWithControl(char control)
{
    return settingsFile(settingsRows(u'0', QChar(control), u"Проба - граници"_s, u'1', u'1'));
}

// A picture of one colour, in `format` ("JPEG", "PNG").
inline QByteArray picture(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

inline QByteArray jpeg(QSize size)
{
    return picture(size, "JPEG");
}

// A detailed picture, so that its JPEG data is mostly scan.
inline QByteArray detailedJpeg()
{
    QImage image(200, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 13) % 256, (x * y) % 256));
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}
