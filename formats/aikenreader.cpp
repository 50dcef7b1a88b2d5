#include "aikenreader.h"

#include "htmltext.h"

#include <QRegularExpression>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QRegularExpression &choicePattern()
{
    static const QRegularExpression pattern(u"^([A-ZА-Я])[.)](?:\\s+(.*))?$"_s);
    return pattern;
}

const QRegularExpression &answerPattern()
{
    static const QRegularExpression pattern(u"^ANSWER\\s*:\\s*(\\S?)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The Latin letter a Cyrillic capital looks like, so that a letter typed on
// the other keyboard still finds its choice.
QChar lookAlike(QChar letter)
{
    static const QString cyrillic = u"АВСЕНКМОРТХ"_s;
    static const QString latin = u"ABCEHKMOPTX"_s;
    const qsizetype i = cyrillic.indexOf(letter);
    return i < 0 ? letter : latin[i];
}

QString shown(const QString &text)
{
    return HtmlText::toText(text, HtmlText::Format::Text);
}

class QuestionParser
{
public:
    QuestionParser(const QString &path, Bank &bank, QList<Diagnostic> &diagnostics)
        : m_path(path), m_bank(bank), m_diagnostics(diagnostics)
    {
    }

    void line(const QString &trimmed, int number)
    {
        if (trimmed.isEmpty())
            return;
        const QRegularExpressionMatch answer = answerPattern().match(trimmed);
        const QRegularExpressionMatch choice = choicePattern().match(trimmed);
        if (!m_open) {
            start(number);
            if (choice.hasMatch()) {
                refuse(number, AikenReader::tr("no question text: a question starts with its "
                                               "text, on the line before its choices"));
            } else if (!answer.hasMatch()) {
                m_question.text = trimmed;
                return;
            }
        }
        if (answer.hasMatch()) {
            readAnswer(answer.captured(1), number);
            finish();
        } else if (choice.hasMatch()) {
            readChoice(choice.captured(1)[0], choice.captured(2), number);
        } else if (m_question.choices.isEmpty() && m_faults.isEmpty()) {
            m_question.text += u"\r\n"_s + trimmed;
        } else {
            // A text line after the choices starts the next question.
            refuse(m_question.line, noAnswer());
            finish();
            line(trimmed, number);
        }
    }

    // The end of the file ends the question being read.
    void end()
    {
        if (!m_open)
            return;
        refuse(m_question.line, m_question.choices.isEmpty() ? noChoices() : noAnswer());
        finish();
    }

private:
    static QString noAnswer()
    {
        return AikenReader::tr("no ANSWER: line: the choices are followed by ANSWER: and the "
                               "letter of the correct choice");
    }
    static QString noChoices()
    {
        return AikenReader::tr("no choices: each choice stands on a line of its own, as A) or A. "
                               "and its text");
    }

    void start(int number)
    {
        m_open = true;
        m_question = BankQuestion();
        m_question.line = number;
        m_letters.clear();
        m_faults.clear();
    }

    void refuse(int number, const QString &message)
    {
        m_faults.append(BankQuestion::leftOut(m_path, number, message));
    }

    void readChoice(QChar letter, const QString &text, int number)
    {
        if (m_letters.contains(letter))
            refuse(number, AikenReader::tr("a second choice %1: each choice has a letter of its "
                                           "own")
                               .arg(letter));
        const QString choice = shown(text);
        if (BankQuestion::looksEmpty(choice))
            refuse(number, AikenReader::tr("an empty choice: write its text, or remove its line"));
        m_letters.append(letter);
        m_question.choices.append(choice);
        m_question.choiceLines.append(number);
        m_question.choiceFeedback.append(QString());
    }

    void readAnswer(const QString &letter, int number)
    {
        if (m_question.choices.isEmpty()) {
            refuse(number, noChoices());
            return;
        }
        qsizetype index = letter.isEmpty() ? -1 : m_letters.indexOf(letter[0].toUpper());
        if (index < 0 && !letter.isEmpty()) {
            for (qsizetype c = 0; c < m_letters.size() && index < 0; ++c) {
                if (lookAlike(m_letters[c]) == lookAlike(letter[0].toUpper()))
                    index = c;
            }
        }
        if (index < 0) {
            refuse(
                number,
                letter.isEmpty()
                    ? AikenReader::tr("ANSWER: names no letter")
                    : AikenReader::tr("ANSWER: %1 names no choice of this question").arg(letter));
            return;
        }
        m_question.correct = int(index);
    }

    void finish()
    {
        m_open = false;
        m_question.text = shown(m_question.text);
        if (m_faults.isEmpty() && BankQuestion::looksEmpty(m_question.text))
            refuse(m_question.line, AikenReader::tr("the question has no text"));
        m_bank.take(m_question.line, m_diagnostics, [this] {
            QList<Diagnostic> warnings;
            if (!m_question.choices.isEmpty())
                m_question.check(m_path, m_question.choiceLines.value(0, m_question.line), m_faults,
                                 warnings);
            if (!m_faults.isEmpty())
                throw BankQuestion::LeftOut{m_faults};
            m_diagnostics.append(warnings);
            return m_question;
        });
    }

    const QString &m_path;
    Bank &m_bank;
    QList<Diagnostic> &m_diagnostics;
    bool m_open = false;
    BankQuestion m_question;
    QList<QChar> m_letters;
    QList<Diagnostic> m_faults;
};

} // namespace

bool AikenReader::recognises(const QStringList &lines)
{
    bool choiceSeen = false;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (answerPattern().match(trimmed).hasMatch())
            return choiceSeen;
        choiceSeen = choiceSeen || choicePattern().match(trimmed).hasMatch();
    }
    return false;
}

Bank AikenReader::read(const QString &path, const QStringList &lines,
                       QList<Diagnostic> &diagnostics)
{
    Bank bank;
    QuestionParser parser(path, bank, diagnostics);
    for (int n = 0; n < lines.size(); ++n)
        parser.line(lines[n].trimmed(), n + 1);
    parser.end();
    return bank;
}
