#include "pdffile.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>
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

QString shortenedFileNamePart(const QString &part, qsizetype bytes)
{
    if (part.toUtf8().size() <= bytes)
        return part;
    const QString ellipsis = QStringLiteral("…");
    const qsizetype room = bytes - ellipsis.toUtf8().size();
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, part);
    qsizetype kept = 0;
    qsizetype used = 0;
    for (qsizetype next = characters.toNextBoundary(); next > 0;
         next = characters.toNextBoundary()) {
        used += QStringView(part).sliced(kept, next - kept).toUtf8().size();
        if (used > room)
            break;
        kept = next;
    }
    return part.first(kept).trimmed() + ellipsis;
}
