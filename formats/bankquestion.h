#pragma once

#include "diagnostic.h"
#include "htmltext.h"
#include "question.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

// A question as a question file states it, whatever its format: the texts the
// learner reads (HTML already turned into text), where each part was written,
// and what the author wrote for each answer.
struct BankQuestion
{
    Q_DECLARE_TR_FUNCTIONS(BankQuestion)

public:
    enum class State {
        Playable,
        LeftOut, // told why in warnings; the fields below are incomplete
    };
    // Thrown by a reader to leave out the question it reads, with every
    // reason it found (see Bank::take).
    struct LeftOut
    {
        QList<Diagnostic> reasons;
    };

    int line = 0; // where the question starts
    State state = State::Playable;
    Question::Kind kind = Question::Kind::OneChoice;
    QString name; // the name or ID the file gives the question, empty for none
    QString text;
    // The choices, or what a matching question's prompts are paired with, in
    // the order written, and where each starts.
    QStringList choices;
    QList<int> choiceLines;
    QStringList choiceFeedback; // what the author says of each choice, empty for nothing
    int correct = -1;           // of one choice: the index of the correct one
    QList<int> rightChoices;    // of several: the indices of the right ones, ascending
    QStringList prompts;        // of matching: the prompts, each paired with
    QList<int> pairs;           // the index of its choice
    QList<int> promptLines;
    ShortAnswerKey shortAnswer;
    NumericalKey numerical;
    // Of a typed answer: where each of the key's answers is written, and
    // what the author says of it.
    QList<int> answerLines;
    QStringList answerFeedback;
    QStringList explanation;    // the general feedback, a row per paragraph
    bool keepsOrder = false;    // the choices are shown in the order written
    QByteArray picture;         // the picture file the question file holds for it
    int pictureLine = 0;        // where that picture is written
    QString pictureDescription; // what the picture shows, as the author says
    // The formatting its texts keep (as Question::formatting).
    QHash<QString, QList<TextRun>> formatting;

    bool isPlayable() const { return state == State::Playable; }
    // The format of `picture` by its first bytes: "jpeg", "png", or null for
    // neither.
    const char *pictureFormat() const;

    // What the review shows: the general feedback first, then each answer's
    // own feedback as a row of its own that names the answer.
    QStringList explanationRows() const;
    // The question as a run plays it, its picture named `picture`.
    Question question(const QString &picture) const;
    // Whether two questions are the same to the learner and to the author:
    // every text, answer, feedback and order alike, wherever and however each
    // was written. The pictures are not compared.
    bool sameAs(const BankQuestion &other) const;

    // The checks every format shares, for a question whose answers have
    // been read: what leaves it out goes to `reasons`, what only tells the
    // author to `warnings`. `line` is where its answers start.
    void check(const QString &path, int line, QList<Diagnostic> &reasons,
               QList<Diagnostic> &warnings) const;

    // Keeps the formatting its texts were read with, and tells the author
    // at its line of the markup that izpit does not show.
    void keep(const HtmlText::Formatting &read, const QString &path, QList<Diagnostic> &warnings);

    // A text as the learner sees it: its invisible characters dropped, so
    // that texts that look alike compare alike.
    static QString shownText(const QString &text);
    // Whether a text shows nothing at all: a box holding it looks empty.
    static bool looksEmpty(const QString &text);

    // Why a question is left out: "the question is left out: `fault`", where
    // the fault says how to mend it.
    static Diagnostic leftOut(const QString &path, int line, const QString &fault);
    // Why a question of a kind that no program can grade, or that izpit
    // cannot show, is left out: `kind` names it in a teacher's words ("an
    // essay question").
    static Diagnostic notPlayed(const QString &path, int line, const QString &kind);
    static QString essay();
    static QString description();
    static QString pictureChoice();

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
    // to leave the question out; it then only holds its place (holdPlace).
    void take(int line, QList<Diagnostic> &diagnostics, const std::function<BankQuestion()> &read);
    // Holds the place of the question at `line`, left out for the `reasons`,
    // which go to `diagnostics`: every question keeps its number.
    void holdPlace(int line, const QList<Diagnostic> &reasons, QList<Diagnostic> &diagnostics);

    int leftOutCount() const;
    // Whether the bank holds as many questions as a question file may.
    bool isFull() const;
    // Where the first question past what a question file may hold starts,
    // when the bank holds more.
    std::optional<int> lineTooMany() const;
    // The error of a question past what a question file holds, at `line`.
    static Diagnostic tooMany(const QString &path, int line);
};
