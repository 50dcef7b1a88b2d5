#include "pnglayout.h"

#include <limits>

namespace {

constexpr QByteArrayView Signature("\x89PNG\r\n\x1A\n");

quint32 bigEndian(const QByteArray &data, qsizetype at)
{
    const auto byte = [&data](qsizetype i) { return quint32(uchar(data[i])); };
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
}

// A side as a QSize holds it: one past the cap is refused as too large all
// the same.
int side(quint32 value)
{
    return int(qMin<quint32>(value, std::numeric_limits<int>::max()));
}

} // namespace

// The signature, then chunks of a length, a type, the data and a checksum;
// the header chunk first, the end chunk last. What follows the end chunk is
// not part of the picture.
PictureLayout pngLayout(const QByteArray &data)
{
    PictureLayout layout;
    if (!data.startsWith(Signature))
        return layout;
    qsizetype at = Signature.size();
    while (at + 12 <= data.size()) {
        const quint32 length = bigEndian(data, at);
        if (length > quint32(data.size() - at - 12))
            break;
        const QByteArrayView type = QByteArrayView(data).sliced(at + 4, 4);
        if (at == Signature.size()) {
            if (type != "IHDR" || length < 13)
                break;
            layout.size = QSize(side(bigEndian(data, at + 8)), side(bigEndian(data, at + 12)));
            layout.passes = 1;
            layout.work = (qint64(layout.size.width()) + 7) / 8 * ((layout.size.height() + 7) / 8);
        }
        if (type == "IEND") {
            layout.whole = true;
            break;
        }
        at += 12 + qsizetype(length);
    }
    return layout;
}
