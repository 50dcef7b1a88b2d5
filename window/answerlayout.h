#pragma once

#include "layout.h"
#include "zoom.h"

#include <QRect>
#include <QStringList>

#include <array>

class QStyle;

// Where every control of the window stands for one question at one zoom, in
// pixels of its parent.
//
// A question whose answers show whole in their boxes side by side has the
// designed layout, in the row for its count of answers. One of which an answer
// does not has its answers stacked, one under another across the window: a
// column on the left holds the option buttons, tick boxes or lists, each
// beside its answer box, and each answer box is as tall as its text needs, up
// to the height of the help box. The question box gives way to the answers,
// down to the height its own text needs; what stands under the answers moves
// down as far as they reach, and the client area grows with it.
class AnswerLayout
{
public:
    // The designed layout for `answers` answers.
    explicit AnswerLayout(int answers = 0, Zoom zoom = Zoom());
    // The layout for a question: the designed one when its answers show
    // whole side by side, else stacked. The text boxes are measured in `font`
    // and `style` (none for the application's), as the window draws them.
    AnswerLayout(const QString &question, const QStringList &answers, Zoom zoom, const QFont &font,
                 QStyle *style);

    // Whether `answers` show whole side by side, each in its box of the row for
    // their count, at the designed size.
    static bool fitSideBySide(const QStringList &answers);
    // Whether `text` shows whole in a stacked answer box at the designed size.
    static bool fitsStacked(const QString &text);

    bool isStacked() const { return m_stacked; }
    QRect placeOf(Place place) const { return m_places[std::size_t(place)]; }
    // The size of the client area.
    QSize clientSize() const { return m_clientSize; }

private:
    void stack(const QString &question, const QStringList &answers, const QFont &font,
               QStyle *style);
    QRect stackedBox() const;
    int pixels(int twips) const;
    void moveDown(int drop);

    Zoom m_zoom;
    bool m_stacked = false;
    std::array<QRect, std::size_t(Place::Count)> m_places;
    QSize m_clientSize;
};
