#pragma once

#include <QList>
#include <QString>

#include <optional>

// Whether the answer of a slot is right; None while it has no answer.
enum class Verdict { None, Wrong, Right };

// What the learner did in one slot of the run, the place of one question in
// the order of presentation. Which of the answers below is used depends on
// the question's kind.
struct Slot
{
    int question = 0;                   // the question shown here
    std::optional<int> chosenOption;    // one choice: the option index (display position) chosen
    QList<int> tickedOptions;           // several: the display positions ticked, ascending
    QString typed;                      // a short answer or a number, as typed
    QList<std::optional<int>> pairings; // matching: for each prompt as shown, its choice
    Verdict verdict = Verdict::None;    // of the answer as it stands
    std::optional<int> correctPosition; // where the test-time display found the correct text
};
