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
    TextBox &box = boxFor(place, row);
    box.hide();
    box.setText(text);
    box.show();
    return showsWhole(box);
}

// Measured with a real text box, so that its frame, margins, scroll bar and
// line breaking are exactly those of the window's boxes; shown, though never
// on screen, so that it lays out its text.
TextBox &TextMeasure::boxFor(Place place, ChoiceRow row)
{
    std::unique_ptr<TextBox> &box = m_boxes[{place, row}];
    if (!box) {
        box = std::make_unique<TextBox>();
        box->setAttribute(Qt::WA_DontShowOnScreen);
        box->setFont(windowFont());
        box->resize(placeOf(place, row).size());
    }
    return *box;
}
