#include "markdowntext.h"

#include "htmltext.h"
#include "textrun.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

using namespace Qt::Literals::StringLiterals;

namespace {

// A stretch of a block's text, its hard line breaks kept.
QString stretch(const QTextFragment &fragment)
{
    QStringList lines;
    for (const QString &line : fragment.text().split(QChar::LineSeparator))
        lines.append(HtmlText::fromText(line));
    const QTextCharFormat format = fragment.charFormat();
    const QString html = TextRun{{}, MarkdownText::stylesOf(format)}.inTags(lines.join(u"<br>"_s));
    return format.isAnchor() ? u"<a>"_s + html + u"</a>"_s : html;
}

// What a block shows: its list item's number or bullet, then its stretches.
// A picture is left out, as a picture in any text is.
QString blockHtml(const QTextBlock &block)
{
    QString html;
    if (const QTextList *list = block.textList()) {
        const QTextListFormat::Style style = list->format().style();
        const bool bullet = style == QTextListFormat::ListDisc ||
                            style == QTextListFormat::ListCircle ||
                            style == QTextListFormat::ListSquare;
        html += HtmlText::fromText(bullet ? u"\u2022 "_s : list->itemText(block) + u' ');
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().isImageFormat())
            html += stretch(it.fragment());
    }
    return html;
}

} // namespace

int MarkdownText::stylesOf(const QTextCharFormat &format)
{
    int styles = 0;
    if (format.fontWeight() >= QFont::Bold)
        styles |= TextRun::Bold;
    if (format.fontItalic())
        styles |= TextRun::Italic;
    if (format.fontUnderline())
        styles |= TextRun::Underline;
    if (format.fontStrikeOut())
        styles |= TextRun::Strike;
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        styles |= TextRun::Sub;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        styles |= TextRun::Super;
    return styles;
}

QString MarkdownText::toHtml(QStringView markdown)
{
    QTextDocument document;
    document.setMarkdown(markdown.toString(),
                         QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                         QTextDocument::MarkdownNoHTML));
    QString html;
    const QTextTable *table = nullptr;
    int row = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextTable *in = QTextCursor(block).currentTable();
        if (in != table) {
            html += table ? u"</table>"_s : QString();
            html += in ? u"<table>"_s : QString();
            table = in;
            row = -1;
        }
        if (!table) {
            html += u"<p>"_s + blockHtml(block) + u"</p>"_s;
            continue;
        }
        const QTextTableCell cell = table->cellAt(block.position());
        if (cell.row() != row) {
            html += u"<tr>"_s;
            row = cell.row();
        }
        html += u"<td>"_s + blockHtml(block) + u"</td>"_s;
    }
    return table ? html + u"</table>"_s : html;
}
