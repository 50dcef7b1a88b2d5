#pragma once

#include <QString>

#include <optional>

class QTextDocument;

// Writes `document` as an A4 PDF file at `path`, titled `title`, its pages
// numbered, whole or not at all. Returns why it could not, or nothing.
std::optional<QString> writePdfFile(const QTextDocument &document, const QString &path,
                                    const QString &title);

// `text` as part of a file's name: its blanks simplified, a slash (which
// would make a folder of it) and a NUL replaced, a leading dot (which would
// hide the file) made an underscore.
QString fileNamePart(const QString &text);

// The bytes a file system takes for a name (NAME_MAX).
constexpr qsizetype MaxFileNameBytes = 255;

// `part` within `bytes` of UTF-8: a longer one is cut between two characters
// as they show, and ends in an ellipsis.
QString shortenedFileNamePart(const QString &part, qsizetype bytes);
