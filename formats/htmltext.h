#pragma once

#include "textrun.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

// The text a learner reads from a text that holds HTML: tags removed,
// entities decoded, line breaks for <br> and between paragraphs, digits in
// <sub> and <sup> as Unicode subscripts and superscripts (CO₂, x²),
// crossed-out text as TextRun::plain writes it (n̶o̶t̶), pictures (<img>) and
// scripts dropped. Line breaks are "\r\n", as the text boxes take
// them. The text is in Unicode's composed form (NFC), without the controls
// that set the direction of text, so that texts that look alike are alike.
//
// Nothing is fetched or opened: a tag that names a file or an address only
// names it.
//
// Of the author's formatting, the styles of TextRun are kept apart from the
// text (sub- and superscripts that Unicode writes aside), so that a text
// shows as its author wrote it and nothing else of the markup reaches the
// window: the formatting is made safe here, once.
class HtmlText
{
public:
    enum class Format {
        // HTML proper: every tag is markup, runs of blanks and line ends are
        // one blank, and a text starts and ends with what it shows.
        Html,
        // Text as written, which may hold a few HTML tags and entities:
        // blanks stay as they are, and only the names of HTML's own elements
        // are tags, so that "a <b" or "x<y>z" stay text.
        Text,
        // Markdown, read by MarkdownText.
        Markdown,
    };

    // The formatting of the texts of a question, gathered as they are read.
    struct Formatting
    {
        // The runs of each text that has a style, and of each of its rows
        // that has one, by the text simplified (as Question::formatting).
        QHash<QString, QList<TextRun>> runs;
        // The elements met that izpit does not show (isUnshown), by name.
        QSet<QString> unshown;
        // Whether a text holds TeX between \( and \), \[ and \], or $$ and $$,
        // which izpit shows as written.
        bool tex = false;
    };

    static QString toText(QStringView source, Format format, Formatting *formatting = nullptr);

    // HTML that toText(…, Format::Html) reads back as the same runs.
    static QString fromRuns(const QList<TextRun> &runs);

    // HTML that toText(…, Format::Html) reads back as exactly `text`.
    static QString fromText(QStringView text);
};
