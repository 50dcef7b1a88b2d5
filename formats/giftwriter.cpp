#include "giftwriter.h"

#include "giftreader.h"
#include "htmltext.h"
#include "utf8text.h"

#include <functional>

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

// A text as HTML, for a [html] question, with the formatting the question
// keeps for it: its own characters as entities where HTML or GIFT would read
// them otherwise (a % as a weight, a [ as a format of its own).
QString escapedHtml(const BankQuestion &q, const QString &text)
{
    const QList<TextRun> runs = q.formatting.value(text.simplified());
    const QString html = runs.isEmpty() ? HtmlText::fromText(text) : HtmlText::fromRuns(runs);
    return escaped(QString(html).replace(u'%', u"&#37;"_s).replace(u'[', u"&#91;"_s));
}

// How a question's texts are written: plain, or as HTML.
using Writer = std::function<QString(const QString &)>;

Writer writer(const BankQuestion &q, bool html)
{
    if (!html)
        return escaped;
    return [&q](const QString &text) { return escapedHtml(q, text); };
}

// A share of the mark as GIFT writes it before an answer: %50%.
QString weight(double percent)
{
    return u'%' + QString::number(percent, 'g', 7) + u'%';
}

// The lines of an answer block, each of which starts with a marker, in one
// of two forms (see block).
class AnswerLines
{
public:
    AnswerLines(const BankQuestion &q, bool html) : m_q(q), m_write(writer(q, html)) {}

    QString lines() const
    {
        switch (m_q.kind) {
        case Question::Kind::OneChoice:
        case Question::Kind::SeveralChoices:
            return choices();
        case Question::Kind::ShortAnswer:
            return shortAnswers();
        case Question::Kind::Numerical:
            return u'#' + numbers();
        case Question::Kind::Matching:
            return pairs();
        }
        return {};
    }

private:
    QString feedback(const QStringList &feedback, qsizetype i) const
    {
        return feedback.value(i).isEmpty() ? QString() : u'#' + m_write(feedback[i]);
    }

    // One right choice with =; several with their shares of the mark, and
    // the wrong ones taking it all back.
    QString choices() const
    {
        const bool several = m_q.kind == Question::Kind::SeveralChoices;
        QString lines;
        for (qsizetype c = 0; c < m_q.choices.size(); ++c) {
            if (several)
                lines += m_q.rightChoices.contains(int(c))
                             ? u'~' + weight(100.0 / double(m_q.rightChoices.size()))
                             : u'~' + weight(-100);
            else
                lines += c == m_q.correct ? u'=' : u'~';
            lines += m_write(m_q.choices[c]) + feedback(m_q.choiceFeedback, c) + u'\n';
        }
        return lines;
    }

    QString shortAnswers() const
    {
        QString lines;
        const QList<ShortAnswerKey::Answer> &answers = m_q.shortAnswer.answers;
        for (qsizetype a = 0; a < answers.size(); ++a) {
            lines += u'=' + (answers[a].percent == 100 ? QString() : weight(answers[a].percent)) +
                     m_write(answers[a].text) + feedback(m_q.answerFeedback, a) + u'\n';
        }
        return lines;
    }

    // {#3.14:0.01} alone; otherwise every answer with its share of the mark.
    QString numbers() const
    {
        QString lines;
        const QList<NumericalKey::Answer> &answers = m_q.numerical.answers;
        const bool alone = answers.size() == 1 && answers[0].percent == 100 &&
                           m_q.answerFeedback.value(0).isEmpty();
        for (qsizetype a = 0; a < answers.size(); ++a) {
            const NumericalKey::Answer &answer = answers[a];
            if (!alone)
                lines += u'=' + (answer.percent == 100 ? QString() : weight(answer.percent));
            switch (answer.form) {
            case NumericalKey::Answer::Form::Tolerance:
                lines += NumericalKey::written(answer.first) + u':' +
                         NumericalKey::written(answer.second);
                break;
            case NumericalKey::Answer::Form::Range:
                lines += NumericalKey::written(answer.first) + u".."_s +
                         NumericalKey::written(answer.second);
                break;
            case NumericalKey::Answer::Form::Any:
                lines += u'*';
                break;
            }
            lines += feedback(m_q.answerFeedback, a) + u'\n';
        }
        return lines;
    }

    // The pairs in the order of the items, each match written first where it
    // stands among the matches, a spare one or one that comes first on a
    // later item paired with nothing, so that the matches read back in their
    // order.
    QString pairs() const
    {
        QString lines;
        QList<bool> written(m_q.choices.size(), false);
        qsizetype next = 0;
        const auto spare = [&](qsizetype upTo) {
            for (; next < upTo; ++next) {
                if (!written[next])
                    lines += u"= -> "_s + m_write(m_q.choices[next]) + u'\n';
                written[next] = true;
            }
        };
        for (qsizetype p = 0; p < m_q.prompts.size(); ++p) {
            const int choice = m_q.pairs[p];
            spare(choice);
            lines +=
                u'=' + m_write(m_q.prompts[p]) + u" -> "_s + m_write(m_q.choices[choice]) + u'\n';
            written[choice] = true;
        }
        spare(m_q.choices.size());
        return lines;
    }

    const BankQuestion &m_q;
    Writer m_write;
};

// A question in one of two forms: plain, with the explanation's rows as
// lines; or [html], every part on a line that starts with a marker, so that
// no line reads as a comment, and the rows joined by <br>.
QString block(const BankQuestion &q, bool html)
{
    const Writer write = writer(q, html);
    QString block = (html ? u"[html]"_s : QString()) + write(q.text) + u" {\n"_s;
    block += AnswerLines(q, html).lines();
    if (!q.explanation.isEmpty()) {
        QStringList rows;
        for (const QString &row : q.explanation)
            rows.append(write(row));
        // A blank line would end the question: rows with an empty one among
        // them stand on one line, parted as \n parts them.
        const QString plainBreak = q.explanation.contains(QString()) ? u"\\n"_s : u"\n"_s;
        block += u"####"_s + rows.join(html ? u"<br>"_s : plainBreak) + u'\n';
    }
    return block + u"}\n"_s;
}

// The izpit comments that say what GIFT cannot.
QString comments(const BankQuestion &q)
{
    QString lines;
    if (q.keepsOrder)
        lines += GiftReader::KeepOrderComment + u'\n';
    if (q.kind == Question::Kind::ShortAnswer && q.shortAnswer.caseMatters)
        lines += GiftReader::CaseMattersComment + u'\n';
    if (!q.pictureDescription.isEmpty())
        lines += GiftReader::PictureComment + u' ' + q.pictureDescription + u'\n';
    return lines;
}

// Read back as a question file's lines are read: a lone CR ends a line too,
// and a byte order mark at the start is none of the text.
bool readsBackAs(const QString &block, const BankQuestion &q)
{
    QList<Diagnostic> diagnostics;
    const Bank read =
        GiftReader::read(QString(), Utf8Text::decode(block.toUtf8()).lines, diagnostics);
    return read.questions.size() == 1 && read.questions[0].isPlayable() &&
           read.questions[0].sameAs(q);
}

} // namespace

QString GiftWriter::question(const BankQuestion &q)
{
    const QString plain = comments(q) + block(q, false);
    return readsBackAs(plain, q) ? plain : comments(q) + block(q, true);
}

QByteArray GiftWriter::write(const QList<BankQuestion> &questions)
{
    QStringList blocks;
    for (const BankQuestion &q : questions)
        blocks.append(question(q));
    return blocks.join(u'\n').toUtf8();
}
