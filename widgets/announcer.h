#pragma once

#include <QWidget>

#include <optional>

class QAccessibleInterface;

// Says a sentence to a screen reader without moving the keyboard focus: what
// the window has just changed where the learner is not looking, or where a
// screen reader would stay silent (a new question under an option button that
// keeps the focus, a choice of the option already in focus, a score).
//
// Screen readers speak an object with the role of a notification when it is
// shown; a change of the focused object's name or description is not spoken
// on every desktop. So the announcer is a notification of no size that is
// shown anew with each sentence, and keeps the last one for the screen
// reader's review of the window.
//
// A screen reader speaks for the active window: a sentence said while another
// window is active (a message box that has just closed) waits until this one
// is active again, so that it comes after what the screen reader says on the
// return, and does not drown among the window's changes it then skips.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &sentence);

    // Gives announcers the role of a notification in the accessibility tree.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say();

    std::optional<QString> m_waiting;
};
