#include "announcer.h"

#include <QAccessibleWidget>

namespace {

// One sentence, as a notification of no size.
class Notice : public QWidget
{
    Q_OBJECT

public:
    Notice(const QString &sentence, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(sentence);
    }
};

// Far more sentences than a screen reader falls behind by.
constexpr int NoticeCount = 8;

} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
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
    const QString sentence = *std::exchange(m_waiting, std::nullopt);
    if (m_notices.size() < NoticeCount) {
        m_notices.append(new Notice(sentence, this));
    } else {
        m_notices.move(0, NoticeCount - 1);
        m_notices.last()->hide();
        m_notices.last()->setAccessibleName(sentence);
    }
    m_notices.last()->show();
    emit said(sentence);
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
    if (className != QLatin1StringView(Notice::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

#include "announcer.moc"
