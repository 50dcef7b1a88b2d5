#pragma once

#include <QString>
#include <QStringView>

// The text a learner reads from a text that holds HTML: tags removed,
// entities decoded, line breaks for <br> and between paragraphs, digits in
// <sub> and <sup> as Unicode subscripts and superscripts (CO₂, x²), pictures
// (<img>) and scripts dropped. Line breaks are "\r\n", as the text boxes take
// them. The text is in Unicode's composed form (NFC), without the controls
// that set the direction of text, so that texts that look alike are alike.
//
// Nothing is fetched or opened: a tag that names a file or an address only
// names it.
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
    };

    static QString toText(QStringView source, Format format);

    // HTML that toText(…, Format::Html) reads back as exactly `text`.
    static QString fromText(QStringView text);
};
