#pragma once

#include "layout.h"

#include <QHash>
#include <QString>

#include <map>
#include <memory>
#include <utility>

class TextBox;

// Measures whether texts show whole in the window's text boxes, with one
// hidden text box for each size of box, made the first time it is asked for
// and given each text in turn: making a text box costs far more than laying
// out a text of a question in it, and a check measures every text of a bank.
class TextMeasure
{
public:
    TextMeasure();
    ~TextMeasure();
    TextMeasure(const TextMeasure &) = delete;
    TextMeasure &operator=(const TextMeasure &) = delete;

    // Whether `text` shows whole in the window's text box at `place`, with
    // the window's font and the box's size in `row`.
    bool fits(const QString &text, Place place, ChoiceRow row = ChoiceRow::UpToFour);

private:
    // A box, and what it has measured: a bank repeats many a choice (a
    // number, "true", "none of these"), and a text fits a box or not alone.
    struct Box
    {
        std::unique_ptr<TextBox> box;
        QHash<QString, bool> fits;
    };
    Box &boxFor(Place place, ChoiceRow row);

    std::map<std::pair<Place, ChoiceRow>, Box> m_boxes;
};
