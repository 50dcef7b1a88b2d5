#include "giftreader.h"

#include "htmltext.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>

using namespace Qt::Literals::StringLiterals;

const QString GiftReader::KeepOrderComment = u"// izpit: keep order"_s;
const QString GiftReader::PictureComment = u"// izpit: picture:"_s;
const QString GiftReader::Gap = u"_____"_s;

namespace {

// The text of one question: its lines joined by "\n", and the line number of
// every character, so that a fault can name its line.
struct Block
{
    QString text;
    QList<int> lineNumbers;
    bool keepsOrder = false;
    QString pictureDescription;

    bool isEmpty() const { return text.isEmpty(); }
    int lineAt(qsizetype i) const
    {
        return lineNumbers.value(qBound(0, i, lineNumbers.size() - 1));
    }
    void appendLine(const QString &line, int number)
    {
        if (!text.isEmpty()) {
            text += u'\n';
            lineNumbers.append(number);
        }
        text += line;
        lineNumbers.insert(lineNumbers.size(), line.size(), number);
    }
};

qsizetype findUnescaped(QStringView s, QStringView needle, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] == u'\\')
            ++i;
        else if (s.sliced(i).startsWith(needle))
            return i;
    }
    return -1;
}

qsizetype skipSpace(QStringView s, qsizetype from)
{
    while (from < s.size() && s[from].isSpace())
        ++from;
    return from;
}

QString unescape(QStringView s)
{
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const QChar next = s[++i];
        if (next == u'n') {
            out += u"\r\n";
            continue;
        }
        // An escape of an ordinary character stands as written.
        if (!u"~=#{}:\\"_s.contains(next))
            out += u'\\';
        out += next;
    }
    return out;
}

// The lines of a text, each trimmed, empty ones dropped, joined with one blank.
QString joinLines(QStringView s)
{
    QStringList parts;
    for (QStringView line : s.split(u'\n')) {
        if (!line.trimmed().isEmpty())
            parts.append(line.trimmed().toString());
    }
    return parts.join(u' ');
}

// Moodle's text formats: only html is HTML proper.
std::optional<HtmlText::Format> formatNamed(QStringView name)
{
    if (name == u"html")
        return HtmlText::Format::Html;
    if (name == u"moodle" || name == u"plain" || name == u"markdown")
        return HtmlText::Format::Text;
    return std::nullopt;
}

// A choice as written between its marker and the next one.
struct WrittenChoice
{
    qsizetype at = 0; // its = or ~
    QStringView body; // after the marker
    bool correctMarker = false;
    std::optional<double> weight; // the %50% written after the marker
    QStringView text;
    QStringView feedback; // after its #
};

class QuestionParser
{
public:
    QuestionParser(const QString &path, const Block &block)
        : m_path(path), m_block(block), m_text(block.text)
    {
    }

    BankQuestion parse()
    {
        m_question.line = m_block.lineAt(0);
        m_question.keepsOrder = m_block.keepsOrder;
        m_question.pictureDescription = m_block.pictureDescription;
        qsizetype pos = skipTitle(skipSpace(m_text, 0));
        pos = readFormat(m_text, skipSpace(m_text, pos), m_format);

        const qsizetype open = findUnescaped(m_text, u"{", pos);
        if (open < 0)
            leaveOut(pos, BankQuestion::Kind::Description,
                     GiftReader::tr("without an answer block { ... }"));
        const qsizetype close = findUnescaped(m_text, u"}", open + 1);
        if (close < 0)
            fail(open, GiftReader::tr("the answer block is not closed with }"));
        const qsizetype after = skipSpace(m_text, close + 1);
        if (after < m_text.size() && findUnescaped(m_text, u"{", after) >= 0)
            fail(after, GiftReader::tr("a second answer block: a blank line must separate two "
                                       "questions"));

        // Text after the answer block makes a missing-word question, whose
        // block stands where the gap is.
        QString written = m_text.sliced(pos, open - pos).toString();
        if (after < m_text.size())
            written += GiftReader::Gap + m_text.sliced(close + 1).toString();
        m_question.text = readText(written);
        if (BankQuestion::looksEmpty(m_question.text))
            fail(open, GiftReader::tr("the question has no text"));
        readAnswerBlock(open, close);
        // Moodle exports to GIFT the names of a question's pictures, not the
        // pictures.
        if (written.contains(u"@@PLUGINFILE@@"))
            m_warnings.append(Diagnostic{m_path, m_question.line,
                                         GiftReader::tr("the question shows a picture that GIFT "
                                                        "does not carry: it is shown without it; "
                                                        "Moodle XML carries the pictures"),
                                         Diagnostic::Severity::Warning});
        return m_question;
    }

    // Warnings about a question that can run, in the order found.
    const QList<Diagnostic> &warnings() const { return m_warnings; }

private:
    [[noreturn]] void fail(qsizetype at, const QString &message) const
    {
        throw Diagnostic{m_path, m_block.lineAt(at), message};
    }

    [[noreturn]] void leaveOut(qsizetype at, BankQuestion::Kind kind,
                               const QString &detail = {}) const
    {
        throw BankQuestion::LeftOut{
            BankQuestion::leftOut(m_path, m_block.lineAt(at), kind, detail)};
    }

    qsizetype skipTitle(qsizetype pos) const
    {
        if (!m_text.sliced(pos).startsWith(u"::"))
            return pos;
        const qsizetype close = findUnescaped(m_text, u"::", pos + 2);
        if (close < 0)
            fail(pos, GiftReader::tr("the title is not closed with ::"));
        return skipSpace(m_text, close + 2);
    }

    // A text as the learner reads it: its own [format] or the question's,
    // its lines joined, its escapes and its HTML read.
    QString readText(QStringView written) const
    {
        const QString joined = joinLines(written);
        HtmlText::Format own = m_format;
        const qsizetype start = readFormat(joined, 0, own);
        return HtmlText::toText(unescape(QStringView(joined).sliced(start)), own);
    }

    // A [format] marker at `pos` of `text` sets `format`; what is not a
    // format's name is text.
    static qsizetype readFormat(QStringView text, qsizetype pos, HtmlText::Format &format)
    {
        static const QRegularExpression marker(u"^\\[(\\w+)\\]"_s);
        const QRegularExpressionMatch match = marker.match(text.sliced(pos));
        if (!match.hasMatch())
            return pos;
        const std::optional<HtmlText::Format> named = formatNamed(match.capturedView(1));
        if (!named)
            return pos;
        format = *named;
        return pos + match.capturedLength();
    }

    void readAnswerBlock(qsizetype open, qsizetype close)
    {
        const QStringView inside = m_text.sliced(open + 1, close - open - 1).trimmed();
        static const QRegularExpression trueFalse(u"^(T|F|TRUE|FALSE)\\s*(#|$)"_s,
                                                  QRegularExpression::CaseInsensitiveOption);
        if (inside.isEmpty() || inside.startsWith(u"####"))
            leaveOut(open, BankQuestion::Kind::Essay, GiftReader::tr("(an empty answer block)"));
        if (inside.startsWith(u'#'))
            leaveOut(open, BankQuestion::Kind::Numerical);

        qsizetype choicesEnd = close;
        const qsizetype feedback = findUnescaped(m_text.first(close), u"####", open + 1);
        if (feedback >= 0) {
            m_question.explanation =
                explanationRows(m_text.sliced(feedback + 4, close - feedback - 4));
            choicesEnd = feedback;
        }
        if (trueFalse.match(inside).hasMatch())
            return readTrueFalse(open, choicesEnd);
        if (inside.front() != u'=' && inside.front() != u'~')
            fail(skipSpace(m_text, open + 1),
                 GiftReader::tr("a choice starts with = (correct) or ~ (wrong)"));
        readChoices(open, choicesEnd);
        m_question.checkChoices(m_path, m_block.lineAt(open), m_warnings);
    }

    // {T} or {TRUE}, {F} or {FALSE}: the two choices True and False. The
    // first feedback is for the learner who chose wrong, the second for the
    // one who chose right.
    void readTrueFalse(qsizetype open, qsizetype end)
    {
        const QStringView head = m_text.sliced(open + 1, end - open - 1);
        const qsizetype hash = findUnescaped(head, u"#", 0);
        const bool isTrue =
            head.first(hash < 0 ? head.size() : hash).trimmed().front().toUpper() == u'T';
        QStringList feedback;
        if (hash >= 0) {
            const qsizetype second = findUnescaped(head, u"#", hash + 1);
            feedback.append(
                readText(head.sliced(hash + 1, (second < 0 ? head.size() : second) - hash - 1)));
            if (second >= 0)
                feedback.append(readText(head.sliced(second + 1)));
        }
        m_question.choices = BankQuestion::trueFalseChoices();
        m_question.correct = isTrue ? 0 : 1;
        m_question.choiceLines = {m_block.lineAt(open), m_block.lineAt(open)};
        m_question.choiceFeedback = {QString(), QString()};
        m_question.choiceFeedback[1 - m_question.correct] = feedback.value(0);
        m_question.choiceFeedback[m_question.correct] = feedback.value(1);
    }

    QList<WrittenChoice> splitChoices(qsizetype open, qsizetype end) const
    {
        QList<WrittenChoice> written;
        qsizetype at = skipSpace(m_text, open + 1);
        while (at < end) {
            qsizetype next = at + 1;
            while (next < end && m_text[next] != u'=' && m_text[next] != u'~')
                next += m_text[next] == u'\\' ? 2 : 1;
            next = qMin(next, end);
            WrittenChoice choice;
            choice.at = at;
            choice.body = m_text.sliced(at + 1, next - at - 1);
            choice.correctMarker = m_text[at] == u'=';
            if (findUnescaped(choice.body, u"->", 0) >= 0)
                leaveOut(at, BankQuestion::Kind::Matching);
            readWeight(choice);
            written.append(choice);
            at = next;
        }
        return written;
    }

    // %50% after the marker: the share of the marks the choice earns.
    void readWeight(WrittenChoice &choice) const
    {
        static const QRegularExpression weight(u"^\\s*%(-?\\d+(?:\\.\\d*)?)%"_s);
        QStringView rest = choice.body;
        if (rest.trimmed().startsWith(u'%')) {
            const QRegularExpressionMatch match = weight.match(rest);
            if (!match.hasMatch())
                fail(choice.at, GiftReader::tr("a weight is written as a percentage between two "
                                               "%, as in ~%50%"));
            choice.weight = match.capturedView(1).toDouble();
            rest = rest.sliced(match.capturedLength());
        }
        const qsizetype hash = findUnescaped(rest, u"#", 0);
        choice.text = hash < 0 ? rest : rest.first(hash);
        choice.feedback = hash < 0 ? QStringView() : rest.sliced(hash + 1);
    }

    // A choice earns the whole mark when written = or with %100%; no mark at
    // 0 or below; a share of it in between, which a question of one right
    // answer has no use for.
    static bool isCorrect(const WrittenChoice &c)
    {
        return c.weight ? *c.weight >= 100 : c.correctMarker;
    }
    static bool isPartial(const WrittenChoice &c)
    {
        return c.weight && *c.weight > 0 && *c.weight < 100;
    }

    void readChoices(qsizetype open, qsizetype end)
    {
        const QList<WrittenChoice> written = splitChoices(open, end);
        const bool anyWrong = std::any_of(written.begin(), written.end(),
                                          [](const WrittenChoice &c) { return !c.correctMarker; });
        if (!anyWrong)
            leaveOut(open, BankQuestion::Kind::ShortAnswer,
                     GiftReader::tr("(every answer marked =)"));
        const bool anyCorrect = std::any_of(written.begin(), written.end(), isCorrect);
        if (std::any_of(written.begin(), written.end(), isPartial)) {
            const BankQuestion::Kind kind = BankQuestion::sharedMarkKind(anyCorrect);
            leaveOut(open, kind,
                     kind == BankQuestion::Kind::PartlyRight ? GiftReader::tr("(~%50%)")
                                                             : QString());
        }
        if (!anyCorrect)
            fail(open, GiftReader::tr("no correct choice: mark the one correct choice with ="));
        for (const WrittenChoice &choice : written)
            readChoice(choice);
    }

    void readChoice(const WrittenChoice &choice)
    {
        const QString text = readText(choice.text);
        if (BankQuestion::looksEmpty(text)) {
            if (choice.text.contains(u"<img", Qt::CaseInsensitive))
                leaveOut(choice.at, BankQuestion::Kind::PictureChoice);
            fail(choice.at, GiftReader::tr("an empty choice"));
        }
        if (isCorrect(choice)) {
            // "=a = b" and "=x=1" are read as two choices, as "=a =b" is; an
            // = on the line of another choice that does not start a word
            // was most likely meant as text.
            const qsizetype at = choice.at;
            const bool inText =
                !m_question.choiceLines.isEmpty() &&
                m_question.choiceLines.last() == m_block.lineAt(at) &&
                (!m_text[at - 1].isSpace() || at + 1 == m_text.size() || m_text[at + 1].isSpace());
            if (m_question.correct >= 0 && inText)
                fail(choice.at, GiftReader::tr("a second correct choice: the = in the middle of "
                                               "the line starts a new choice; to write an equals "
                                               "sign in a text, write \\="));
            if (m_question.correct >= 0)
                fail(choice.at,
                     GiftReader::tr("a second correct choice (=): a question has exactly one"));
            m_question.correct = int(m_question.choices.size());
        }
        m_question.choices.append(text);
        m_question.choiceLines.append(m_block.lineAt(choice.at));
        m_question.choiceFeedback.append(choice.feedback.isEmpty() ? QString()
                                                                   : readText(choice.feedback));
    }

    // The general feedback: in HTML a row per paragraph; otherwise every
    // line is one row, and \n starts a new row within a line.
    QStringList explanationRows(QStringView feedback) const
    {
        QStringList rows;
        if (m_format == HtmlText::Format::Html) {
            for (const QString &row : readText(feedback).split(u"\r\n"_s)) {
                if (!row.trimmed().isEmpty())
                    rows.append(row.trimmed());
            }
            return rows;
        }
        for (QStringView line : feedback.split(u'\n')) {
            if (line.trimmed().isEmpty())
                continue;
            for (const QString &row : readText(line).split(u"\r\n"_s))
                rows.append(row.trimmed());
        }
        return rows;
    }

    const QString &m_path;
    const Block &m_block;
    const QStringView m_text;
    HtmlText::Format m_format = HtmlText::Format::Text;
    BankQuestion m_question;
    QList<Diagnostic> m_warnings;
};

// When line n is blank inside an answer block that `block` opened, and the
// lines after it close that block before they open another: the line of the
// closing }.
std::optional<int> closingAfterBlankLine(const Block &block, const QStringList &lines, int n)
{
    if (!lines[n].trimmed().isEmpty() || block.isEmpty())
        return std::nullopt;
    const qsizetype open = findUnescaped(block.text, u"{", 0);
    if (open < 0 || findUnescaped(block.text, u"}", open + 1) >= 0)
        return std::nullopt;
    for (int m = n + 1; m < lines.size(); ++m) {
        const qsizetype close = findUnescaped(lines[m], u"}", 0);
        const qsizetype opens = findUnescaped(lines[m], u"{", 0);
        if (opens >= 0 && (close < 0 || opens < close))
            return std::nullopt;
        if (close >= 0)
            return m;
    }
    return std::nullopt;
}

} // namespace

Bank GiftReader::read(const QString &path, const QStringList &lines, QList<Diagnostic> &diagnostics)
{
    Bank bank;
    Block block;
    auto endBlock = [&] {
        if (block.isEmpty())
            return;
        // A fault ends its question only: questions stand apart, so the next
        // one is read as if the faulty one were right.
        QuestionParser parser(path, block);
        bank.take(block.lineAt(0), diagnostics, [&] {
            BankQuestion question = parser.parse();
            diagnostics.append(parser.warnings());
            return question;
        });
        block = Block();
    };
    for (int n = 0; n < lines.size(); ++n) {
        if (const std::optional<int> closing = closingAfterBlankLine(block, lines, n)) {
            bank.holdPlace(block.lineAt(0),
                           Diagnostic{path, n + 1,
                                      tr("a blank line ends a question, and this one stands "
                                         "inside an answer block, which goes on to its } at "
                                         "line %1: remove the blank line")
                                          .arg(*closing + 1)},
                           diagnostics);
            block = Block();
            n = *closing;
            continue;
        }
        const QString trimmed = lines[n].trimmed();
        if (trimmed == KeepOrderComment)
            block.keepsOrder = true;
        if (trimmed.startsWith(PictureComment))
            block.pictureDescription = trimmed.sliced(PictureComment.size()).trimmed();
        if (trimmed.startsWith(u"$CATEGORY:") && bank.questions.isEmpty())
            bank.category = trimmed.sliced(10).trimmed();
        if (trimmed.startsWith(u"//") || trimmed.startsWith(u"$CATEGORY:"))
            continue;
        if (trimmed.isEmpty())
            endBlock();
        else
            block.appendLine(lines[n], n + 1);
    }
    endBlock();
    return bank;
}
