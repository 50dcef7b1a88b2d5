#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// The pictures the questions of a test name (Question::picture), as the window
// shows them. The built-in test names resources embedded in the program, and a
// test read from a folder names its picture files; either is decoded the first
// time it is shown, as the reader's check decodes it, so that the window waits
// for no picture but the one it shows. A book may also be given its pictures
// decoded already.
class PictureBook
{
public:
    // Pictures named by their resource paths.
    PictureBook() = default;
    // Exactly these pictures, by name.
    explicit PictureBook(const QHash<QString, QImage> &pictures);
    // Exactly these picture files, by name.
    static PictureBook ofFiles(const QHash<QString, QByteArray> &files);

    // Takes pictures decoded elsewhere (a reader's check of the whole test),
    // so that none of them is decoded again when shown.
    void add(const QHash<QString, QImage> &pictures);

    // The picture `name` names, the same for every question that names it;
    // none for the empty name, and none for a file that does not decode.
    // Asking decodes a picture once and keeps it.
    QPixmap picture(const QString &name) const;

private:
    static QPixmap decoded(const QByteArray &data);

    QHash<QString, QByteArray> m_files;
    mutable QHash<QString, QPixmap> m_pictures; // decoded so far
    bool m_embedded = true;
};
