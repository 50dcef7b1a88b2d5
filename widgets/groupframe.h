#pragma once

#include <QFrame>

class QAccessibleInterface;

// A frame that holds controls belonging together, such as option buttons of
// one choice. A screen reader takes a plain frame for a window of its own; it
// knows this one as a named grouping.
class GroupFrame : public QFrame
{
    Q_OBJECT

public:
    explicit GroupFrame(QWidget *parent = nullptr);

    // Gives group frames the role of a grouping in the accessibility tree.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);
};
