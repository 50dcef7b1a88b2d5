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

// The chunks that make the pixels and how they look: the header, the
// palette, the data, the end, and the small chunks of a fixed size that say
// how the colours are to be taken. The rest (texts, compressed or not, a
// colour profile, times, frames of an animation) shows nothing in a picture
// box, and a decoder inflates a compressed text whole, each of them, before it
// reads a pixel.
bool makesPixels(QByteArrayView type)
{
    for (const char *kept :
         {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT"}) {
        if (type == kept)
            return true;
    }
    return false;
}

// Each chunk of `data` in turn, from the header chunk to the end chunk, as
// far as the data holds them whole; `visit` is given a chunk's type and its
// bytes, length to checksum, and returns whether to go on.
template <typename Visit> void walkChunks(const QByteArray &data, Visit visit)
{
    if (!data.startsWith(Signature))
        return;
    qsizetype at = Signature.size();
    while (at + 12 <= data.size()) {
        const quint32 length = bigEndian(data, at);
        if (length > quint32(data.size() - at - 12))
            return;
        const QByteArrayView type = QByteArrayView(data).sliced(at + 4, 4);
        if (at == Signature.size() && (type != "IHDR" || length < 13))
            return;
        if (!visit(type, QByteArrayView(data).sliced(at, 12 + qsizetype(length))))
            return;
        at += 12 + qsizetype(length);
    }
}

} // namespace

// What follows the end chunk is not part of the picture.
PictureLayout pngLayout(const QByteArray &data)
{
    PictureLayout layout;
    bool grey = false;
    bool transparent = false;
    walkChunks(data, [&](QByteArrayView type, QByteArrayView chunk) {
        if (type == "IHDR") {
            const QByteArray header = chunk.sliced(8, 13).toByteArray();
            layout.size = QSize(side(bigEndian(header, 0)), side(bigEndian(header, 4)));
            layout.passes = 1;
            layout.work =
                (qint64(layout.size.width()) + 7) / 8 * ((qint64(layout.size.height()) + 7) / 8);
            layout.bitsPerChannel = uchar(header[8]);
            grey = header[9] == 0;
        } else if (type == "tRNS") {
            transparent = true;
        } else if (type == "IEND") {
            layout.whole = true;
            return false;
        }
        return true;
    });
    // Qt keeps 16 bits a channel: in two bytes a pixel for an opaque grey
    // picture, in eight for any other.
    if (layout.bitsPerChannel == 16)
        layout.bytesPerPixel = grey && !transparent ? 2 : 8;
    return layout;
}

QByteArray pngPixels(const QByteArray &data)
{
    QByteArray kept = Signature.toByteArray();
    walkChunks(data, [&kept](QByteArrayView type, QByteArrayView chunk) {
        if (makesPixels(type))
            kept += chunk;
        return type != "IEND";
    });
    return kept;
}
