#include "bankquestion.h"

#include "picturecheck.h"
#include "test.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Characters that draw nothing and take no room, whatever the font: control
// and format characters (a byte order mark, zero-width spaces and joiners,
// direction marks, soft hyphens) and the fillers of Hangul and Braille.
// Blanks and line breaks take room, and stay.
bool isInvisible(char32_t c)
{
    if (QChar::isSpace(c))
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
        return true;
    default:
        return c == 0x115F || c == 0x1160 || c == 0x3164 || c == 0xFFA0 || c == 0x2800;
    }
}

} // namespace

const char *BankQuestion::pictureFormat() const
{
    return PictureCheck::formatOf(picture);
}

bool BankQuestion::asksAs(const BankQuestion &other) const
{
    // Feedback left empty at the end is no feedback.
    const auto feedback = [](const BankQuestion &q) {
        QStringList all = q.choiceFeedback;
        all.resize(q.choices.size());
        return all;
    };
    return text == other.text && choices == other.choices && correct == other.correct &&
           feedback(*this) == feedback(other) && explanation == other.explanation &&
           keepsOrder == other.keepsOrder;
}

QStringList BankQuestion::explanationRows() const
{
    QStringList rows = explanation;
    for (qsizetype c = 0; c < choices.size(); ++c) {
        const QString feedback = choiceFeedback.value(c);
        if (!looksEmpty(feedback))
            rows.append(tr("Answer “%1”: %2").arg(choices[c], feedback));
    }
    return rows;
}

void BankQuestion::checkChoices(const QString &path, int line, QList<Diagnostic> &warnings) const
{
    const int n = int(choices.size());
    if (n < Test::MinChoices || n > Test::MaxChoices) {
        throw Diagnostic{path, line,
                         tr("%n choice(s): a question has %1 to %2 choices", nullptr, n)
                             .arg(Test::MinChoices)
                             .arg(Test::MaxChoices)};
    }
    // Choices are compared as they are shown: a wrong choice that looks like
    // the correct one is one the learner cannot tell from it, and if its text
    // is the same, the program counts it as right.
    QStringList shown;
    for (const QString &choice : choices)
        shown.append(shownText(choice));
    for (qsizetype c = 0; c < shown.size(); ++c) {
        if (c == correct)
            continue;
        if (shown[c] == shown[correct]) {
            throw Diagnostic{path, choiceLines[c],
                             tr("a wrong choice with the text of the correct choice: the "
                                "learner cannot tell them apart, and the program would count it "
                                "as right")};
        }
        const qsizetype first = shown.indexOf(shown[c]);
        if (first < c) {
            warnings.append(Diagnostic{path, choiceLines[c],
                                       tr("a wrong choice with the same text as another, on line "
                                          "%1: the learner sees it twice")
                                           .arg(choiceLines[first]),
                                       Diagnostic::Severity::Warning});
        }
    }
}

QString BankQuestion::shownText(const QString &text)
{
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        if (!isInvisible(c))
            shown += QChar::fromUcs4(c);
    }
    return shown;
}

// Marks (accents, variation selectors) show only on a character before them.
bool BankQuestion::looksEmpty(const QString &text)
{
    const QList<uint> shown = shownText(text).toUcs4();
    return std::all_of(shown.begin(), shown.end(),
                       [](uint c) { return QChar::isSpace(c) || QChar::isMark(c); });
}

Diagnostic BankQuestion::leftOut(const QString &path, int line, Kind kind, const QString &detail)
{
    QString name;
    switch (kind) {
    case Kind::Matching:
        name = tr("a matching question");
        break;
    case Kind::Numerical:
        name = tr("a numerical question");
        break;
    case Kind::ShortAnswer:
        name = tr("a short-answer question");
        break;
    case Kind::Essay:
        name = tr("an essay question");
        break;
    case Kind::Description:
        name = tr("a description");
        break;
    case Kind::Cloze:
        name = tr("a cloze question (embedded answers)");
        break;
    case Kind::MultipleAnswer:
        name = tr("a multiple-answer question");
        break;
    case Kind::PartlyRight:
        name = tr("a question with partly right choices");
        break;
    case Kind::PictureChoice:
        name = tr("a question with a picture for a choice");
        break;
    }
    return leftOut(path, line, detail.isEmpty() ? name : name + u' ' + detail);
}

Diagnostic BankQuestion::leftOut(const QString &path, int line, const QString &kind)
{
    return Diagnostic{path, line,
                      tr("%1, which izpit cannot play: it is left out, and the test runs "
                         "with the other questions")
                          .arg(kind),
                      Diagnostic::Severity::Warning};
}

BankQuestion::Kind BankQuestion::sharedMarkKind(bool anyWholeMark)
{
    return anyWholeMark ? Kind::PartlyRight : Kind::MultipleAnswer;
}

QStringList BankQuestion::trueFalseChoices()
{
    return {tr("True"), tr("False")};
}

void Bank::take(int line, QList<Diagnostic> &diagnostics, const std::function<BankQuestion()> &read)
{
    try {
        questions.append(read());
    } catch (const BankQuestion::LeftOut &leftOut) {
        holdPlace(line, leftOut.warning, diagnostics);
    } catch (const Diagnostic &fault) {
        holdPlace(line, fault, diagnostics);
    }
}

void Bank::holdPlace(int line, const Diagnostic &why, QList<Diagnostic> &diagnostics)
{
    BankQuestion placeHolder;
    placeHolder.line = line;
    placeHolder.state = why.isError() ? BankQuestion::State::Refused : BankQuestion::State::LeftOut;
    questions.append(placeHolder);
    diagnostics.append(why);
}

bool Bank::isFull() const
{
    return questions.size() >= Test::MaxBankQuestions;
}

std::optional<int> Bank::lineTooMany() const
{
    if (questions.size() <= Test::MaxBankQuestions)
        return std::nullopt;
    return questions[Test::MaxBankQuestions].line;
}

Diagnostic Bank::tooMany(const QString &path, int line)
{
    return Diagnostic{
        path, line,
        tr("more than %1 questions: a question file holds at most %1").arg(Test::MaxBankQuestions)};
}
