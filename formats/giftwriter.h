#pragma once

#include "bankquestion.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Writes questions as GIFT that GiftReader reads back as the same questions:
// the same texts, choices, feedback and order, whatever characters they hold.
// A question is written as plain text where that reads back alike, for the
// teacher to go on editing; otherwise as [html], whose entities can say
// anything.
class GiftWriter
{
public:
    // UTF-8 with LF line ends, a blank line between two questions.
    static QByteArray write(const QList<BankQuestion> &questions);

    // One question, its lines ending in LF.
    static QString question(const BankQuestion &question);
};
