#include "folderwriter.h"

#include "folderlayout.h"
#include "giftwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Writes `data` to a new file, or says why it could not.
QString writeNew(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::NewOnly) || file.write(data) != data.size() || !file.flush())
        return FolderWriter::tr("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

QString writeFiles(const QString &folder, const QList<BankQuestion> &questions,
                   const Settings &settings)
{
    QString fault =
        writeNew(folder + u'/' + FolderLayout::QuestionsFile, GiftWriter::write(questions));
    if (fault.isEmpty())
        fault = writeNew(folder + u'/' + FolderLayout::SettingsFile,
                         (settings.rows().join(u'\n') + u'\n').toUtf8());
    for (qsizetype q = 0; q < questions.size() && fault.isEmpty(); ++q) {
        if (questions[q].picture.isEmpty())
            continue;
        const QString pictures = folder + u'/' + FolderLayout::PicturesFolder;
        if (!QDir(folder).mkpath(FolderLayout::PicturesFolder))
            return FolderWriter::tr("cannot make the folder %1").arg(pictures);
        fault = writeNew(pictures + u'/' +
                             FolderLayout::pictureName(int(q + 1), questions[q].pictureFormat()),
                         questions[q].picture);
    }
    return fault;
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
    // is there whole or not at all.
    QTemporaryDir written(target.path() + u"/.izpit-XXXXXX"_s);
    if (!written.isValid())
        return tr("cannot write in %1: %2").arg(target.path(), written.errorString());
    if (const QString fault = writeFiles(written.path(), questions, settings); !fault.isEmpty())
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
