#include "announcer.h"

#include <QAccessibleWidget>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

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

// Long past the time a screen reader takes to work through the events of a
// flood of changes.
constexpr auto NoticeLife = 30s;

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
    if (m_last)
        QTimer::singleShot(NoticeLife, m_last, &QObject::deleteLater);
    const QString sentence = *std::exchange(m_waiting, std::nullopt);
    m_last = new Notice(sentence, this);
    m_last->show();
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
