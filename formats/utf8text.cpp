#include "utf8text.h"

#include <QStringDecoder>

Utf8Text::Lines Utf8Text::decode(QByteArrayView data)
{
    QByteArray text =
        (data.startsWith(ByteOrderMark) ? data.sliced(ByteOrderMark.size()) : data).toByteArray();
    text.replace("\r\n", "\n").replace('\r', '\n');
    if (text.endsWith('\n'))
        text.chop(1);

    Lines lines;
    if (text.isEmpty())
        return lines;
    const QList<QByteArray> rawLines = text.split('\n');
    for (qsizetype n = 0; n < rawLines.size(); ++n) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString line = decoder(rawLines[n]);
        // The rest is not read: text that is not UTF-8 is most likely not
        // text at all.
        if (decoder.hasError()) {
            lines.invalidLine = int(n + 1);
            return lines;
        }
        lines.lines.append(line);
    }
    return lines;
}

bool Utf8Text::isValid(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder(bytes);
    return !decoder.hasError();
}

Diagnostic Utf8Text::invalid(const QString &path, int line)
{
    return Diagnostic{path, line, tr("the text is not valid UTF-8")};
}
