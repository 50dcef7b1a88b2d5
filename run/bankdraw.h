#pragma once

#include "draws.h"
#include "test.h"

#include <QList>

#include <optional>

// A bank of more questions than a run holds: each run draws its own set.

// How many of the bank's questions a run asks, the control question aside:
// all of them when they fit in a run and no count is asked for; otherwise the
// count asked for, or Test::BankDrawCount, but never more than the bank has nor
// more than a run holds.
int drawCount(const Test &bank, std::optional<int> asked);

// Draws `count` of the numbers 0 to bankSize-1, every set alike likely, and
// returns them in ascending order, so that the questions keep the bank's
// order. Takes `count` draws, and none when the bank has no more than `count`.
QList<int> drawQuestionSet(int bankSize, int count, const RandomSource &random);

// The test of one run: the questions drawQuestionSet draws from the bank,
// with the bank's settings. With all of them, the bank itself.
Test drawRunTest(const Test &bank, int count, const RandomSource &random);
