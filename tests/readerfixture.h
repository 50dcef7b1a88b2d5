#pragma once

#include "contentfolder.h"
#include "settingsrows.h"

#include <QBuffer>
#include <QImage>

// What the tests of the content reader share.

using namespace Qt::Literals::StringLiterals;

// The errors and warnings of a folder, as "file:line: message" in English.
inline QStringList diagnosticsOf(const ContentFolder &folder)
{
    QStringList lines;
    for (const Diagnostic &diagnostic : folder.diagnostics())
        lines.append(diagnostic.toString());
    return lines;
}

// Six settings rows whose consistency switch ends in `control`.
inline QByteArray settingsWithControl(char control)
{
    return settingsFile(settingsRows(u'0', QChar(control), u"Проба - граници"_s, u'1', u'0'));
}

// A JPEG of one colour.
inline QByteArray jpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return buffer.data();
}
