#include "resultsfile.h"

#include "lockfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A writer holds the lock for the few milliseconds of one line. A lock older
// than this was left by a program that died on another computer (one that died
// on this computer frees its lock at once); a writer waits longer than this so
// that such a lock never stops the class.
constexpr std::chrono::seconds StaleLockTime{10};
static_assert(ResultsFile::DefaultLockWait > StaleLockTime);

ResultsFile::Failure systemFailure(int error, const QString &path)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return {ResultsFile::Fault::NoPermission, path, {}};
    case ENOSPC:
    case EDQUOT:
        return {ResultsFile::Fault::DiskFull, path, {}};
    default:
        return {ResultsFile::Fault::Other, path, qt_error_string(error)};
    }
}

// Waits for the lock in short pauses of random length: pauses that double,
// as QLockFile's own wait does, keep writers that met once meeting, and a
// class that grades at one word from the teacher would queue for longer than
// the wait.
LockFile::Attempt takeLock(LockFile &lock, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    for (;;) {
        const LockFile::Attempt attempt = lock.tryLock();
        if (attempt != LockFile::Attempt::Held || deadline.hasExpired())
            return attempt;
        QThread::msleep(QRandomGenerator::global()->bounded(10, 60));
    }
}

// How many bytes at the end of `tail` begin a character of UTF-8 that they
// do not end.
qsizetype halfCharacter(QByteArrayView tail)
{
    for (qsizetype back = 1; back <= tail.size(); ++back) {
        const uchar c = uchar(tail[tail.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// Opened for appending as the lines are written, or made: not through a
// link, and without waiting on a pipe given by mistake.
int openForAppending(const QString &path)
{
    return ::open(QFile::encodeName(path).constData(),
                  O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY,
                  0666);
}

// Writes all of `data`, going on after a write cut short. Returns 0 or the
// error number.
int writeAll(int fd, const QByteArray &data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            done += written;
    }
    return 0;
}

// Whether the program may write `path`, asked as the append asks: as the
// effective user, where QFileInfo asks as the real one.
bool writable(const QString &path)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), W_OK, AT_EACCESS) == 0;
}

} // namespace

QString ResultsFile::Failure::message() const
{
    const QString where = QDir::toNativeSeparators(path);
    switch (fault) {
    case Fault::NoFolder:
        return tr("The folder “%1” does not exist.").arg(where);
    case Fault::NoPermission:
        return tr("You have no permission to write to “%1”.").arg(where);
    case Fault::DiskFull:
        return tr("The disk that holds “%1” is full.").arg(where);
    case Fault::LockTimeout:
        return tr("Another program has been writing to “%1” for too long.").arg(where);
    case Fault::NotAFile:
        return tr("“%1” is not an ordinary file (a link, a pipe or a device stands there), so "
                  "nothing is written to it; it should be removed.")
            .arg(where);
    case Fault::OtherForm:
        return tr("“%1” holds results in another form, written by an earlier version of the "
                  "program or for a test with another number of questions. It is left as it is: "
                  "save this result in a new file, such as “%2”.")
            .arg(where, QDir::toNativeSeparators(detail));
    case Fault::Other:
        break;
    }
    return tr("Cannot write to “%1”: %2.").arg(where, detail);
}

ResultsFile::ResultsFile(const QString &path, std::chrono::milliseconds lockWait)
    : m_path(QFileInfo(path).absoluteFilePath()), m_lockWait(lockWait)
{
}

QString ResultsFile::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

std::optional<ResultsFile::Failure> ResultsFile::append(const QByteArray &header,
                                                        const QByteArray &line) const
{
    if (!QFileInfo(folder()).isDir())
        return Failure{Fault::NoFolder, folder(), {}};
    LockFile lock(lockPath(), StaleLockTime);
    switch (takeLock(lock, m_lockWait)) {
    case LockFile::Attempt::Taken:
        break;
    case LockFile::Attempt::Held:
        return Failure{Fault::LockTimeout, m_path, {}};
    case LockFile::Attempt::NotAFile:
        return Failure{Fault::NotAFile, lockPath(), {}};
    case LockFile::Attempt::Failed:
        if (const int error = lock.error(); error == EACCES || error == EPERM || error == EROFS)
            return Failure{Fault::NoPermission, folder(), {}};
        return Failure{Fault::Other, lockPath(), tr("the lock file cannot be made")};
    }

    const int fd = openForAppending(m_path);
    if (fd < 0 && (errno == ELOOP || errno == ENXIO))
        return Failure{Fault::NotAFile, m_path, {}};
    if (fd < 0)
        return systemFailure(errno, m_path);
    struct stat status = {};
    int error = ::fstat(fd, &status) == 0 ? 0 : errno;
    if (!error && !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Failure{Fault::NotAFile, m_path, {}};
    }
    if (!error && status.st_size > 0 && !holdsForm(header)) {
        ::close(fd);
        return otherForm(header);
    }
    if (!error) {
        const Tail tail = status.st_size == 0 ? Tail{} : mendedTail(fd, status.st_size);
        error = writeAll(fd, (status.st_size == 0 ? header : tail.ending) + line);
        // Part of a line written when the disk filled up is taken back, under
        // the lock that kept everyone else out: the file is as it was.
        if (error)
            std::ignore = ::ftruncate(fd, tail.size);
    }
    // The lock goes only once the line is on the disk, for every computer to see.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (error)
        return systemFailure(error, m_path);
    return std::nullopt;
}

std::optional<ResultsFile::Failure> ResultsFile::writableFault(const QByteArray &header) const
{
    if (!QFileInfo(folder()).isDir())
        return Failure{Fault::NoFolder, folder(), {}};
    // The lock file is made beside the results.
    if (!writable(folder()))
        return Failure{Fault::NoPermission, folder(), {}};
    if (LockFile::isNotAFile(lockPath()))
        return Failure{Fault::NotAFile, lockPath(), {}};
    struct stat status = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0)
        return std::nullopt;
    if (S_ISDIR(status.st_mode))
        return Failure{Fault::Other, m_path, qt_error_string(EISDIR)};
    if (!S_ISREG(status.st_mode))
        return Failure{Fault::NotAFile, m_path, {}};
    if (!writable(m_path))
        return Failure{Fault::NoPermission, m_path, {}};
    if (status.st_size > 0 && !holdsForm(header))
        return otherForm(header);
    return std::nullopt;
}

// A file whose last byte is a line break ends with a whole record. Otherwise a
// writer died in the middle of one: the bytes of a character it left half
// written are taken off, and its record is closed, its open quote first, so
// that the file reads as records of UTF-8 again. The quotes of a file written
// as CSV pair up, doubled ones included, so an odd count means an open one.
// Read through a descriptor of its own, of the file `fd` appends to.
ResultsFile::Tail ResultsFile::mendedTail(int fd, qint64 size) const
{
    Tail tail{size, {}};
    const int reader = ::open(QFile::encodeName(m_path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat read = {};
    struct stat written = {};
    if (reader < 0 || ::fstat(reader, &read) != 0 || ::fstat(fd, &written) != 0 ||
        read.st_dev != written.st_dev || read.st_ino != written.st_ino) {
        if (reader >= 0)
            ::close(reader);
        return tail;
    }
    QByteArray last(qMin<qint64>(size, 4), Qt::Uninitialized);
    if (::pread(reader, last.data(), size_t(last.size()), size - last.size()) != last.size() ||
        last.endsWith('\n')) {
        ::close(reader);
        return tail;
    }
    if (const qsizetype half = halfCharacter(last); half > 0 && ::ftruncate(fd, size - half) == 0) {
        tail.size = size - half;
        last.chop(half);
    }
    qint64 quotes = 0;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    for (qint64 at = 0; at < tail.size;) {
        const ssize_t got =
            ::pread(reader, chunk.data(), size_t(qMin<qint64>(chunk.size(), tail.size - at)), at);
        if (got <= 0)
            break;
        quotes += QByteArrayView(chunk.constData(), got).count('"');
        at += got;
    }
    ::close(reader);
    if (quotes % 2 == 1)
        tail.ending = "\"\r\n";
    else if (!last.isEmpty() && !last.endsWith('\n'))
        tail.ending = last.endsWith('\r') ? "\n" : "\r\n";
    return tail;
}

bool ResultsFile::holdsForm(const QByteArray &header) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    return file.read(header.size()) == header;
}

ResultsFile::Failure ResultsFile::otherForm(const QByteArray &header) const
{
    const QFileInfo info(m_path);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString proposed;
    for (int n = 2; n < 1000; ++n) {
        proposed =
            info.dir().filePath(u"%1 (%2)%3"_s.arg(info.completeBaseName()).arg(n).arg(suffix));
        const QFileInfo candidate(proposed);
        if (!candidate.exists() || candidate.size() == 0 ||
            (candidate.isFile() && ResultsFile(proposed).holdsForm(header)))
            break;
    }
    return {Fault::OtherForm, m_path, proposed};
}
