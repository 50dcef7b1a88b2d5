#pragma once

#include "layout.h"

#include <QString>

class TextBox;

// Whether `box` shows its whole text as it stands: without its scroll bar,
// and with no word broken across two lines, as the box breaks a word longer
// than its width.
bool showsWhole(const TextBox &box);

// Whether `text` shows whole in the window's text box at `place`, with the
// window's font and the box's size in `row`; a TextMeasure measures many.
bool fitsInBox(const QString &text, Place place, ChoiceRow row = ChoiceRow::UpToFour);
