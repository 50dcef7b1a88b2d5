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
    return bytes.isValidUtf8();
}

// A line end is never part of a character of UTF-8, so the lines are told
// apart before they are checked, each where it stands.
int Utf8Text::firstInvalidLine(QByteArrayView data)
{
    if (data.isValidUtf8())
        return 0;
    int line = 1;
    for (qsizetype start = 0; start < data.size(); ++line) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        if (!data.sliced(start, end - start).isValidUtf8())
            return line;
        start = end + (data.sliced(end).startsWith("\r\n") ? 2 : 1);
    }
    return 0;
}

Diagnostic Utf8Text::invalid(const QString &path, int line)
{
    return Diagnostic{path, line, tr("the text is not valid UTF-8")};
}
