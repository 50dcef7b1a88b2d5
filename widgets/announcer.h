#pragma once

#include <QWidget>

#include <optional>

class QAccessibleInterface;

// Says a sentence to a screen reader without moving the keyboard focus: what
// the window has just changed where the learner is not looking, or where a
// screen reader would stay silent (a new question under an option button that
// keeps the focus, a choice of the option already in focus, a zoom step).
//
// Screen readers speak an object with the role of a notification when it is
// shown; a change of the focused object's name or description is not spoken
// on every desktop. So each sentence is a notification of its own, of no
// size, shown once. A screen reader reads a notification's name when it comes
// to the event, which may be a while after it was sent; and it skips an
// object's event when a newer one of the same object waits behind it. A
// notification that changed its name for every sentence would thus be heard
// with the wrong sentence, or not at all, after quick keys. A few
// notifications take turns, none of them ever deleted: a screen reader that
// asks a deleted object about its event may wait a long while for the
// answer. The last one stays shown for the screen reader's review of the
// window.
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

    // The notification of the last sentence said, if any.
    QWidget *lastNotice() const { return m_notices.value(m_notices.size() - 1); }

    // Gives the notifications their role in the accessibility tree.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

signals:
    // A sentence has just been shown to the screen reader.
    void said(const QString &sentence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void say();

    std::optional<QString> m_waiting;
    QList<QWidget *> m_notices; // the one said last, last
};
