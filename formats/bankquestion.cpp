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

// The feedback of each answer of a list, padded to its length.
QStringList padded(QStringList feedback, qsizetype size)
{
    feedback.resize(size);
    return feedback;
}

} // namespace

const char *BankQuestion::pictureFormat() const
{
    return PictureCheck::formatOf(picture);
}

QStringList BankQuestion::explanationRows() const
{
    QStringList rows = explanation;
    const auto add = [&rows](const QString &answer, const QString &feedback) {
        if (!looksEmpty(feedback))
            rows.append(tr("Answer “%1”: %2").arg(answer, feedback));
    };
    for (qsizetype c = 0; c < choices.size(); ++c)
        add(choices[c], choiceFeedback.value(c));
    for (qsizetype a = 0; a < answerFeedback.size(); ++a) {
        const QString feedback = answerFeedback[a];
        const bool any = kind == Question::Kind::ShortAnswer
                             ? ShortAnswerKey::isCatchAll(shortAnswer.answers.value(a).text)
                             : numerical.answers.value(a).form == NumericalKey::Answer::Form::Any;
        if (any && !looksEmpty(feedback))
            rows.append(tr("Any other answer: %1").arg(feedback));
        else if (!any)
            add(kind == Question::Kind::ShortAnswer ? shortAnswer.answers.value(a).text
                                                    : NumericalKey::shown(numerical.answers[a]),
                feedback);
    }
    return rows;
}

Question BankQuestion::question(const QString &picturePath) const
{
    Question q{text, choices, choices.value(correct), explanationRows(), picturePath, keepsOrder};
    q.kind = kind;
    q.rightChoices = rightChoices;
    q.prompts = prompts;
    q.pairs = pairs;
    q.shortAnswer = shortAnswer;
    q.numerical = numerical;
    q.name = name;
    q.pictureDescription = pictureDescription;
    q.formatting = formatting;
    return q;
}

void BankQuestion::keep(const HtmlText::Formatting &read, const QString &path,
                        QList<Diagnostic> &warnings)
{
    formatting = read.runs;
    if (read.tex)
        warnings.append(Diagnostic{path, line,
                                   tr("the text holds a formula in TeX, between \\( and \\), "
                                      "\\[ and \\] or $$ and $$, which izpit shows as written"),
                                   Diagnostic::Severity::Warning});
    if (read.unshown.isEmpty())
        return;
    QStringList names;
    for (const QString &name : read.unshown)
        names.append(u'<' + name + u'>');
    names.sort();
    warnings.append(Diagnostic{
        path, line,
        tr("the text holds markup that izpit does not show: %1; a link is not followed, a script "
           "or style sheet is left out, and the rest shows as plain text")
            .arg(names.join(u", "_s)),
        Diagnostic::Severity::Warning});
}

bool BankQuestion::sameAs(const BankQuestion &o) const
{
    return kind == o.kind && text == o.text && choices == o.choices && correct == o.correct &&
           padded(choiceFeedback, choices.size()) == padded(o.choiceFeedback, o.choices.size()) &&
           rightChoices == o.rightChoices && prompts == o.prompts && pairs == o.pairs &&
           shortAnswer == o.shortAnswer && numerical == o.numerical &&
           padded(answerFeedback, answerLines.size()) ==
               padded(o.answerFeedback, o.answerLines.size()) &&
           explanation == o.explanation && keepsOrder == o.keepsOrder &&
           pictureDescription == o.pictureDescription && formatting == o.formatting;
}

void BankQuestion::check(const QString &path, int line, QList<Diagnostic> &reasons,
                         QList<Diagnostic> &warnings) const
{
    const auto fault = [&](int at, const QString &message) {
        reasons.append(leftOut(path, at, message));
    };
    const auto warn = [&](int at, const QString &message) {
        warnings.append(Diagnostic{path, at, message, Diagnostic::Severity::Warning});
    };
    // The window has a box for each of up to five choices or prompts.
    const auto checkCount = [&](qsizetype n, const QString &fewer, const QString &more) {
        if (n < Test::MinChoices)
            fault(line, fewer.arg(Test::MinChoices));
        else if (n > Test::MaxChoices)
            fault(line, more.arg(n).arg(Test::MaxChoices));
    };
    switch (kind) {
    case Question::Kind::OneChoice:
    case Question::Kind::SeveralChoices: {
        checkCount(choices.size(),
                   tr("fewer than %1 choices: write at least two, one of them right"),
                   tr("%1 choices, and the window shows at most %2: remove the ones you can "
                      "spare"));
        // Choices are compared as they are shown: a wrong choice that looks
        // like a right one is one the learner cannot tell from it, and if its
        // text is the same, the program counts it as right.
        // Of one choice with more than one written right, they all are.
        QList<int> right = rightChoices;
        if (kind == Question::Kind::OneChoice && right.isEmpty())
            right = {correct};
        QStringList shown;
        for (const QString &choice : choices)
            shown.append(shownText(choice));
        for (qsizetype c = 0; c < shown.size(); ++c) {
            const qsizetype first = shown.indexOf(shown[c]);
            if (first == c)
                continue;
            if (right.contains(int(c)) != right.contains(int(first))) {
                fault(choiceLines.value(c, line),
                      tr("a wrong choice with the text of a right one, on line %1: the learner "
                         "cannot tell them apart, and the program would count it as right; "
                         "change or remove one of them")
                          .arg(choiceLines.value(first, line)));
            } else {
                warn(choiceLines.value(c, line),
                     tr("a choice with the same text as another, on line %1: the learner sees "
                        "it twice")
                         .arg(choiceLines.value(first, line)));
            }
        }
        break;
    }
    case Question::Kind::Matching: {
        checkCount(prompts.size(),
                   tr("fewer than %1 pairs: a matching question pairs at least two items"),
                   tr("%1 pairs, and the window shows at most %2: split the question in two"));
        for (qsizetype p = 0; p < prompts.size(); ++p) {
            const qsizetype first = prompts.indexOf(prompts[p]);
            if (first < p)
                warn(promptLines.value(p, line),
                     tr("an item with the same text as another, on line %1: the learner sees it "
                        "twice")
                         .arg(promptLines.value(first, line)));
        }
        break;
    }
    case Question::Kind::ShortAnswer:
        if (shortAnswer.rightAnswers().isEmpty())
            fault(line, tr("no answer earns the whole mark: write the right answer with = and "
                           "no weight, or with %100%"));
        break;
    case Question::Kind::Numerical:
        if (numerical.rightAnswers().isEmpty())
            fault(line, tr("no number earns the whole mark: write the right number with = and "
                           "no weight, or with %100%"));
        break;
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

Diagnostic BankQuestion::leftOut(const QString &path, int line, const QString &fault)
{
    return Diagnostic{path, line, tr("the question is left out: %1").arg(fault),
                      Diagnostic::Severity::Warning};
}

Diagnostic BankQuestion::notPlayed(const QString &path, int line, const QString &kind)
{
    return Diagnostic{path, line,
                      tr("%1, which izpit cannot grade: it is left out, and the test runs "
                         "with the other questions")
                          .arg(kind),
                      Diagnostic::Severity::Warning};
}

QString BankQuestion::essay()
{
    return tr("an essay question");
}

QString BankQuestion::description()
{
    return tr("a description, with no answer to give");
}

QString BankQuestion::pictureChoice()
{
    return tr("a question with a picture for a choice");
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
        holdPlace(line, leftOut.reasons, diagnostics);
    }
}

void Bank::holdPlace(int line, const QList<Diagnostic> &reasons, QList<Diagnostic> &diagnostics)
{
    BankQuestion placeHolder;
    placeHolder.line = line;
    placeHolder.state = BankQuestion::State::LeftOut;
    questions.append(placeHolder);
    diagnostics.append(reasons);
}

int Bank::leftOutCount() const
{
    return int(std::count_if(questions.begin(), questions.end(),
                             [](const BankQuestion &q) { return !q.isPlayable(); }));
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
