#include "giftreader.h"

#include "htmltext.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

const QString GiftReader::KeepOrderComment = u"// izpit: keep order"_s;
const QString GiftReader::CaseMattersComment = u"// izpit: case matters"_s;
const QString GiftReader::PictureComment = u"// izpit: picture:"_s;
const QString GiftReader::Gap = u"_____"_s;

namespace {

// `pattern` matched in a view of the text, which it does not copy. Qt 6.5
// named this matchView and deprecated match() on a view.
QRegularExpressionMatch matchIn(const QRegularExpression &pattern, QStringView text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return pattern.matchView(text);
#else
    return pattern.match(text);
#endif
}

// The text of one question: its lines joined by "\n", the line number of
// every character, so that a fault can name its line, and the lines of the
// izpit comments among or just before them.
struct Block
{
    QString text;
    QList<int> lineNumbers;
    QList<int> keepOrderLines;
    QList<int> caseMattersLines;
    QList<std::pair<int, QString>> pictureDescriptions; // line, words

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
    // The characters from `from` to `to`, with the comments that come after
    // the line `after`.
    Block sliced(qsizetype from, qsizetype to, int after) const
    {
        Block part;
        part.text = text.sliced(from, to - from);
        part.lineNumbers = lineNumbers.sliced(from, to - from);
        while (part.text.endsWith(u'\n')) {
            part.text.chop(1);
            part.lineNumbers.removeLast();
        }
        const int last = part.lineAt(part.text.size() - 1);
        const auto within = [&](QList<int> lines) {
            lines.removeIf([&](int line) { return line <= after || line > last; });
            return lines;
        };
        part.keepOrderLines = within(keepOrderLines);
        part.caseMattersLines = within(caseMattersLines);
        for (const auto &[line, words] : pictureDescriptions) {
            if (line > after && line <= last)
                part.pictureDescriptions.append({line, words});
        }
        return part;
    }
};

qsizetype findUnescaped(QStringView s, QStringView needle, qsizetype from)
{
    for (qsizetype i = from; i < s.size(); ++i) {
        if (s[i] == u'\\')
            ++i;
        else if (s[i] == needle.front() && s.sliced(i).startsWith(needle))
            return i;
    }
    return -1;
}

// The last unescaped `needle` of `s`.
qsizetype findLastUnescaped(QStringView s, QStringView needle)
{
    qsizetype last = -1;
    for (qsizetype at = findUnescaped(s, needle, 0); at >= 0;
         at = findUnescaped(s, needle, at + needle.size()))
        last = at;
    return last;
}

// The parts of `s` between unescaped `separator`s.
QList<QStringView> splitUnescaped(QStringView s, QChar separator)
{
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype at = findUnescaped(s, QStringView(&separator, 1), 0); at >= 0;
         at = findUnescaped(s, QStringView(&separator, 1), at + 1)) {
        parts.append(s.sliced(start, at - start));
        start = at + 1;
    }
    parts.append(s.sliced(start));
    return parts;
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

// A line that starts with a title, ::Title::, which starts a question.
bool startsWithTitle(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    return trimmed.startsWith(u"::") && findUnescaped(trimmed, u"::", 2) >= 0;
}

// The questions of a block written with no blank line between them. A new
// question starts at a line that starts with a title, and after a question's
// answer block at the first line after the one it closes on, when another
// answer block follows. Moodle reads such a block as one question; the
// author means each.
QList<qsizetype> questionStarts(const Block &block)
{
    QList<qsizetype> starts = {0};
    const QStringView text = block.text;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = findUnescaped(text, u"{", from);
        const qsizetype close = open < 0 ? -1 : findUnescaped(text, u"}", open + 1);
        // A title at the start of a later line, outside the answer block.
        qsizetype title = -1;
        for (qsizetype at = text.indexOf(u'\n', from); at >= 0 && title < 0;
             at = text.indexOf(u'\n', at + 1)) {
            const bool inBlock = open >= 0 && at > open && (close < 0 || at < close);
            const qsizetype end = text.indexOf(u'\n', at + 1);
            const QStringView line = text.sliced(at + 1, (end < 0 ? text.size() : end) - at - 1);
            if (!inBlock && startsWithTitle(line))
                title = at + 1;
        }
        qsizetype next = -1;
        if (close >= 0 && findUnescaped(text, u"{", close + 1) >= 0) {
            const qsizetype lineEnd = text.indexOf(u'\n', close);
            const qsizetype nextOpen = findUnescaped(text, u"{", close + 1);
            next = lineEnd >= 0 && lineEnd < nextOpen ? lineEnd + 1 : close + 1;
        }
        if (title >= 0 && (next < 0 || title < next))
            next = title;
        if (next < 0)
            return starts;
        next = skipSpace(text, next);
        starts.append(next);
        from = next;
    }
}

// A choice as written between its marker and the next one.
struct WrittenChoice
{
    qsizetype at = 0; // its = or ~
    QStringView body; // after the marker
    bool equals = false;
    std::optional<double> weight; // the %50% written after a ~
    QStringView text;
    QStringView feedback; // after its #
};

// An answer of a short answer or a number as written after its =.
struct WrittenAnswer
{
    qsizetype at = 0;
    std::optional<double> weight; // the %50% written first
    QStringView text;
    QStringView feedback; // after its #
};

// Moodle's weight: a percentage between two %, at the start of an answer.
std::optional<double> readWeight(QStringView &answer)
{
    static const QRegularExpression weight(u"^\\s*%(-*\\d{1,2}\\.?\\d*)%"_s);
    const QRegularExpressionMatch match = matchIn(weight, answer);
    if (!match.hasMatch())
        return std::nullopt;
    answer = answer.sliced(match.capturedLength());
    QString number = match.captured(1);
    const bool negative = number.startsWith(u'-');
    number.remove(u'-');
    const double value = number.toDouble();
    return negative ? -value : value;
}

// An answer's text and what follows its #.
std::pair<QStringView, QStringView> splitFeedback(QStringView answer)
{
    const qsizetype hash = findUnescaped(answer, u"#", 0);
    if (hash < 0)
        return {answer, {}};
    return {answer.first(hash), answer.sliced(hash + 1)};
}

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
        m_question.keepsOrder = !m_block.keepOrderLines.isEmpty();
        if (!m_block.pictureDescriptions.isEmpty())
            m_question.pictureDescription = m_block.pictureDescriptions.last().second;
        qsizetype pos = readTitle(skipSpace(m_text, 0));
        pos = readFormat(m_text, skipSpace(m_text, pos), m_format);

        const qsizetype open = findUnescaped(m_text, u"{", pos);
        if (open < 0) {
            if (findUnescaped(m_text, u"}", pos) >= 0)
                stop(findUnescaped(m_text, u"}", pos),
                     GiftReader::tr("a } with no { before it: an answer block is written "
                                    "{ ... }; write \\} for a brace in a text"));
            notPlayed(pos, BankQuestion::description());
        }
        const qsizetype close = findUnescaped(m_text, u"}", open + 1);
        if (close < 0)
            stop(open, GiftReader::tr("the answer block is not closed: end it with }"));

        // Text after the answer block makes a missing-word question, whose
        // block stands where the gap is.
        const qsizetype after = skipSpace(m_text, close + 1);
        QString written = m_text.sliced(pos, open - pos).toString();
        if (after < m_text.size())
            written += GiftReader::Gap + m_text.sliced(close + 1).toString();
        m_question.text = readText(written);
        if (BankQuestion::looksEmpty(m_question.text))
            problem(open, GiftReader::tr("the question has no text: write it before the {"));
        readAnswerBlock(open, close);
        // Moodle exports to GIFT the names of a question's pictures, not the
        // pictures.
        if (written.contains(u"@@PLUGINFILE@@"))
            warn(0, GiftReader::tr("the question shows a picture that GIFT does not carry: it is "
                                   "shown without it; Moodle XML carries the pictures"));
        if (!m_problems.isEmpty())
            throw BankQuestion::LeftOut{m_problems};
        return m_question;
    }

    // Warnings about a question that can run, in the order found.
    const QList<Diagnostic> &warnings() const { return m_warnings; }

private:
    int line(qsizetype at) const { return m_block.lineAt(at); }

    // A fault that leaves the question out; reading goes on, to find the
    // others.
    void problem(qsizetype at, const QString &message)
    {
        m_problems.append(BankQuestion::leftOut(m_path, line(at), message));
    }
    // A fault after which nothing more can be read.
    [[noreturn]] void stop(qsizetype at, const QString &message)
    {
        problem(at, message);
        throw BankQuestion::LeftOut{m_problems};
    }
    [[noreturn]] void notPlayed(qsizetype at, const QString &kind) const
    {
        throw BankQuestion::LeftOut{{BankQuestion::notPlayed(m_path, line(at), kind)}};
    }
    void warn(qsizetype at, const QString &message)
    {
        m_warnings.append(Diagnostic{m_path, line(at), message, Diagnostic::Severity::Warning});
    }

    // The question's title, its name in the results of a class.
    qsizetype readTitle(qsizetype pos)
    {
        if (!m_text.sliced(pos).startsWith(u"::"))
            return pos;
        const qsizetype close = findUnescaped(m_text, u"::", pos + 2);
        if (close < 0)
            stop(pos, GiftReader::tr("the title is not closed: end it with ::"));
        m_question.name = unescape(m_text.sliced(pos + 2, close - pos - 2)).simplified();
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
        const QRegularExpressionMatch match = matchIn(marker, text.sliced(pos));
        if (!match.hasMatch())
            return pos;
        const std::optional<HtmlText::Format> named = formatNamed(match.capturedView(1));
        if (!named)
            return pos;
        format = *named;
        return pos + match.capturedLength();
    }

    // The kind is told by what the block holds, in the order Moodle tells it.
    void readAnswerBlock(qsizetype open, qsizetype close)
    {
        qsizetype end = close;
        const qsizetype feedback = findLastUnescaped(m_text.first(close), u"####");
        if (feedback > open) {
            m_question.explanation =
                explanationRows(m_text.sliced(feedback + 4, close - feedback - 4));
            end = feedback;
        }
        const qsizetype start = skipSpace(m_text, open + 1);
        const QStringView answers = m_text.sliced(start, std::max(start, end) - start).trimmed();
        if (answers.isEmpty())
            notPlayed(open, BankQuestion::essay());
        if (answers.startsWith(u'#'))
            return readNumbers(start + 1, end);
        if (findUnescaped(answers, u"~", 0) >= 0)
            return readChoices(start, end);
        if (findUnescaped(answers, u"=", 0) >= 0 && answers.contains(u"->"))
            return readPairs(start, end);
        if (readTrueFalse(start, end))
            return;
        readShortAnswer(start, end);
    }

    // {T} or {TRUE}, {F} or {FALSE}: the two choices True and False. The
    // first feedback is for the learner who chose wrong, the second for the
    // one who chose right.
    bool readTrueFalse(qsizetype start, qsizetype end)
    {
        const QStringView head = m_text.sliced(start, end - start);
        const qsizetype hash = findUnescaped(head, u"#", 0);
        const QStringView word = head.first(hash < 0 ? head.size() : hash).trimmed();
        static const QStringList words = {u"T"_s, u"TRUE"_s, u"F"_s, u"FALSE"_s};
        if (!words.contains(word.toString(), Qt::CaseInsensitive))
            return false;
        if (!words.contains(word.toString()))
            warn(start, GiftReader::tr("{%1} is read as true or false; Moodle reads only {T}, "
                                       "{TRUE}, {F} and {FALSE} so, and this as a short answer: "
                                       "write it in capitals")
                            .arg(word));
        const bool isTrue = word.front().toUpper() == u'T';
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
        m_question.choiceLines = {line(start), line(start)};
        m_question.choiceFeedback = {QString(), QString()};
        m_question.choiceFeedback[1 - m_question.correct] = feedback.value(0);
        m_question.choiceFeedback[m_question.correct] = feedback.value(1);
        return true;
    }

    // The choices as Moodle splits them: each = or ~ starts one, wherever it
    // stands. A ~ right before an = adds nothing: ~=desert is the right
    // choice "desert".
    QList<WrittenChoice> splitChoices(qsizetype start, qsizetype end) const
    {
        QList<WrittenChoice> written;
        qsizetype at = start;
        while (at < end) {
            qsizetype next = at + 1;
            while (next < end && m_text[next] != u'=' && m_text[next] != u'~')
                next += m_text[next] == u'\\' ? 2 : 1;
            next = qMin(next, end);
            WrittenChoice choice;
            choice.at = at;
            choice.equals = m_text[at] == u'=';
            choice.body = m_text.sliced(at + 1, next - at - 1);
            const bool nothing = choice.body.trimmed().isEmpty();
            if (!(nothing && !choice.equals && next < end && m_text[next] == u'=')) {
                // A weight after = is text, as Moodle reads it.
                QStringView rest = choice.body;
                if (!choice.equals)
                    choice.weight = readWeight(rest);
                std::tie(choice.text, choice.feedback) = splitFeedback(rest);
                written.append(choice);
            }
            at = next;
        }
        return written;
    }

    static bool earnsAll(const WrittenChoice &c) { return c.equals || c.weight >= 100.0; }
    static bool earnsPart(const WrittenChoice &c) { return !c.equals && c.weight > 0.0; }

    // One right choice where any is written with =; else every choice of a
    // weight above 0 is right. Of several right choices one alone is the
    // question's one right choice: either way exactly it must be chosen.
    void readChoices(qsizetype start, qsizetype end)
    {
        const QList<WrittenChoice> written = splitChoices(start, end);
        const bool single = std::any_of(written.begin(), written.end(),
                                        [](const WrittenChoice &c) { return c.equals; });
        QList<int> whole, part;
        for (qsizetype c = 0; c < written.size(); ++c) {
            if (earnsAll(written[c]))
                whole.append(int(c));
            else if (earnsPart(written[c]))
                part.append(int(c));
        }
        for (const WrittenChoice &choice : written)
            readChoice(choice);
        if (single)
            readOneRight(written, whole, part, start);
        else
            readSeveralRight(written, whole + part, start);
        m_question.check(m_path, line(start), m_problems, m_warnings);
    }

    void readOneRight(const QList<WrittenChoice> &written, const QList<int> &whole,
                      const QList<int> &part, qsizetype start)
    {
        m_question.kind = Question::Kind::OneChoice;
        if (whole.isEmpty())
            problem(start, GiftReader::tr("no right choice: mark the right one with ="));
        if (whole.size() > 1) {
            const WrittenChoice &second = written[whole[1]];
            problem(second.at, equalsInText(second)
                                   ? GiftReader::tr("a second right choice: the = in the middle "
                                                    "of the line starts a new choice; to write "
                                                    "an equals sign in a text, write \\=")
                                   : GiftReader::tr("%1 right choices (=), and the question has "
                                                    "one: write the others with ~, or, to ask "
                                                    "for all of them, write each as ~%50% with "
                                                    "weights that add up to 100")
                                         .arg(whole.size()));
        }
        m_question.correct = whole.value(0, -1);
        if (whole.size() > 1)
            m_question.rightChoices = whole;
        for (const int c : part)
            warn(written[c].at, GiftReader::tr("the choice earns %1% of the mark in Moodle; izpit "
                                               "counts only right and wrong, and counts it wrong")
                                    .arg(*written[c].weight));
    }

    // "=a = b" and "=x=1" are read as two choices, as "=a =b" is; an = on
    // the line of another choice that does not start a word was most likely
    // meant as text.
    bool equalsInText(const WrittenChoice &choice) const
    {
        const qsizetype at = choice.at;
        return at > 0 && line(at - 1) == line(at) &&
               (!m_text[at - 1].isSpace() || at + 1 == m_text.size() || m_text[at + 1].isSpace());
    }

    void readSeveralRight(const QList<WrittenChoice> &written, QList<int> right, qsizetype start)
    {
        std::sort(right.begin(), right.end());
        if (right.isEmpty()) {
            problem(start, GiftReader::tr("no right choice: mark the right one with =, or give "
                                          "each right one a weight, as in ~%50%"));
            return;
        }
        double sum = 0;
        for (const int c : right)
            sum += *written[c].weight;
        if (std::abs(sum - 100) > 0.5)
            warn(start, GiftReader::tr("the right choices' weights add up to %1%, not 100%: izpit "
                                       "counts the question right when exactly these choices are "
                                       "chosen")
                            .arg(sum));
        m_question.kind =
            right.size() == 1 ? Question::Kind::OneChoice : Question::Kind::SeveralChoices;
        m_question.correct = right.size() == 1 ? right[0] : -1;
        m_question.rightChoices = right.size() == 1 ? QList<int>() : right;
    }

    void readChoice(const WrittenChoice &choice)
    {
        const QString text = readText(choice.text);
        if (BankQuestion::looksEmpty(text)) {
            if (choice.text.contains(u"<img", Qt::CaseInsensitive))
                notPlayed(choice.at, BankQuestion::pictureChoice());
            problem(choice.at, GiftReader::tr("an empty choice: write its text, or remove its "
                                              "%1")
                                   .arg(m_text[choice.at]));
        }
        m_question.choices.append(text);
        m_question.choiceLines.append(line(choice.at));
        m_question.choiceFeedback.append(choice.feedback.isEmpty() ? QString()
                                                                   : readText(choice.feedback));
    }

    // =item -> its match; = -> a spare match, paired with no item. The
    // matches are offered once each, in the order written.
    void readPairs(qsizetype start, qsizetype end)
    {
        m_question.kind = Question::Kind::Matching;
        QStringList shownChoices;
        qsizetype at = start;
        for (const QStringView pair : splitUnescaped(m_text.sliced(start, end - start), u'=')) {
            const qsizetype pairAt = at;
            at += pair.size() + 1;
            if (pair.trimmed().isEmpty() && pairAt == start)
                continue;
            const qsizetype arrow = pair.indexOf(u"->");
            if (arrow < 0) {
                problem(pairAt, GiftReader::tr("a pair without ->: write each pair as "
                                               "=item -> its match"));
                continue;
            }
            const QString prompt = readText(pair.first(arrow));
            const QString match = readText(pair.sliced(arrow + 2));
            if (BankQuestion::looksEmpty(match)) {
                problem(pairAt,
                        GiftReader::tr("nothing after ->: write the item's match after it"));
                continue;
            }
            if (findUnescaped(pair.sliced(arrow + 2), u"#", 0) >= 0)
                warn(pairAt, GiftReader::tr("a # in a match is text, as Moodle reads it: a pair "
                                            "has no feedback of its own"));
            qsizetype choice = shownChoices.indexOf(BankQuestion::shownText(match));
            if (choice < 0) {
                choice = m_question.choices.size();
                m_question.choices.append(match);
                m_question.choiceLines.append(line(pairAt));
                shownChoices.append(BankQuestion::shownText(match));
            }
            if (BankQuestion::looksEmpty(prompt))
                continue;
            m_question.prompts.append(prompt);
            m_question.promptLines.append(line(pairAt));
            m_question.pairs.append(int(choice));
        }
        m_question.check(m_path, line(start), m_problems, m_warnings);
    }

    // The answers of a short answer or a number, each after its =, with its
    // weight and what follows its #; what stands before the first = is one
    // more answer, as Moodle reads it. `answers` starts at `start`.
    QList<WrittenAnswer> splitAnswers(qsizetype start, QStringView answers) const
    {
        QList<WrittenAnswer> written;
        qsizetype at = start;
        for (QStringView answer : splitUnescaped(answers, u'=')) {
            WrittenAnswer read;
            read.at = at;
            at += answer.size() + 1;
            if (answer.trimmed().isEmpty() && read.at == start)
                continue;
            read.weight = readWeight(answer);
            std::tie(read.text, read.feedback) = splitFeedback(answer);
            written.append(read);
        }
        return written;
    }

    // =answer =%50%half right =*#any other, tried in the order written.
    void readShortAnswer(qsizetype start, qsizetype end)
    {
        m_question.kind = Question::Kind::ShortAnswer;
        m_question.shortAnswer.caseMatters = !m_block.caseMattersLines.isEmpty();
        const QStringView answers = m_text.sliced(start, end - start);
        const QStringView first = splitUnescaped(answers, u'=').first();
        if (!first.trimmed().isEmpty())
            warn(start, GiftReader::tr("the answer “%1” has no = before it: Moodle reads it as a "
                                       "right answer to type, and so does izpit; write = before it")
                            .arg(readText(splitFeedback(first).first)));
        for (const WrittenAnswer &answer : splitAnswers(start, answers)) {
            const QString text = readText(answer.text);
            if (BankQuestion::looksEmpty(text))
                problem(answer.at, GiftReader::tr("an empty answer: write it, or remove its ="));
            m_question.shortAnswer.answers.append({text, answer.weight.value_or(100)});
            m_question.answerLines.append(line(answer.at));
            m_question.answerFeedback.append(readText(answer.feedback));
        }
        m_question.check(m_path, line(start), m_problems, m_warnings);
    }

    // {#3.14:0.01}, {#1..5} or {#=1822:0 =%50%1822:2 ~#feedback for the rest}.
    void readNumbers(qsizetype start, qsizetype end)
    {
        m_question.kind = Question::Kind::Numerical;
        const QStringView block = m_text.sliced(start, end - start);
        const qsizetype tilde = findUnescaped(block, u"~", 0);
        const QStringView answers = tilde < 0 ? block : block.first(tilde);
        for (const WrittenAnswer &answer : splitAnswers(start, answers)) {
            NumericalKey::Answer number;
            readNumber(unescape(answer.text).trimmed(), answer.at, number);
            number.percent = answer.weight.value_or(100);
            m_question.numerical.answers.append(number);
            m_question.answerLines.append(line(answer.at));
            m_question.answerFeedback.append(readText(answer.feedback));
        }
        if (m_question.numerical.answers.isEmpty())
            problem(start, GiftReader::tr("no number: write the right one after #, as in "
                                          "{#3.14:0.01}"));
        if (tilde >= 0) {
            // What is said of any other number.
            const QStringView rest = block.sliced(tilde + 1);
            m_question.numerical.answers.append({NumericalKey::Answer::Form::Any, 0, 0, 0});
            m_question.answerLines.append(line(start + tilde));
            m_question.answerFeedback.append(readText(splitFeedback(rest).second));
        }
        m_question.check(m_path, line(start), m_problems, m_warnings);
    }

    void readNumber(const QString &written, qsizetype at, NumericalKey::Answer &number)
    {
        if (written == u"*") {
            number.form = NumericalKey::Answer::Form::Any;
            return;
        }
        const qsizetype range = written.indexOf(u"..");
        const qsizetype colon = written.indexOf(u':');
        QString first = written, second = u"0"_s;
        if (range > 0) {
            number.form = NumericalKey::Answer::Form::Range;
            first = written.first(range);
            second = written.sliced(range + 2);
        } else if (colon > 0) {
            first = written.first(colon);
            second = written.sliced(colon + 1);
        }
        const std::optional<double> a = NumericalKey::parse(first);
        const std::optional<double> b = NumericalKey::parse(second);
        if (!a || !b || first.trimmed().isEmpty() || second.trimmed().isEmpty()) {
            problem(at, GiftReader::tr("“%1” is not a number: write it as 3.14, a tolerance as "
                                       "3.14:0.01, a range as 1..5")
                            .arg(written));
            return;
        }
        if (written.contains(u','))
            warn(at, GiftReader::tr("a decimal comma, which Moodle does not read: write 3.14 for "
                                    "three point one four"));
        number.first = *a;
        number.second = *b;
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
    QList<Diagnostic> m_problems;
    QList<Diagnostic> m_warnings;
};

// When line n is blank inside an answer block that `block` opened, and the
// lines after it close that block before they open another: the line of the
// closing }.
std::optional<int> closingAfterBlankLine(const Block &block, const QStringList &lines, int n)
{
    if (!lines[n].trimmed().isEmpty() || block.isEmpty())
        return std::nullopt;
    const qsizetype open = findLastUnescaped(block.text, u"{");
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

class BankReader
{
public:
    BankReader(const QString &path, QList<Diagnostic> &diagnostics)
        : m_path(path), m_diagnostics(diagnostics)
    {
    }

    Bank read(const QStringList &lines)
    {
        for (int n = 0; n < lines.size(); ++n) {
            if (const std::optional<int> closing = closingAfterBlankLine(m_block, lines, n)) {
                leaveOutBlock(n + 1, *closing + 1);
                n = *closing;
                continue;
            }
            const QString trimmed = lines[n].trimmed();
            if (trimmed == GiftReader::KeepOrderComment)
                m_block.keepOrderLines.append(n + 1);
            if (trimmed == GiftReader::CaseMattersComment)
                m_block.caseMattersLines.append(n + 1);
            if (trimmed.startsWith(GiftReader::PictureComment))
                m_block.pictureDescriptions.append(
                    {n + 1, trimmed.sliced(GiftReader::PictureComment.size()).trimmed()});
            if (trimmed.startsWith(u"$CATEGORY:") && m_bank.questions.isEmpty())
                m_bank.category = trimmed.sliced(10).trimmed();
            if (trimmed.startsWith(u"//") || trimmed.startsWith(u"$CATEGORY:"))
                continue;
            if (trimmed.isEmpty())
                endBlock();
            else
                m_block.appendLine(lines[n], n + 1);
        }
        endBlock();
        return m_bank;
    }

private:
    // A fault ends its question only: questions stand apart, so the next one
    // is read as if the faulty one were right.
    void endBlock()
    {
        if (m_block.isEmpty())
            return;
        const QList<qsizetype> starts = questionStarts(m_block);
        for (qsizetype q = 0; q < starts.size(); ++q) {
            const qsizetype end = q + 1 < starts.size() ? starts[q + 1] : m_block.text.size();
            const int after = q == 0 ? 0 : m_block.lineAt(starts[q] - 1);
            const Block part = m_block.sliced(starts[q], end, after);
            if (q > 0)
                m_diagnostics.append(Diagnostic{
                    m_path, part.lineAt(0),
                    GiftReader::tr("no blank line between this question and the one before: izpit "
                                   "reads them as two, Moodle would read them as one; put a blank "
                                   "line before this one"),
                    Diagnostic::Severity::Warning});
            QuestionParser parser(m_path, part);
            m_bank.take(part.lineAt(0), m_diagnostics, [&] {
                BankQuestion question = parser.parse();
                m_diagnostics.append(parser.warnings());
                return question;
            });
        }
        m_block = Block();
    }

    void leaveOutBlock(int blankLine, int closingLine)
    {
        const Diagnostic why = BankQuestion::leftOut(
            m_path, blankLine,
            GiftReader::tr("a blank line ends a question, and this one stands inside an answer "
                           "block, which goes on to its } at line %1: remove the blank line")
                .arg(closingLine));
        m_bank.holdPlace(m_block.lineAt(0), {why}, m_diagnostics);
        m_block = Block();
    }

    const QString &m_path;
    QList<Diagnostic> &m_diagnostics;
    Bank m_bank;
    Block m_block;
};

} // namespace

Bank GiftReader::read(const QString &path, const QStringList &lines, QList<Diagnostic> &diagnostics)
{
    return BankReader(path, diagnostics).read(lines);
}
