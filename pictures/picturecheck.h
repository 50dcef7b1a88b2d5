#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <optional>

// What walking a picture's structure tells before anything is decoded.
struct PictureLayout
{
    QSize size;         // from its header; invalid when it has none
    bool whole = false; // its data runs to its end: not cut short
    int passes = 0;     // the passes a decoder makes over it (a JPEG's scans)
    qint64 work = 0;    // 8x8 blocks decoded over all passes
    int bitsPerChannel = 8;
    int bytesPerPixel = 4; // that a decoded pixel takes
};

// Checks a picture a test brings, given as the bytes of its file, and
// decodes it, so that no picture can fail or stall the program once the test
// is showing. The picture may come from anywhere: its structure is walked
// first, cheaply, and a picture that is cut short, too large, or would cost
// more to decode than any real picture is refused before a decoder sees it.
// Each format the program reads brings its own walk; the format is told by
// the data, not by the file's name.
class PictureCheck
{
    Q_DECLARE_TR_FUNCTIONS(PictureCheck)

public:
    // The name of Qt's decoder for the format `data` is in ("jpeg", "png"),
    // or null for a format the program does not read.
    static const char *formatOf(const QByteArray &data);

    // Checks what can be checked without decoding `data`.
    explicit PictureCheck(const QByteArray &data);

    // Decodes the picture whole, unless it is refused already; damage the
    // decoder finds, even damage it works around, refuses the picture.
    void decode();

    // Why the picture is refused; none while it is not.
    const std::optional<QString> &fault() const { return m_fault; }
    // The picture's file, as given.
    const QByteArray &data() const { return m_data; }
    // The size its header states, before anything is decoded; invalid when
    // it states none.
    QSize size() const { return m_size; }
    // What the author should know of a picture that is not refused.
    const QStringList &warnings() const { return m_warnings; }
    // Once decoded, the picture the picture box shows: the picture, or when
    // it is larger than the box, the picture reduced to fit the box
    // PictureLimits::SharpScale times over; null when it is refused.
    const QImage &shown() const { return m_shown; }

    // The size the picture box shows a picture of `size` at, at the designed
    // zoom: its own, or reduced to fit the box, its sides in their proportion.
    static QSize sizeInBox(QSize size);

private:
    void checkLayout(const PictureLayout &layout);
    std::optional<QImage> decodeWhole();
    void fitToBox(const QImage &image);

    const QByteArray m_data;
    const char *m_decoder = nullptr; // the name of Qt's decoder for the format
    QByteArray (*m_forDecoder)(const QByteArray &data) = nullptr; // what it is given
    QString m_formatName;
    std::optional<QString> m_fault;
    QStringList m_warnings;
    QSize m_size;
    QImage m_shown;
};
