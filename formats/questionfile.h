#pragma once

#include "bankquestion.h"
#include "diagnostic.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

#include <optional>

// A file of questions in any format izpit reads, the format told from what
// the file holds: XML is Moodle's, text whose first ANSWER: line follows
// choices is Aiken, and any other text is GIFT.
class QuestionFile
{
    Q_DECLARE_TR_FUNCTIONS(QuestionFile)

public:
    // The most a file may hold: room for a bank of the most questions a file
    // holds, at about a KiB a question; a Moodle XML file holds its pictures
    // too.
    static constexpr qint64 MaxTextBytes = 16 << 20;
    static constexpr qint64 MaxXmlBytes = 64 << 20;

    // Reads `data`, the file at `path`, of at most MaxXmlBytes, with the
    // reader of its format: the questions as the reader returns them, or none
    // when the file holds no questions to read. What is found goes to
    // `diagnostics`.
    static std::optional<Bank> read(const QString &path, const QByteArray &data,
                                    QList<Diagnostic> &diagnostics);
};
