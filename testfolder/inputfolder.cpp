#include "inputfolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = ReadFault::Kind;

// The words for a failed open or read, of a folder or of a file.
ReadFault faultOf(int error, bool folder)
{
    switch (error) {
    case ENOENT:
        return {Kind::Missing, folder ? InputFolder::tr("the folder is missing")
                                      : InputFolder::tr("the file is missing")};
    case ELOOP:
        return {Kind::Link, InputFolder::tr("a symbolic link: a test folder is read from its own "
                                            "files only")};
    case ENOTDIR:
        return {Kind::NotAFolder, InputFolder::tr("not a folder")};
    case ENXIO: // a socket
        return {Kind::NotAFile, InputFolder::tr("not a regular file")};
    case EACCES:
    case EPERM:
        return {Kind::Unreadable,
                folder ? InputFolder::tr("the folder cannot be read: no permission to read it")
                       : InputFolder::tr("the file cannot be read: no permission to read it")};
    default:
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        return {Kind::Unreadable, folder
                                      ? InputFolder::tr("the folder cannot be read: %1").arg(reason)
                                      : InputFolder::tr("the file cannot be read: %1").arg(reason)};
    }
}

ReadFault tooLarge(qint64 cap)
{
    return {
        Kind::TooLarge,
        InputFolder::tr("the file is larger than the limit of %1 bytes").arg(QString::number(cap))};
}

// A descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    operator int() const { return m_fd; }

private:
    int m_fd;
};

// Up to `cap` + 1 bytes of `fd`, so that a file that grew past its cap since
// its size was looked at is told by its length; none on a failed read.
std::optional<QByteArray> readUpTo(int fd, qint64 expected, qint64 cap)
{
    QByteArray data(qMin(expected, cap) + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size <= cap) {
        if (size == data.size())
            data.resize(qMin(qint64(size) * 2, cap + 1));
        const ssize_t got = ::read(fd, data.data() + size, size_t(data.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        size += got;
    }
    data.truncate(size);
    return data;
}

} // namespace

InputFolder InputFolder::open(const QByteArray &path)
{
    return openAt(AT_FDCWD, path, 0);
}

InputFolder InputFolder::folder(const QByteArray &name) const
{
    return openAt(m_fd, name, O_NOFOLLOW);
}

InputFolder InputFolder::openAt(int at, const QByteArray &name, int flags)
{
    const int fd =
        ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC | flags);
    if (fd >= 0)
        return InputFolder(fd, std::nullopt);
    // Where a link stands that is not followed, the system says "not a
    // folder": whether it is a link has to be asked.
    int error = errno;
    struct stat status;
    if (error == ENOTDIR && (flags & O_NOFOLLOW) &&
        ::fstatat(at, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(status.st_mode))
        error = ELOOP;
    return InputFolder(-1, faultOf(error, true));
}

InputFolder::InputFolder(InputFolder &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_fault(std::move(other.m_fault))
{
}

InputFolder &InputFolder::operator=(InputFolder &&other) noexcept
{
    std::swap(m_fd, other.m_fd);
    std::swap(m_fault, other.m_fault);
    return *this;
}

InputFolder::~InputFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InputFolder::Listing InputFolder::list() const
{
    // A descriptor of its own, which the listing takes over and closes.
    const int fd = ::openat(m_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        const ReadFault fault = faultOf(errno, true);
        if (fd >= 0)
            ::close(fd);
        return {{}, fault};
    }
    Listing listing;
    for (;;) {
        errno = 0; // the end of the listing and a failure look alike but for errno
        const dirent *entry = ::readdir(dir);
        if (!entry)
            break;
        if (entry->d_name[0] == '.')
            continue;
        struct stat status;
        const bool isFolder = ::fstatat(m_fd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISDIR(status.st_mode);
        listing.entries.append({QByteArray(entry->d_name), isFolder});
    }
    if (errno != 0)
        listing.fault = faultOf(errno, true);
    ::closedir(dir);
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const Entry &a, const Entry &b) { return a.name < b.name; });
    return listing;
}

// Opens first, then checks what was opened: between a check of the name and
// an open of it, the file could be swapped for a link or a FIFO, which would
// block the reader for ever. Opened without waiting, a FIFO is then refused.
InputFolder::File InputFolder::read(const QByteArray &name, qint64 cap) const
{
    const Descriptor fd(::openat(m_fd, name.constData(),
                                 O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW));
    struct stat status;
    if (fd < 0 || ::fstat(fd, &status) != 0)
        return {{}, faultOf(errno, false)};
    if (!S_ISREG(status.st_mode))
        return {{}, ReadFault{Kind::NotAFile, tr("not a regular file")}};
    if (status.st_size > cap)
        return {{}, tooLarge(cap)};
    const std::optional<QByteArray> data = readUpTo(fd, status.st_size, cap);
    if (!data)
        return {{}, faultOf(errno, false)};
    if (data->size() > cap)
        return {{}, tooLarge(cap)};
    return {*data, std::nullopt};
}
