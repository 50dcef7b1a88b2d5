#pragma once

#include "question.h"
#include "settings.h"

#include <QList>

// A whole test: its questions in the author's order and its settings.
struct Test
{
    // What a run can hold, the control question included, and what a
    // question can hold: the window has five answer boxes.
    static constexpr int MinQuestions = 3;
    static constexpr int MaxQuestions = 29;
    static constexpr int MinChoices = 2;
    static constexpr int MaxChoices = 5;
    // What a question bank can hold, and how many of its questions a run
    // draws when it holds more than a run.
    static constexpr int MaxBankQuestions = 10000;
    static constexpr int BankDrawCount = 20;
    // The most characters a text of a question (its text, a choice, a
    // feedback, a row of its explanation) may show: many times what its box
    // shows without scrolling, and few enough to lay out at once.
    static constexpr int MaxTextLength = 10000;

    // Whether a run may have `count` questions, the control question included.
    static constexpr bool isRunSize(qsizetype count)
    {
        return count >= MinQuestions && count <= MaxQuestions;
    }

    QList<Question> questions;
    Settings settings;

    // How many questions a run of this test has: with the control question,
    // one more than the author wrote.
    qsizetype runQuestionCount() const
    {
        return questions.size() + (settings.appendsControlQuestion() ? 1 : 0);
    }

    // What tells this test from another in a class's results: a digest of its
    // questions as numbered and named, their texts and choices, which choice
    // is right, and whether the control question is asked. The same wherever
    // the test is read from; a test edited in any of these gets another.
    QString version() const;
};

// The test compiled into the program (generated from its content folder).
Test builtinTest();
