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
//
// A file holds the records of one form, the one its first record, the header,
// states: a line is appended only to a file that starts with the header it
// goes with, and a file of another form (an earlier version's, another
// test's) is left as it is, with a new file beside it proposed instead.
class ResultsFile
{
    Q_DECLARE_TR_FUNCTIONS(ResultsFile)

public:
    enum class Fault { NoFolder, NoPermission, DiskFull, LockTimeout, NotAFile, OtherForm, Other };
    // Why an append failed, and where.
    struct Failure
    {
        Fault fault;
        QString path;   // the file or folder that could not be written
        QString detail; // the system's word for an Other fault; the file proposed for OtherForm
        // What happened and where, in a sentence for the learner.
        QString message() const;
    };

    static constexpr std::chrono::seconds DefaultLockWait{15};

    explicit ResultsFile(const QString &path, std::chrono::milliseconds lockWait = DefaultLockWait);

    const QString &path() const { return m_path; }

    // Appends `line`, after `header` when the file is new or empty; a file
    // that does not start with `header` is not written. Both are whole
    // records, ended by a line break.
    std::optional<Failure> append(const QByteArray &header, const QByteArray &line) const;

    // Whether an append with `header` could write the file, found without
    // writing anything.
    std::optional<Failure> writableFault(const QByteArray &header) const;

private:
    QString lockPath() const { return m_path + QStringLiteral(".lock"); }
    QString folder() const;
    struct Tail
    {
        qint64 size = 0;   // of the file, once a half character is taken off
        QByteArray ending; // what closes the last record
    };
    Tail mendedTail(int fd, qint64 size) const;
    // Whether the file, not empty, holds the records of `header`'s form; a
    // file that cannot be read is taken to, as its first record cannot be
    // told.
    bool holdsForm(const QByteArray &header) const;
    // The file of another form's failure, with the name of a file beside it
    // for these records: the first of "name (2).csv", "name (3).csv", ... that
    // is new or holds them, so that a class's programs propose the same.
    Failure otherForm(const QByteArray &header) const;

    QString m_path;
    std::chrono::milliseconds m_lockWait;
};
