#pragma once

#include "bankquestion.h"
#include "diagnostic.h"

#include <QList>
#include <QStringList>

// Reads Moodle's GIFT format as Moodle's importer reads it, as teachers write
// it and as Moodle exports it:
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
//
// The answer block tells the kind, as Moodle tells it: {#...} a number
// (3.14:0.01, 1..5, or several =%50%...); a ~ anywhere, choices (one right =,
// or, with no =, every choice with a weight above 0 right: ~%50%a ~%50%b); an
// = with ->, matching pairs (=item -> its match, = -> a spare match); {T},
// {TRUE}, {F} or {FALSE} true or false; anything else a short answer
// (=answer =%50%almost =*#any other). {} is an essay and no block a
// description, both left out.
//
// A comment line "// izpit: keep order" in a question, or just before it, keeps
// its choices in the order written (for "all of the above"), "// izpit:
// case matters" makes a short answer's case count, as Moodle XML can say, and
// "// izpit: picture: what it shows" describes the question's picture in
// words, for a screen reader and the kept review; other readers of GIFT take
// them for comments.
//
// A question that cannot be played is left out with every reason found, and
// reading goes on with the next one. Two questions with no blank line between
// them are read as two, with a warning: Moodle would read them as one.
class GiftReader
{
    Q_DECLARE_TR_FUNCTIONS(GiftReader)

public:
    static const QString KeepOrderComment;
    static const QString CaseMattersComment;
    static const QString PictureComment;
    static const QString Gap;

    // lines: the decoded lines of the file at `path`, without their line ends.
    // Every question is returned, so that questions keep their numbers; one
    // left out is marked so, and why is appended to `diagnostics`, with the
    // warnings on the questions that run.
    static Bank read(const QString &path, const QStringList &lines, QList<Diagnostic> &diagnostics);
};
