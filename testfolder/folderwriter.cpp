#include "folderwriter.h"

#include "contentfolder.h"
#include "folderlayout.h"
#include "giftwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The files are written in a temporary folder and named to the person by
// where they go.
struct Place
{
    QString written; // the temporary folder
    QString target;  // the folder it becomes
};

// Why `name` could not be written, for the person who asked.
QString writeFault(const Place &place, const QString &name, int error)
{
    const QString path = place.target + u'/' + name;
    if (error == ENOSPC || error == EDQUOT)
        return FolderWriter::tr("cannot write %1: the disk is full").arg(path);
    return FolderWriter::tr("cannot write %1: %2").arg(path, qt_error_string(error));
}

// Writes `data` to the new file `name`, or says why it could not.
QString writeNew(const Place &place, const QString &name, const QByteArray &data)
{
    const QByteArray path = QFile::encodeName(place.written + u'/' + name);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return writeFault(place, name, errno);
    int error = 0;
    for (qsizetype done = 0; done < data.size() && !error;) {
        const ssize_t written = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (written > 0)
            done += written;
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    return error ? writeFault(place, name, error) : QString();
}

QString writeFiles(const Place &place, const QList<BankQuestion> &questions,
                   const Settings &settings)
{
    QString fault = writeNew(place, FolderLayout::QuestionsFile, GiftWriter::write(questions));
    if (fault.isEmpty())
        fault = writeNew(place, FolderLayout::SettingsFile,
                         (settings.rows().join(u'\n') + u'\n').toUtf8());
    for (qsizetype q = 0; q < questions.size() && fault.isEmpty(); ++q) {
        if (questions[q].picture.isEmpty())
            continue;
        if (!QDir(place.written).mkpath(FolderLayout::PicturesFolder))
            return FolderWriter::tr("cannot make the folder %1")
                .arg(place.target + u'/' + FolderLayout::PicturesFolder);
        fault = writeNew(place,
                         FolderLayout::PicturesFolder + u'/' +
                             FolderLayout::pictureName(int(q + 1), questions[q].pictureFormat()),
                         questions[q].picture);
    }
    return fault;
}

// Whether the folder written reads back as the test it was written from:
// the same questions, pictures and settings. Why not, when it does not.
QString readBackFault(const Place &place, const QList<BankQuestion> &questions,
                      const Settings &settings)
{
    const ContentFolder read(place.written);
    if (!read.test()) {
        const QList<Diagnostic> &found = read.diagnostics();
        QString first = std::find_if(found.begin(), found.end(), [](const Diagnostic &d) {
                            return d.isError();
                        })->toString();
        return FolderWriter::tr("the folder would not read back as the test (%1): nothing was "
                                "written")
            .arg(first.replace(place.written, place.target));
    }
    const QList<BankQuestion> &back = read.writtenQuestions();
    for (qsizetype q = 0; q < questions.size(); ++q) {
        if (q < back.size() && back[q].sameAs(questions[q]) &&
            back[q].picture == questions[q].picture)
            continue;
        return FolderWriter::tr("question %1 (line %2) cannot be written as GIFT so that it reads "
                                "back as it is: nothing was written")
            .arg(QString::number(q + 1), QString::number(questions[q].line));
    }
    if (back.size() != questions.size() || read.test()->settings.rows() != settings.rows())
        return FolderWriter::tr("the folder would not read back as the test: nothing was "
                                "written");
    return {};
}

} // namespace

QString FolderWriter::write(const QString &folder, const QList<BankQuestion> &questions,
                            const Settings &settings)
{
    const QFileInfo target(QDir::cleanPath(folder));
    if (target.exists() || target.isSymLink()) {
        if (!target.isDir() || target.isSymLink() ||
            !QDir(target.filePath())
                 .isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
            return tr("%1 is there already: give a new folder, or an empty one")
                .arg(target.filePath());
    }
    if (!QFileInfo(target.path()).isDir())
        return tr("no such folder: %1").arg(target.path());

    // Written beside the folder and then moved in place, so that the folder
    // is there whole or not at all, and only once it reads back as the test.
    QTemporaryDir written(target.path() + u"/.izpit-XXXXXX"_s);
    if (!written.isValid())
        return tr("cannot write in %1: %2").arg(target.path(), written.errorString());
    const Place place{written.path(), target.filePath()};
    if (QString fault = writeFiles(place, questions, settings); !fault.isEmpty())
        return fault;
    if (QString fault = readBackFault(place, questions, settings); !fault.isEmpty())
        return fault;
    // A temporary folder is its owner's alone; the test folder is made as
    // any other folder is.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(QFile::encodeName(written.path()).constData(), 0777 & ~mask);
    if (target.exists() && !QDir().rmdir(target.filePath()))
        return tr("cannot replace the empty folder %1").arg(target.filePath());
    if (!QDir().rename(written.path(), target.filePath()))
        return tr("cannot move the written folder to %1").arg(target.filePath());
    written.setAutoRemove(false);
    return {};
}
