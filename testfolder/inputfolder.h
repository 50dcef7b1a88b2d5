#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// Why a file or folder could not be read, in words for the person who gave it.
struct ReadFault
{
    enum class Kind {
        Missing,
        Link,       // a symbolic link, which could lead anywhere
        NotAFolder, // where a folder was looked for
        NotAFile,   // a folder, FIFO or device where a regular file was looked for
        TooLarge,
        Unreadable, // no permission, or the system failed to read it
    };
    Kind kind;
    QString message;
};

// A folder of input from anywhere, held open, so that every file is found in
// that folder whatever is renamed or swapped meanwhile. A file is opened
// first, without following a link and without waiting on a FIFO, and then
// what was opened is checked: a regular file within its cap, read from the
// descriptor that was checked. Names are bytes, as the system has them, so
// that a name that is not UTF-8 still opens.
class InputFolder
{
    Q_DECLARE_TR_FUNCTIONS(InputFolder)

public:
    // The folder at `path`, following links: it is the one that was asked for.
    static InputFolder open(const QByteArray &path);
    // The folder `name` within this one; a link is refused.
    InputFolder folder(const QByteArray &name) const;

    InputFolder(InputFolder &&other) noexcept;
    InputFolder &operator=(InputFolder &&other) noexcept;
    InputFolder(const InputFolder &) = delete;
    InputFolder &operator=(const InputFolder &) = delete;
    ~InputFolder();

    bool isOpen() const { return m_fd >= 0; }
    // Why the folder is not open, when it is not.
    const std::optional<ReadFault> &fault() const { return m_fault; }

    struct Entry
    {
        QByteArray name;
        bool isFolder = false; // a folder itself, not a link to one
    };
    struct Listing
    {
        QList<Entry> entries;           // sorted by name
        std::optional<ReadFault> fault; // set when the listing could not be read whole
    };
    // What the folder holds, hidden entries (".name") left out.
    Listing list() const;

    struct File
    {
        QByteArray data;
        std::optional<ReadFault> fault; // set when there is no data
    };
    // The regular file `name` in this folder, of at most `cap` bytes.
    File read(const QByteArray &name, qint64 cap) const;

private:
    InputFolder(int fd, std::optional<ReadFault> fault) : m_fd(fd), m_fault(std::move(fault)) {}
    static InputFolder openAt(int at, const QByteArray &name, int flags);

    int m_fd = -1;
    std::optional<ReadFault> m_fault;
};
