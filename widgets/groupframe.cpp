#include "groupframe.h"

#include <QAccessibleWidget>

GroupFrame::GroupFrame(QWidget *parent) : QFrame(parent)
{
    QAccessible::installFactory(accessibleInterface);
}

QAccessibleInterface *GroupFrame::accessibleInterface(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<GroupFrame *>(object), QAccessible::Grouping);
}
