#pragma once

#include <QString>

#include <chrono>

struct stat;

// A lock file beside a file that the programs of a class write, on a folder
// that every learner can write: whoever makes it holds the lock. It is made
// and read as QLockFile makes and reads its own (the process, the program,
// the computer), so that either finds the other's lock; unlike QLockFile it
// never follows a link nor waits on what it opens, and takes for a lock only
// a regular file: a FIFO or a link put in its place would block a program
// that reads it, or lead it elsewhere.
//
// A lock whose program has ended on this computer is stale at once, one
// older than the stale time at any time (its program ended on another
// computer), and is then taken over.
class LockFile
{
public:
    enum class Attempt {
        Taken,
        Held,     // by another program that holds it still
        NotAFile, // a link, a FIFO, a folder or a device where the lock goes
        Failed,   // the lock cannot be made: errno says why
    };

    LockFile(const QString &path, std::chrono::milliseconds staleTime);
    ~LockFile();
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

    // Takes the lock if it can at once; a stale lock is taken over.
    Attempt tryLock();
    // Why the last attempt Failed, as errno said.
    int error() const { return m_error; }
    // Lets go of the lock, when it is held.
    void unlock();

    // Whether something other than a regular file stands where the lock
    // goes, found without opening it.
    static bool isNotAFile(const QString &path);

private:
    bool removeIfStale(int fd, const struct stat &status);
    Attempt failed();

    QByteArray m_path;
    std::chrono::milliseconds m_staleTime;
    int m_fd = -1;
    int m_error = 0;
};
