#pragma once

#include "layout.h"

#include <QString>

#include <optional>

class QFont;
class QStyle;
class TextBox;

// Whether `box` shows its whole text as it stands: without its scroll bar,
// and with no word broken across two lines, as the box breaks a word longer
// than its width.
bool showsWhole(const TextBox &box);

// Whether `text` shows whole in the window's text box at `place`, with the
// window's font and the box's size in `row`; a TextMeasure measures many.
bool fitsInBox(const QString &text, Place place, ChoiceRow row = ChoiceRow::UpToFour);
// The same in a text box of `size`.
bool fitsInBox(const QString &text, QSize size);

// The least height at which a text box `width` wide shows `text` whole in
// `font` and `style` (none for the application's), up to `most`; none when
// it does not show whole even that tall.
std::optional<int> heightToShowWhole(const QString &text, int width, int most, const QFont &font,
                                     QStyle *style = nullptr);
