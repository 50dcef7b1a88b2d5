#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <optional>

// A results file that the program of every learner in a class appends to,
// typically on a shared folder, all of them at about the same moment.
//
// An append takes the lock file beside the results file (LockFile), writes the
// header first when the file is empty and then the line, in one write, syncs
// the file to the disk and only then lets go of the lock: another program
// never sees half a line of a living writer. No whole record that was there
// is ever rewritten or truncated; a line that could be written only in part
// is taken back. A writer killed in the middle of its line (on a network
// folder a write can be cut short) leaves a lock that the next writer finds
// stale and a tail that it closes before its own line, the bytes of a
// character it left half written taken off, so that the file still reads as
// whole records of UTF-8.
//
// Anyone in the class can write the folder: the results file and its lock
// are opened without following a link and without waiting, and only a
// regular file is written or taken for a lock, so that a link or a FIFO put
// in their place can neither lead the lines elsewhere nor stop the class.
class ResultsFile
{
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)

public:
    enum class Fault { NoFolder, NoPermission, DiskFull, LockTimeout, NotAFile, Other };
    // Why an append failed, and where.
    struct Failure
    {
        Fault fault;
        QString path;   // the file or folder that could not be written
        QString detail; // the system's word for an Other fault
        // What happened and where, in a sentence for the learner.
        QString message() const;
    };

    static constexpr std::chrono::seconds DefaultLockWait{15};

    explicit ResultsFile(const QString &path, std::chrono::milliseconds lockWait = DefaultLockWait);

    const QString &path() const { return m_path; }

    // Appends `line`, after `header` when the file is new or empty. Both are
    // whole records, ended by a line break.
    std::optional<Failure> append(const QByteArray &header, const QByteArray &line) const;

    // Whether an append could write the file, found without writing anything.
    std::optional<Failure> writableFault() const;

private:
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }
    QString folder() const;
    struct Tail
    {
        qint64 size = 0;   // of the file, once a half character is taken off
        QByteArray ending; // what closes the last record
    };
    Tail mendedTail(int fd, qint64 size) const;

    QString m_path;
    std::chrono::milliseconds m_lockWait;
};
