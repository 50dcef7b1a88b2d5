#pragma once

#include "diagnostic.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// A question as a question file states it, whatever its format: the texts the
// learner reads (HTML already turned into text), where each part was written,
// and what the author wrote for each choice.
struct BankQuestion
{
    Q_DECLARE_TR_FUNCTIONS(BankQuestion)

public:
    enum class State {
        Playable,
        Refused, // a fault was reported; the fields below are incomplete
        LeftOut, // a kind of question that is not played, reported as a warning
    };
    // The kinds of question that question files hold and izpit does not play.
    enum class Kind {
        Matching,
        Numerical,
        ShortAnswer,
        Essay,
        Description,
        Cloze,
        MultipleAnswer,
        PartlyRight, // choices that earn a share of the mark beside a right one
        PictureChoice,
    };
    // Thrown by a reader to leave out the question it reads (see Bank::take).
    struct LeftOut
    {
        Diagnostic warning;
    };

    int line = 0; // where the question starts
    State state = State::Playable;
    QString text;
    QStringList choices;        // in the order written
    QList<int> choiceLines;     // where each choice starts
    QStringList choiceFeedback; // what the author says of each choice, empty for nothing
    int correct = -1;           // index into choices of the correct one
    QStringList explanation;    // the general feedback, a row per paragraph
    bool keepsOrder = false;    // the choices are shown in the order written
    QByteArray picture;         // the picture file the question file holds for it
    int pictureLine = 0;        // where that picture is written
    QString pictureDescription; // what the picture shows, as the author says

    bool isPlayable() const { return state == State::Playable; }
    // The format of `picture` by its first bytes: "jpeg", "png", or null for
    // neither.
    const char *pictureFormat() const;

    // What the review shows: the general feedback first, then each choice's
    // own feedback as a row of its own that names the choice.
    QStringList explanationRows() const;

    // The checks every format shares, for a question whose choices have been
    // read: 2 to 5 choices, and no wrong choice the learner cannot tell from
    // the correct one. A fault is thrown as a Diagnostic; warnings are
    // appended to `warnings`. `line` is where the choices start.
    void checkChoices(const QString &path, int line, QList<Diagnostic> &warnings) const;

    // A text as the learner sees it: its invisible characters dropped, so
    // that texts that look alike compare alike.
    static QString shownText(const QString &text);
    // Whether a text shows nothing at all: a box holding it looks empty.
    static bool looksEmpty(const QString &text);

    // The warning that leaves out a question of `kind`; `detail` says how the
    // reader told the kind, after its name ("(an empty answer block)").
    static Diagnostic leftOut(const QString &path, int line, Kind kind, const QString &detail = {});
    // The same for a kind by its name.
    static Diagnostic leftOut(const QString &path, int line, const QString &kind);
    // The kind of a question whose choices earn shares of the mark: partly
    // right choices beside one that earns it whole, else several right ones.
    static Kind sharedMarkKind(bool anyWholeMark);

    // The choices of a true/false question: true, then false.
    static QStringList trueFalseChoices();
};

// The questions of one question file, in the order written, and the
// category its first question is filed under (Moodle's exports name one).
struct Bank
{
    Q_DECLARE_TR_FUNCTIONS(Bank)

public:
    QString category;
    QList<BankQuestion> questions;

    // Adds the question `read` returns. `read` throws a BankQuestion::LeftOut
    // to leave out a question of a kind that is not played, or a Diagnostic
    // for a fault that refuses it; the question then only holds its place
    // (holdPlace).
    void take(int line, QList<Diagnostic> &diagnostics, const std::function<BankQuestion()> &read);
    // Holds the place of the question at `line`, left out with the warning
    // `why` or refused with the error `why`, which goes to `diagnostics`:
    // every question keeps its number.
    void holdPlace(int line, const Diagnostic &why, QList<Diagnostic> &diagnostics);

    // Whether the bank holds as many questions as a question file may.
    bool isFull() const;
    // Where the first question past what a question file may hold starts,
    // when the bank holds more.
    std::optional<int> lineTooMany() const;
    // The error of a question past what a question file holds, at `line`.
    static Diagnostic tooMany(const QString &path, int line);
};
