#pragma once

#include "diagnostic.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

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

    // The warning that leaves out a question of a kind that is not played,
    // `kind` naming it ("a matching question").
    static Diagnostic leftOut(const QString &path, int line, const QString &kind);
};

// The questions of one question file, in the order written, and the
// category its first question is filed under (Moodle's exports name one).
struct Bank
{
    QString category;
    QList<BankQuestion> questions;
};
