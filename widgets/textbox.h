#pragma once

#include <QPlainTextEdit>
#include <QTextDocumentFragment>

// A read-only, multi-line text box with a vertical scroll bar: the learner can
// select and copy its text but not change it.
//
// A screen reader says of a text box that takes the focus only the line the
// cursor stands on, and a box of several lines then sounds finished after its
// first. So while the box has the focus, its accessible description is the
// rest of its text after that line, which a screen reader says next; the
// cursor keys still read it line by line. A box reached with Tab starts from
// its first line.
class TextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    // Sets the whole text; "\r\n" and "\n" both break the line.
    void setText(const QString &text);
    // Sets the whole text with its formatting, which a plain text set after
    // it drops.
    void setFormattedText(const QTextDocumentFragment &text);
    QString text() const { return toPlainText(); }

    // The text after the line the cursor stands on, as the box lays it out.
    QString textAfterCursorLine() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_formattedHtml; // of the formatted text shown, empty for a plain one
};
