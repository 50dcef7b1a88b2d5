#include "resultsfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

// Waits for the lock in short pauses of random length. QLockFile's own wait
// doubles its pauses, so writers that met once keep meeting: a class that
// grades at one word from the teacher would queue for longer than the wait.
bool takeLock(QLockFile &lock, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(QRandomGenerator::global()->bounded(10, 60));
    }
    return true;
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
    QLockFile lock(lockPath());
    lock.setStaleLockTime(StaleLockTime);
    if (!takeLock(lock, m_lockWait)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return Failure{Fault::LockTimeout, m_path, {}};
        case QLockFile::PermissionError:
            return Failure{Fault::NoPermission, folder(), {}};
        default:
            return Failure{Fault::Other, lockPath(), tr("the lock file cannot be made")};
        }
    }

    // Appending, with no reader at the other end of a pipe given by mistake
    // failing at once instead of waiting.
    const int fd = ::open(QFile::encodeName(m_path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0)
        return systemFailure(errno, m_path);
    struct stat status = {};
    int error = ::fstat(fd, &status) == 0 ? 0 : errno;
    if (!error && status.st_size > 0 && !holdsForm(header)) {
        ::close(fd);
        return otherForm(header);
    }
    if (!error) {
        const QByteArray records = (status.st_size == 0 ? header : mendedTail()) + line;
        error = writeAll(fd, records);
        // Part of a line written when the disk filled up is taken back, under
        // the lock that kept everyone else out: the file is as it was.
        if (error && S_ISREG(status.st_mode))
            std::ignore = ::ftruncate(fd, status.st_size);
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
    const QFileInfo file(m_path);
    if (file.isDir())
        return Failure{Fault::Other, m_path, qt_error_string(EISDIR)};
    if (file.exists() && !writable(m_path))
        return Failure{Fault::NoPermission, m_path, {}};
    if (file.size() > 0 && !holdsForm(header))
        return otherForm(header);
    return std::nullopt;
}

// A file whose last byte is a line break ends with a whole record. Otherwise a
// writer died in the middle of one: its record is closed, its open quote
// first, so that the file reads as records again. The quotes of a file written
// as CSV pair up, doubled ones included, so an odd count means an open one.
QByteArray ResultsFile::mendedTail() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || !file.seek(file.size() - 1))
        return {};
    const QByteArray last = file.read(1);
    if (last == "\n")
        return {};
    file.seek(0);
    qint64 quotes = 0;
    while (!file.atEnd())
        quotes += file.read(1 << 16).count('"');
    if (quotes % 2 == 1)
        return "\"\r\n";
    return last == "\r" ? "\n" : "\r\n";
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
