#pragma once

#include <QList>
#include <QString>

// A stretch of an author's text in one style. A formatted text is a list of
// them, in the order written; its plain text is theirs joined. Only these
// styles are kept of the author's formatting: they change what a text says
// (x<sub>ij</sub>, <s>not</s>), and none of them overrides the window's font,
// colours or design.
struct TextRun
{
    enum Style : int {
        Bold = 1,
        Italic = 2,
        Underline = 4,
        Strike = 8,
        Sub = 16,
        Super = 32,
    };

    QString text;
    int styles = 0;

    bool operator==(const TextRun &) const = default;

    // `html`, the run's text as HTML, inside the HTML elements of its
    // styles: <b>, <i>, <u>, <s>, <sub> and <sup>.
    QString inTags(const QString &html) const;

    // The runs as plain text, which keeps what a crossed-out word says: its
    // letters struck through with U+0336 ("n̶o̶t̶ true?"), so that it stays
    // apart from the word in plain text (results, comparisons). Sub- and
    // superscripts that Unicode has no form for are as written ("xij").
    static QString plain(const QList<TextRun> &runs);
    // The rows of a formatted text broken at "\r\n", each without the blanks
    // at its ends, and with its runs of the same style joined.
    static QList<QList<TextRun>> rows(const QList<TextRun> &runs);
    // Whether any run has a style: a text without one is plain.
    static bool styled(const QList<TextRun> &runs);
};
