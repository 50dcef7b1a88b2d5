#include "textrun.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Appends a stretch, joined to the run before when it has the same style.
void append(QList<TextRun> &runs, const QString &text, int styles)
{
    if (text.isEmpty())
        return;
    if (!runs.isEmpty() && runs.last().styles == styles)
        runs.last().text += text;
    else
        runs.append({text, styles});
}

// Takes the blanks off the ends of a row, as QString::trimmed() does.
QList<TextRun> trimmed(QList<TextRun> row)
{
    while (!row.isEmpty()) {
        QString &first = row.first().text;
        qsizetype blanks = 0;
        while (blanks < first.size() && first[blanks].isSpace())
            ++blanks;
        first.remove(0, blanks);
        if (!first.isEmpty())
            break;
        row.removeFirst();
    }
    while (!row.isEmpty()) {
        QString &last = row.last().text;
        qsizetype end = last.size();
        while (end > 0 && last[end - 1].isSpace())
            --end;
        last.truncate(end);
        if (!last.isEmpty())
            break;
        row.removeLast();
    }
    return row;
}

} // namespace

QString TextRun::inTags(const QString &html) const
{
    static const std::pair<int, QString> tags[] = {{Bold, u"b"_s},      {Italic, u"i"_s},
                                                   {Underline, u"u"_s}, {Strike, u"s"_s},
                                                   {Sub, u"sub"_s},     {Super, u"sup"_s}};
    QString opening;
    QString closing;
    for (const auto &[style, name] : tags) {
        if (styles & style) {
            opening += u'<' + name + u'>';
            closing.prepend(u"</"_s + name + u'>');
        }
    }
    return opening + html + closing;
}

QString TextRun::plain(const QList<TextRun> &runs)
{
    QString text;
    for (const TextRun &run : runs) {
        if (run.text.trimmed().isEmpty()) {
            text += run.text;
            continue;
        }
        if (!(run.styles & Strike)) {
            text += run.text;
            continue;
        }
        for (const QChar c : run.text)
            text += c.isSpace() ? QString(c) : QString(c) + u'\u0336';
    }
    return text;
}

QList<QList<TextRun>> TextRun::rows(const QList<TextRun> &runs)
{
    QList<QList<TextRun>> rows(1);
    for (const TextRun &run : runs) {
        const QStringList parts = run.text.split(u"\r\n"_s);
        for (qsizetype p = 0; p < parts.size(); ++p) {
            if (p > 0)
                rows.append(QList<TextRun>());
            append(rows.last(), parts[p], run.styles);
        }
    }
    for (QList<TextRun> &row : rows)
        row = trimmed(row);
    return rows;
}

bool TextRun::styled(const QList<TextRun> &runs)
{
    for (const TextRun &run : runs) {
        // A blank in bold looks like any other.
        if (run.styles != 0 && !run.text.trimmed().isEmpty())
            return true;
    }
    return false;
}
