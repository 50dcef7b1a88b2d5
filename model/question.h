#pragma once

#include "numericalkey.h"
#include "shortanswerkey.h"
#include "textrun.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One question of a test, as its author wrote it.
struct Question
{
    // How the learner answers it.
    enum class Kind {
        OneChoice,      // picks one of the choices (a true/false question too)
        SeveralChoices, // ticks every right choice and no other
        ShortAnswer,    // types a word or a few
        Numerical,      // types a number
        Matching,       // pairs each prompt with one of the choices
    };

    QString text;
    // In the author's order; shown in an order drawn per run. Of a matching
    // question, what the prompts are paired with, in the author's order, each
    // once.
    QStringList choices;
    QString correctText;     // a choice is right when its text equals this exactly
    QStringList explanation; // one paragraph a row, shown in the review
    // Names its picture in the window's PictureBook, empty for none: a resource
    // path in the built-in test, the picture file's path in a folder's test.
    QString picture;
    // The choices (or prompts) are shown in the order written ("all of the
    // above"), not in an order drawn per run.
    bool keepsOrder = false;
    Kind kind = Kind::OneChoice;
    QList<int> rightChoices = {}; // of several: the right ones, as indices into choices, ascending
    // Of a matching question: the prompts in the author's order, shown in an
    // order drawn per run, and for each the index of its choice.
    QStringList prompts = {};
    QList<int> pairs = {};
    ShortAnswerKey shortAnswer = {};
    NumericalKey numerical = {};

    bool hasChoices() const { return kind == Kind::OneChoice || kind == Kind::SeveralChoices; }
    bool isTyped() const { return kind == Kind::ShortAnswer || kind == Kind::Numerical; }
    // What a run shows in an order of its own: the choices, or the prompts of
    // a matching question; a typed answer has nothing to arrange.
    QStringList arranged() const;
    // Which question of its file this is, the same for every learner who is
    // asked it: its number there, from 1, counting the questions left out too
    // (0 until the reader numbers it: a run then numbers it by its place in
    // the test), and the name or ID the file gives it, empty for none.
    int number = 0;
    QString name = {};
    // What the picture shows, in the author's words: a screen reader says it
    // for the picture, and the kept review prints it under the picture.
    // Empty when the author gave none.
    QString pictureDescription = {};
    // The formatting of those of its texts (the question, a choice, a prompt,
    // a row of the explanation) that have any, by the text as plain: a text
    // not here is shown plain. Keyed by the text simplified, as readers
    // simplify some of them.
    QHash<QString, QList<TextRun>> formatting = {};

    // The formatting of one of its texts; empty for a plain one.
    QList<TextRun> formattingOf(const QString &text) const
    {
        return formatting.isEmpty() ? QList<TextRun>() : formatting.value(text.simplified());
    }
};
