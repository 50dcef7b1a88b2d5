#include "announcer.h"

#include <QAccessibleWidget>

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    QAccessible::installFactory(accessibleInterface);
}

void Announcer::announce(const QString &sentence)
{
    m_waiting = sentence;
    if (isActiveWindow())
        return say();
    window()->installEventFilter(this);
}

void Announcer::say()
{
    hide();
    setAccessibleName(*std::exchange(m_waiting, std::nullopt));
    show();
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    // The screen reader first hears of the window and of its focus, which the
    // window gets back right after this event.
    if (event->type() == QEvent::WindowActivate && m_waiting) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &Announcer::say, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

QAccessibleInterface *Announcer::accessibleInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
}
