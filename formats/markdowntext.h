#pragma once

#include <QString>
#include <QStringView>
#include <QTextCharFormat>

// A text in Markdown as HTML that HtmlText reads: Qt's own Markdown reader
// (GitHub's dialect: tables and ~~strike-through~~ too) reads it, and of
// what it makes only the styles of TextRun, paragraphs, lists, tables and
// links (whose text shows, and which HtmlText tells of) are written out.
// HTML written in the Markdown is text, so that the author's markup never
// reaches Qt's HTML reader, which would fetch pictures.
class MarkdownText
{
public:
    static QString toHtml(QStringView markdown);
    // The styles of TextRun that a stretch of Qt's rich text shows.
    static int stylesOf(const QTextCharFormat &format);
};
