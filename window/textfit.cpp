#include "textfit.h"

#include "layout.h"
#include "textbox.h"
#include "textmeasure.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace {

// Whether each line of `block` ends where a line may break: after a blank or
// a hyphen, not inside a word.
bool breaksBetweenWords(const QTextBlock &block)
{
    const QString text = block.text();
    const QTextLayout *layout = block.layout();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        breaks.setPosition(line.textStart() + line.textLength());
        if (!breaks.isAtBoundary())
            return false;
    }
    return true;
}

// Texts are measured in a real text box, so that its frame, margins, scroll
// bar and line breaking are exactly those of the window's boxes.
void measure(TextBox &box, const QString &text, QSize size, const QFont &font,
             QStyle *style = nullptr)
{
    box.setAttribute(Qt::WA_DontShowOnScreen);
    // A style reaches no child of the box of itself.
    if (style) {
        for (QScrollBar *bar : box.findChildren<QScrollBar *>())
            bar->setStyle(style);
        box.setStyle(style);
    }
    box.setFont(font);
    box.resize(size);
    box.setText(text);
    box.show();
}

} // namespace

bool showsWhole(const TextBox &box)
{
    if (box.verticalScrollBar()->maximum() != 0)
        return false;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        if (!breaksBetweenWords(block))
            return false;
    }
    return true;
}

bool fitsInBox(const QString &text, Place place, ChoiceRow row)
{
    return TextMeasure().fits(text, place, row);
}

bool fitsInBox(const QString &text, QSize size)
{
    TextBox box;
    measure(box, text, size, windowFont());
    return showsWhole(box);
}

std::optional<int> heightToShowWhole(const QString &text, int width, int most, const QFont &font,
                                     QStyle *style)
{
    TextBox box;
    measure(box, text, QSize(width, most), font, style);
    if (!showsWhole(box))
        return std::nullopt;
    // A taller box never needs its scroll bar where a lower one does not.
    int low = 0;
    int high = most;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        box.resize(width, middle);
        (showsWhole(box) ? high : low) = middle;
    }
    return high;
}
