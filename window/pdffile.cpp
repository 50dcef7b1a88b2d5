#include "pdffile.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

std::optional<QString> writePdfFile(const QTextDocument &document, const QString &path,
                                    const QString &title)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        document.print(&writer);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

QString fileNamePart(const QString &text)
{
    QString part = text.simplified();
    part.replace(u'/', u'-').replace(QChar(0), u'-');
    if (part.startsWith(u'.'))
        part.replace(0, 1, u'_');
    return part;
}
