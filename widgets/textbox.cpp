#include "textbox.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <utility>

using namespace Qt::Literals::StringLiterals;

TextBox::TextBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

void TextBox::setText(const QString &text)
{
    // The texts break lines with "\r\n"; the text box breaks them at "\n" alone.
    const QString lines = QString(text).replace(u"\r\n"_s, u"\n"_s);
    // The same text again changes nothing a screen reader should hear of.
    if (m_formattedHtml.isEmpty() && lines == toPlainText())
        return;
    // What the description said of the text before is no longer true; an
    // empty one is not spoken.
    if (hasFocus())
        setAccessibleDescription({});
    // A text set takes the format of the cursor before it, which a
    // formatted text leaves bold or crossed out.
    if (!std::exchange(m_formattedHtml, {}).isEmpty()) {
        moveCursor(QTextCursor::Start);
        setCurrentCharFormat({});
        setPlainText({});
        setCurrentCharFormat({});
    }
    setPlainText(lines);
}

void TextBox::setFormattedText(const QTextDocumentFragment &text)
{
    const QString html = text.toHtml();
    if (html == m_formattedHtml)
        return;
    if (hasFocus())
        setAccessibleDescription({});
    m_formattedHtml = html;
    // Set as a plain text is, from the start, and then given its formatting.
    setPlainText({});
    textCursor().insertFragment(text);
    moveCursor(QTextCursor::Start);
}

QString TextBox::textAfterCursorLine() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    int end = block.position() + block.length();
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(cursor.positionInBlock());
        if (line.isValid())
            end = block.position() + line.textStart() + line.textLength();
    }
    return toPlainText().mid(end).trimmed();
}

// The description is set before the screen reader hears of the focus, and
// reads it then; a screen reader does not speak the change of a description
// of an object other than the one in focus.
void TextBox::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        moveCursor(QTextCursor::Start);
    setAccessibleDescription(textAfterCursorLine());
    QPlainTextEdit::focusInEvent(event);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    setAccessibleDescription({});
    QPlainTextEdit::focusOutEvent(event);
}
