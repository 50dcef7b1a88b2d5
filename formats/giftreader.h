#pragma once

#include "bankquestion.h"
#include "diagnostic.h"

#include <QList>
#include <QStringList>

// Reads Moodle's GIFT format, as teachers write it and as Moodle exports it:
//
//   // a comment line
//   $CATEGORY: $course$/top/Geometry
//   ::Title:: [html]Question text, over one or more lines {
//   =the correct choice#what the learner is told of it
//   ~a wrong choice
//   ####First explanation row.
//   Every further line up to the closing brace is one more row.
//   }
//
// Questions are separated by blank lines. ~ = # { } : are written \~ \= \# \{
// \} \: where they stand for themselves, \\ is a backslash and \n a line break.
// A [html] question is HTML; in the others ([moodle], [plain], [markdown] or
// none) only HTML's own tags are markup. Text after the answer block makes a
// missing-word question, whose text shows the gap _____ where the block stood.
// {T}, {TRUE}, {F} and {FALSE} make a true/false question of two choices.
//
// A comment line "// izpit: keep order" in a question, or just before it, keeps
// its choices in the order written (for "all of the above"); other readers of
// GIFT take it for a comment. Likewise "// izpit: picture: what it shows"
// describes the question's picture in words, for a screen reader and the
// kept review.
//
// The kinds of GIFT question that are not multiple choice with one correct
// choice (matching, numerical, short answer, essay, description, weighted
// choices) are left out with a warning.
class GiftReader
{
    Q_DECLARE_TR_FUNCTIONS(GiftReader)

public:
    static const QString KeepOrderComment;
    static const QString PictureComment;
    static const QString Gap;

    // lines: the decoded lines of the file at `path`, without their line ends.
    // Every question is returned, so that questions keep their numbers; a
    // question with a fault is marked refused and its first fault appended to
    // `diagnostics`, and reading goes on with the next question. Warnings,
    // those that leave a question out included, are appended too.
    static Bank read(const QString &path, const QStringList &lines, QList<Diagnostic> &diagnostics);
};
