#include "jpeglayout.h"

namespace {

// Walks marker segments, the coded data of every scan after its header, and
// the end marker. Data cut short ends before that marker, and Qt's decoder
// then greys what is missing without failing. What follows the end marker is
// not part of the picture.
class JpegWalk
{
public:
    explicit JpegWalk(const QByteArray &data) : m_data(data) {}

    PictureLayout walk()
    {
        if (m_data.size() < 2 || byte(0) != 0xFF || byte(1) != 0xD8)
            return m_layout;
        m_at = 2;
        while (std::optional<uchar> marker = nextMarker()) {
            if (*marker == 0xD9) {
                m_layout.whole = true;
                break;
            }
            if (!takeSegment(*marker))
                break;
        }
        return m_layout;
    }

private:
    uchar byte(qsizetype i) const { return uchar(m_data[i]); }

    // The marker at m_at, after the fill bytes that may stand before it.
    std::optional<uchar> nextMarker()
    {
        if (m_at >= m_data.size() || byte(m_at) != 0xFF)
            return std::nullopt;
        while (m_at < m_data.size() && byte(m_at) == 0xFF)
            ++m_at;
        if (m_at >= m_data.size())
            return std::nullopt;
        return byte(m_at++);
    }

    // Reads the segment of `marker` and what follows it up to the next
    // marker; false when the data ends within it.
    bool takeSegment(uchar marker)
    {
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // no length follows
            return true;
        if (m_at + 2 > m_data.size())
            return false;
        const qsizetype length = qsizetype(byte(m_at)) << 8 | byte(m_at + 1);
        if (length < 2 || m_at + length > m_data.size())
            return false;
        const qsizetype payload = m_at + 2;
        m_at += length;
        if (isFrameHeader(marker))
            readFrame(payload, length - 2);
        if (marker != 0xDA)
            return true;
        countScan(payload, length - 2);
        return skipCodedData();
    }

    // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC).
    static bool isFrameHeader(uchar marker)
    {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC;
    }

    // The precision, the height and the width of the first frame header.
    void readFrame(qsizetype at, qsizetype length)
    {
        if (length < 5 || m_layout.size.isValid())
            return;
        const int height = byte(at + 1) << 8 | byte(at + 2);
        const int width = byte(at + 3) << 8 | byte(at + 4);
        m_layout.size = QSize(width, height);
        m_blocks = qint64((width + 7) / 8) * ((height + 7) / 8);
    }

    // A scan goes over every block of each channel it names: counted as
    // blocks of the whole picture, a bound also for a channel stored at less.
    void countScan(qsizetype at, qsizetype length)
    {
        ++m_layout.passes;
        const int channels = length > 0 ? byte(at) : 0;
        m_layout.work += channels * m_blocks;
    }

    // A scan's coded data runs to the next marker; 0xFF 0x00 stands for
    // 0xFF within it, and restart markers belong to it.
    bool skipCodedData()
    {
        for (;;) {
            m_at = m_data.indexOf(char(0xFF), m_at);
            if (m_at < 0 || m_at + 1 >= m_data.size())
                return false;
            const uchar next = byte(m_at + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
                m_at += 2;
            else if (next == 0xFF)
                ++m_at;
            else
                return true;
        }
    }

    const QByteArray &m_data;
    qsizetype m_at = 0;
    qint64 m_blocks = 0; // 8x8 blocks of one channel of the whole picture
    PictureLayout m_layout;
};

} // namespace

PictureLayout jpegLayout(const QByteArray &data)
{
    return JpegWalk(data).walk();
}
