#include "focusreturn.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The control last in focus in a window, apart from its menus.
class Place : public QObject
{
    Q_OBJECT

public:
    explicit Place(QWidget *window) : QObject(window)
    {
        connect(qApp, &QApplication::focusChanged, this, [this, window](QWidget *, QWidget *now) {
            if (now && window->isAncestorOf(now) && !qobject_cast<QMenuBar *>(now) &&
                !qobject_cast<QMenu *>(now))
                m_control = now;
        });
    }

    QPointer<QWidget> m_control;
};

// Tells the focus of a window once the window is active, then goes.
class FocusTeller : public QObject
{
public:
    explicit FocusTeller(QWidget *window) : QObject(window), m_window(window)
    {
        if (window->isActiveWindow())
            QMetaObject::invokeMethod(this, &FocusTeller::tell, Qt::QueuedConnection);
        else
            qApp->installEventFilter(this);
    }

protected:
    // Watches the whole program, whose filters hear of an event before the
    // window's own: the focus is told before what the window's announcer
    // holds back until the window is active again.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The screen reader first hears of the window, which is active from
        // this event on.
        if (watched == m_window && event->type() == QEvent::WindowActivate) {
            qApp->removeEventFilter(this);
            QMetaObject::invokeMethod(this, &FocusTeller::tell, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tell()
    {
        if (QWidget *focus = m_window->focusWidget(); focus && focus->hasFocus()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
        deleteLater();
    }

    QWidget *m_window;
};

} // namespace

FocusReturn::FocusReturn(QWidget *window) : m_window(window), m_focus(window->focusWidget())
{
    if (const Place *place = window->findChild<Place *>(QString(), Qt::FindDirectChildrenOnly);
        place && place->m_control)
        m_focus = place->m_control;
}

FocusReturn::~FocusReturn()
{
    if (!m_window)
        return;
    // A desktop hands the keyboard back to the window the dialog came from; a
    // session without a window manager, such as a kiosk, leaves that to us.
    m_window->activateWindow();
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(Qt::OtherFocusReason);
    tellFocus(m_window);
}

void FocusReturn::keepPlace(QWidget *window)
{
    new Place(window);
}

void FocusReturn::tellFocus(QWidget *window)
{
    new FocusTeller(window);
}

#include "focusreturn.moc"
