#include "lockfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The name of the program running as `pid` on this computer, empty when it
// cannot be told.
QByteArray programName(qint64 pid)
{
    QByteArray link(4096, Qt::Uninitialized);
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t size = ::readlink(exe.constData(), link.data(), size_t(link.size()));
    if (size <= 0)
        return {};
    link.truncate(size);
    if (link.endsWith(" (deleted)"))
        link.chop(10);
    return link.sliced(link.lastIndexOf('/') + 1);
}

// What a lock says of its owner, as QLockFile writes it: the process, the
// program, the computer and its unique id, and the boot.
QByteArray ownerLines()
{
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + '\n' + programName(pid) + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// Whether the program that wrote `lines` has ended on this computer.
bool ownerEnded(const QByteArray &lines)
{
    const QList<QByteArray> owner = lines.split('\n');
    if (owner.size() < 3)
        return false;
    bool number = false;
    const qint64 pid = owner[0].toLongLong(&number);
    const QByteArray machine = owner.value(3);
    if (!number || pid <= 0 || QString::fromUtf8(owner[2]) != QSysInfo::machineHostName() ||
        (!machine.isEmpty() && machine != QSysInfo::machineUniqueId()))
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // Another program that took its number since.
    const QByteArray running = programName(pid);
    return !running.isEmpty() && running != owner[1];
}

// The locks a living owner holds on its lock file, on this computer and, for
// a network folder, on the server: while they hold, the lock is not stale.
bool lockNatively(int fd)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &whole) == 0 || errno == EBADF;
}

qint64 millisecondsSince(const timespec &then)
{
    timespec now = {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (qint64(now.tv_sec) - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1000000;
}

} // namespace

LockFile::LockFile(const QString &path, std::chrono::milliseconds staleTime)
    : m_path(QFile::encodeName(path)), m_staleTime(staleTime)
{
}

LockFile::~LockFile()
{
    unlock();
}

LockFile::Attempt LockFile::tryLock()
{
    // Once more when a stale lock was taken away.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            const QByteArray owner = ownerLines();
            [[maybe_unused]] const ssize_t written = ::write(m_fd, owner.constData(), owner.size());
            lockNatively(m_fd);
            return Attempt::Taken;
        }
        if (errno != EEXIST)
            return failed();
        // Opened first, without following a link or waiting, and only then
        // looked at: what stands there could be swapped at any moment.
        int fd =
            ::open(m_path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES)
            fd = ::open(m_path.constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            continue;
        if (fd < 0)
            return errno == ELOOP || errno == ENXIO ? Attempt::NotAFile : failed();
        struct stat status = {};
        const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
        const bool removed = regular && removeIfStale(fd, status);
        ::close(fd);
        if (!regular)
            return Attempt::NotAFile;
        if (!removed)
            return Attempt::Held;
    }
    return Attempt::Held;
}

LockFile::Attempt LockFile::failed()
{
    m_error = errno;
    return Attempt::Failed;
}

// A lock whose program has ended on this computer, or older than the stale
// time, whose owner holds no lock on it: taken away, unless another program
// took it away and made its own meanwhile.
bool LockFile::removeIfStale(int fd, const struct stat &status)
{
    QByteArray lines(4096, Qt::Uninitialized);
    lines.truncate(qMax<ssize_t>(::pread(fd, lines.data(), size_t(lines.size()), 0), 0));
    const bool stale =
        ownerEnded(lines) || qAbs(millisecondsSince(status.st_mtim)) > m_staleTime.count();
    struct stat named = {};
    if (!stale || !lockNatively(fd) || ::lstat(m_path.constData(), &named) != 0 ||
        named.st_dev != status.st_dev || named.st_ino != status.st_ino)
        return false;
    return ::unlink(m_path.constData()) == 0;
}

void LockFile::unlock()
{
    if (m_fd < 0)
        return;
    ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
}

bool LockFile::isNotAFile(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode);
}
