#include "picturecheck.h"

#include "jpeglayout.h"
#include "picturelimits.h"
#include "pnglayout.h"

#include <QBuffer>
#include <QImageReader>
#include <QLoggingCategory>

#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A format the program reads: how its data starts, Qt's decoder for it, its
// name for the author, and the walk that tells its layout.
struct Format
{
    QByteArrayView signature;
    const char *decoder;
    const char *name;
    PictureLayout (*layout)(const QByteArray &data);
    // What the decoder is given of the data; null for all of it.
    QByteArray (*forDecoder)(const QByteArray &data);
};

const Format Formats[] = {
    {QByteArrayView("\xFF\xD8"), "jpeg", "JPEG", jpegLayout, nullptr},
    {QByteArrayView("\x89PNG\r\n\x1A\n"), "png", "PNG", pngLayout, pngPixels},
};

const Format *formatOfData(const QByteArray &data)
{
    for (const Format &format : Formats) {
        if (data.startsWith(format.signature))
            return &format;
    }
    return nullptr;
}

// Qt refuses to allocate more than this for one picture, whatever its header
// said: a picture the check lets through and no more.
constexpr int AllocationMegabytes = 64;
static_assert(PictureLimits::MaxDecodedBytes <= qint64(AllocationMegabytes) << 20,
              "a picture the reader lets through must not fail for want of memory");

// What the decoder writes to the standard error itself while this lives,
// kept for the check instead: libpng tells its errors there, past Qt's log.
// Anything else written meanwhile is passed on once it ends.
class StandardErrorKept
{
public:
    StandardErrorKept()
    {
        std::fflush(stderr);
        m_kept = ::memfd_create("izpit-decoder", MFD_CLOEXEC);
        m_saved = m_kept >= 0 ? ::dup(STDERR_FILENO) : -1;
        if (m_saved >= 0 && ::dup2(m_kept, STDERR_FILENO) < 0) {
            ::close(m_saved);
            m_saved = -1;
        }
    }
    ~StandardErrorKept() { restore(); }
    StandardErrorKept(const StandardErrorKept &) = delete;
    StandardErrorKept &operator=(const StandardErrorKept &) = delete;

    // Ends the keeping; the errors libpng wrote, in its words.
    QStringList libpngErrors()
    {
        restore();
        return m_libpngErrors;
    }

private:
    void restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            QByteArray written(1 << 16, Qt::Uninitialized);
            const ssize_t size = ::pread(m_kept, written.data(), size_t(written.size()), 0);
            written.truncate(qMax<ssize_t>(size, 0));
            for (const QByteArray &line : written.split('\n')) {
                if (line.startsWith(LibpngError))
                    m_libpngErrors.append(QString::fromUtf8(line.sliced(LibpngError.size())));
                else if (!line.isEmpty())
                    std::fprintf(stderr, "%s\n", line.constData());
            }
        }
        if (m_kept >= 0)
            ::close(m_kept);
        m_kept = -1;
    }

    static constexpr QByteArrayView LibpngError{"libpng error: "};
    int m_kept = -1;
    int m_saved = -1;
    QStringList m_libpngErrors;
};

// What Qt's image decoders log while this lives, held back from the log.
// Damage that the JPEG decoder works around is only logged, so this is how
// the check learns of it; and a teacher's check lists the reader's messages,
// not Qt's. A note (libpng's on a colour profile, say) is no damage. One at a
// time, on the thread that reads.
class DecoderComplaints
{
public:
    DecoderComplaints()
    {
        current = this;
        previous = qInstallMessageHandler(&DecoderComplaints::handle);
    }
    ~DecoderComplaints()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    DecoderComplaints(const DecoderComplaints &) = delete;
    DecoderComplaints &operator=(const DecoderComplaints &) = delete;

    const QStringList &messages() const { return m_messages; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (current && context.category &&
            QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.gui.imageio"))) {
            if (type != QtInfoMsg && type != QtDebugMsg)
                current->m_messages.append(message);
        } else if (previous) {
            previous(type, context, message);
        }
    }

    static inline DecoderComplaints *current = nullptr;
    static inline QtMessageHandler previous = nullptr;
    QStringList m_messages;
};

} // namespace

const char *PictureCheck::formatOf(const QByteArray &data)
{
    const Format *format = formatOfData(data);
    return format ? format->decoder : nullptr;
}

PictureCheck::PictureCheck(const QByteArray &data) : m_data(data)
{
    const Format *format = formatOfData(m_data);
    if (!format) {
        m_fault = tr("not a readable JPEG or PNG picture");
        return;
    }
    m_decoder = format->decoder;
    m_forDecoder = format->forDecoder;
    m_formatName = QString::fromLatin1(format->name);
    checkLayout(format->layout(m_data));
}

// The size is checked before the structure: a picture too large to decode is
// refused as such, whatever else is wrong with it.
void PictureCheck::checkLayout(const PictureLayout &layout)
{
    const QSize size = layout.size;
    m_size = size;
    if (size.isEmpty()) {
        m_fault = tr("not a readable %1 picture").arg(m_formatName);
    } else if (size.width() > PictureLimits::MaxSide || size.height() > PictureLimits::MaxSide) {
        m_fault = tr("%1x%2 pixels: the picture is too large; the limit is %3x%3 pixels")
                      .arg(QString::number(size.width()), QString::number(size.height()),
                           QString::number(PictureLimits::MaxSide));
    } else if (qint64(size.width()) * size.height() * layout.bytesPerPixel >
               PictureLimits::MaxDecodedBytes) {
        m_fault = tr("%1x%2 pixels of %3 bits a channel: the picture is too large; at %3 bits a "
                     "channel the limit is %4 pixels in all, or save it at 8 bits a channel")
                      .arg(QString::number(size.width()), QString::number(size.height()),
                           QString::number(layout.bitsPerChannel),
                           QString::number(PictureLimits::MaxDecodedBytes / layout.bytesPerPixel));
    } else if (!layout.whole) {
        m_fault = tr("the picture is cut short: its %1 data ends before the end of the picture")
                      .arg(m_formatName);
    } else if (layout.passes > PictureLimits::MaxScans) {
        m_fault = tr("%n scan(s): a JPEG picture is decoded scan by scan, and one with more than "
                     "%1 takes too long to decode; save it again as an ordinary JPEG",
                     nullptr, layout.passes)
                      .arg(PictureLimits::MaxScans);
    } else if (layout.work > PictureLimits::MaxWork) {
        m_fault = tr("%n scan(s) of %1x%2 pixels: the picture would take too long to decode; save "
                     "it again as an ordinary JPEG",
                     nullptr, layout.passes)
                      .arg(QString::number(size.width()), QString::number(size.height()));
    }
}

void PictureCheck::decode()
{
    if (m_fault)
        return;
    if (const std::optional<QImage> image = decodeWhole())
        fitToBox(*image);
}

// The whole picture, or none when the decoder failed or complained.
std::optional<QImage> PictureCheck::decodeWhole()
{
    QBuffer buffer;
    buffer.setData(m_forDecoder ? m_forDecoder(m_data) : m_data);
    buffer.open(QIODevice::ReadOnly);
    // Process-wide; nothing else the program decodes comes near it.
    QImageReader::setAllocationLimit(AllocationMegabytes);
    QImageReader reader(&buffer, m_decoder);
    QImage image;
    bool decoded = false;
    QStringList complaints;
    {
        const DecoderComplaints listening;
        StandardErrorKept written;
        decoded = reader.read(&image);
        complaints = written.libpngErrors() + listening.messages();
    }
    if (!decoded && complaints.isEmpty())
        m_fault = tr("not a readable %1 picture").arg(m_formatName);
    else if (!decoded || !complaints.isEmpty())
        m_fault = tr("the picture is damaged and does not decode whole (the decoder says: %1)")
                      .arg(complaints.first());
    return m_fault ? std::nullopt : std::optional<QImage>(image);
}

// A picture larger than the box is reduced once, here, to fit it whole at the
// largest the window draws it: its sides in their own proportion, its pixels
// averaged smoothly. One that fits is kept as it was decoded.
void PictureCheck::fitToBox(const QImage &image)
{
    const QSize box(PictureLimits::BoxWidth, PictureLimits::BoxHeight);
    const QSize shown = sizeInBox(image.size());
    if (shown == image.size()) {
        m_shown = image;
        return;
    }
    const QSize sharp = box * PictureLimits::SharpScale;
    m_shown = image.width() <= sharp.width() && image.height() <= sharp.height()
                  ? image
                  : image.scaled(sharp, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_warnings.append(tr("%1x%2 pixels: larger than the picture box of %3x%4, so the picture is "
                         "shown reduced to %5x%6; draw it at the box's size to show it sharp")
                          .arg(QString::number(image.width()), QString::number(image.height()),
                               QString::number(box.width()), QString::number(box.height()),
                               QString::number(shown.width()), QString::number(shown.height())));
}

QSize PictureCheck::sizeInBox(QSize size)
{
    const QSize box(PictureLimits::BoxWidth, PictureLimits::BoxHeight);
    if (size.width() <= box.width() && size.height() <= box.height())
        return size;
    return size.scaled(box, Qt::KeepAspectRatio);
}
