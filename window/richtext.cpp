#include "richtext.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QTextCharFormat charFormat(int styles)
{
    QTextCharFormat format;
    if (styles & TextRun::Bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(styles & TextRun::Italic);
    format.setFontUnderline(styles & TextRun::Underline);
    format.setFontStrikeOut(styles & TextRun::Strike);
    if (styles & TextRun::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    else if (styles & TextRun::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    return format;
}

// A short index said letter by letter: x sub i j, not "x sub ij".
QString spelled(const QString &text)
{
    if (text.size() > 3 || !std::ranges::all_of(text, [](QChar c) { return c.isLetter(); }))
        return text;
    QStringList letters;
    for (const QChar c : text)
        letters.append(c);
    return letters.join(u' ');
}

} // namespace

QList<TextRun> RichText::of(const Question &question, const QString &text)
{
    if (question.formatting.isEmpty())
        return {};
    QList<TextRun> runs;
    bool styled = false;
    const QStringList rows = text.split(u"\r\n"_s);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString &row = rows[r];
        const QString breakBefore = r > 0 ? u"\r\n"_s : QString();
        const QList<TextRun> kept = question.formattingOf(row);
        if (kept.isEmpty() || row.trimmed().isEmpty()) {
            runs.append({breakBefore + row, 0});
            continue;
        }
        styled = true;
        // The blanks a row starts with, which the question keeps it without.
        qsizetype lead = 0;
        while (row[lead].isSpace())
            ++lead;
        runs.append({breakBefore + row.first(lead), 0});
        runs.append(kept);
    }
    return styled ? runs : QList<TextRun>();
}

QTextDocumentFragment RichText::fragment(const QList<TextRun> &runs)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const TextRun &run : runs)
        cursor.insertText(QString(run.text).replace(u"\r\n"_s, u"\n"_s), charFormat(run.styles));
    return QTextDocumentFragment(&document);
}

QString RichText::html(const QString &text)
{
    QString escaped = text.toHtmlEscaped();
    escaped.replace(u"\r\n"_s, u"<br/>"_s).replace(u'\r', u"<br/>"_s).replace(u'\n', u"<br/>"_s);
    return u"<span style=\"white-space: pre-wrap\">"_s + escaped + u"</span>"_s;
}

QString RichText::html(const QList<TextRun> &runs)
{
    QString out;
    for (const TextRun &run : runs)
        out += run.inTags(html(run.text));
    return out;
}

QString RichText::spoken(const Question &question, const QString &text)
{
    const QList<TextRun> runs = of(question, text);
    if (runs.isEmpty())
        return text;
    QString said;
    for (const TextRun &run : runs) {
        QString part = run.text;
        if (run.styles & TextRun::Sub)
            part = u' ' + tr("sub %1").arg(spelled(part.trimmed())) + u' ';
        else if (run.styles & TextRun::Super)
            part = u' ' + tr("sup %1").arg(spelled(part.trimmed())) + u' ';
        if (run.styles & TextRun::Strike)
            part = u' ' + tr("crossed out %1").arg(part.trimmed()) + u' ';
        said += part;
    }
    return said.simplified();
}
