#include "textmeasure.h"

#include "textbox.h"
#include "textfit.h"

TextMeasure::TextMeasure() = default;
TextMeasure::~TextMeasure() = default;

// The box is hidden while it takes the text and shown again, as a new box is
// shown once it has its text: given a text while shown, it keeps the scroll
// bar of the text before, and a short text after a long one would not fit.
bool TextMeasure::fits(const QString &text, Place place, ChoiceRow row)
{
    Box &measured = boxFor(place, row);
    if (const auto known = measured.fits.constFind(text); known != measured.fits.constEnd())
        return *known;
    TextBox &box = *measured.box;
    box.hide();
    box.setText(text);
    box.show();
    const bool whole = showsWhole(box);
    measured.fits.insert(text, whole);
    return whole;
}

// Measured with a real text box, so that its frame, margins, scroll bar and
// line breaking are exactly those of the window's boxes; shown, though never
// on screen, so that it lays out its text.
TextMeasure::Box &TextMeasure::boxFor(Place place, ChoiceRow row)
{
    Box &measured = m_boxes[{place, row}];
    if (!measured.box) {
        measured.box = std::make_unique<TextBox>();
        measured.box->setAttribute(Qt::WA_DontShowOnScreen);
        measured.box->setFont(windowFont());
        measured.box->resize(placeOf(place, row).size());
    }
    return measured;
}
