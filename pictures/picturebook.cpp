#include "picturebook.h"

#include "picturecheck.h"

#include <QFile>

PictureBook::PictureBook(const QHash<QString, QImage> &pictures) : m_embedded(false)
{
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture)
        m_pictures.insert(picture.key(), QPixmap::fromImage(picture.value()));
}

PictureBook PictureBook::ofFiles(const QHash<QString, QByteArray> &files)
{
    PictureBook book;
    book.m_embedded = false;
    book.m_files = files;
    return book;
}

void PictureBook::add(const QHash<QString, QImage> &pictures)
{
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        if (m_files.contains(picture.key()) && !m_pictures.contains(picture.key()))
            m_pictures.insert(picture.key(), QPixmap::fromImage(picture.value()));
    }
}

QPixmap PictureBook::picture(const QString &name) const
{
    if (name.isEmpty())
        return {};
    if (const auto found = m_pictures.constFind(name); found != m_pictures.constEnd())
        return *found;
    QByteArray data;
    if (m_embedded) {
        // A JPEG or a PNG, as the build embedded it.
        QFile resource(name);
        if (resource.open(QIODevice::ReadOnly))
            data = resource.readAll();
    } else {
        data = m_files.value(name);
    }
    if (data.isEmpty())
        return {};
    const QPixmap picture = decoded(data);
    m_pictures.insert(name, picture);
    return picture;
}

// What the picture box shows of the picture, as the reader's check leaves it.
QPixmap PictureBook::decoded(const QByteArray &data)
{
    PictureCheck check(data);
    check.decode();
    return QPixmap::fromImage(check.shown());
}
