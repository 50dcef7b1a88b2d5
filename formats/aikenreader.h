#pragma once

#include "bankquestion.h"
#include "diagnostic.h"

#include <QList>
#include <QStringList>

// Reads the Aiken format: a question's text on its first line (further lines
// before the first choice continue it), its choices each on a line of its own
// that starts with a letter and ")" or ".", then "ANSWER:" and the letter of
// the correct choice.
//
//   What is the capital of Bulgaria?
//   A) Plovdiv
//   B) Sofia
//   C. Varna
//   ANSWER: B
//
// The letters may be Latin or Cyrillic; ANSWER's letter is matched to the
// choice written with it, or else to the choice whose letter looks the same
// (Cyrillic В and Latin B). Blank lines between questions are optional.
class AikenReader
{
    Q_DECLARE_TR_FUNCTIONS(AikenReader)

public:
    // Whether `lines` read as Aiken: its first ANSWER: line follows choices.
    static bool recognises(const QStringList &lines);

    // As GiftReader::read: every question is returned, a question with a
    // fault marked refused with its first fault in `diagnostics`.
    static Bank read(const QString &path, const QStringList &lines, QList<Diagnostic> &diagnostics);
};
