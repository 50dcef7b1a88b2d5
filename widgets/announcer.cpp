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
    hide();
    setAccessibleName(sentence);
    show();
}

QAccessibleInterface *Announcer::accessibleInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<Announcer *>(object), QAccessible::Notification);
}
