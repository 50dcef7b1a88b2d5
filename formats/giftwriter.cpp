#include "giftwriter.h"

#include "giftreader.h"
#include "htmltext.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// GIFT's escapes: its markers, the backslash and line breaks.
QString escaped(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            out += u"\\n"_s;
            ++i;
            continue;
        }
        if (u"~=#{}:\\"_s.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

// A text as HTML, for a [html] question: its own characters as entities
// where HTML or GIFT would read them otherwise (a % as a weight, a [ as a
// format of its own).
QString escapedHtml(const QString &text)
{
    return escaped(HtmlText::fromText(text).replace(u'%', u"&#37;"_s).replace(u'[', u"&#91;"_s));
}

// A question in one of two forms: plain, with the explanation's rows as
// lines; or [html], every part on a line that starts with a marker, so that
// no line reads as a comment, and the rows joined by <br>.
QString block(const BankQuestion &q, bool html)
{
    const auto write = html ? escapedHtml : escaped;
    QString block = (html ? u"[html]"_s : QString()) + write(q.text) + u" {\n"_s;
    for (qsizetype c = 0; c < q.choices.size(); ++c) {
        block += (c == q.correct ? u'=' : u'~') + write(q.choices[c]);
        if (!q.choiceFeedback.value(c).isEmpty())
            block += u'#' + write(q.choiceFeedback[c]);
        block += u'\n';
    }
    if (!q.explanation.isEmpty()) {
        QStringList rows;
        for (const QString &row : q.explanation)
            rows.append(write(row));
        block += u"####"_s + rows.join(html ? u"<br>"_s : u"\n"_s) + u'\n';
    }
    return block + u"}\n"_s;
}

bool readsBackAs(const QString &block, const BankQuestion &q)
{
    QList<Diagnostic> diagnostics;
    const Bank read = GiftReader::read(QString(), block.split(u'\n'), diagnostics);
    if (read.questions.size() != 1 || !read.questions[0].isPlayable())
        return false;
    const BankQuestion &r = read.questions[0];
    QStringList feedback = q.choiceFeedback;
    feedback.resize(q.choices.size());
    return r.text == q.text && r.choices == q.choices && r.correct == q.correct &&
           r.choiceFeedback == feedback && r.explanation == q.explanation &&
           r.keepsOrder == q.keepsOrder && r.pictureDescription == q.pictureDescription;
}

} // namespace

QString GiftWriter::question(const BankQuestion &q)
{
    QString comments = q.keepsOrder ? GiftReader::KeepOrderComment + u'\n' : QString();
    if (!q.pictureDescription.isEmpty())
        comments += GiftReader::PictureComment + u' ' + q.pictureDescription + u'\n';
    const QString plain = comments + block(q, false);
    return readsBackAs(plain, q) ? plain : comments + block(q, true);
}

QByteArray GiftWriter::write(const QList<BankQuestion> &questions)
{
    QStringList blocks;
    for (const BankQuestion &q : questions)
        blocks.append(question(q));
    return blocks.join(u'\n').toUtf8();
}
