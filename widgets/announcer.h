#pragma once

#include <QWidget>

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
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &sentence);
    // The last sentence said.
    QString sentence() const { return accessibleName(); }

    // Gives announcers the role of a notification in the accessibility tree.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);
};
