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
