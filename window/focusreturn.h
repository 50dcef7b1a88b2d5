#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Gives the keyboard focus back to where it was in a window once a dialog
// over it has closed: made before the dialog opens, it notes the window's
// focus, and when it goes the window is activated and that control takes the
// focus again, if it still can.
//
// A window can keep the learner's place for it (keepPlace): the control last
// in focus in it, apart from its menu bar, which holds the focus while a
// command of the menu opens the dialog.
//
// A screen reader hears of the window again after the dialog has closed, and
// of a focus that came back before that only as the window itself, which it
// then names instead of the control: so once the window is active, the
// control's focus is told again.
class FocusReturn
{
public:
    explicit FocusReturn(QWidget *window);
    ~FocusReturn();
    FocusReturn(const FocusReturn &) = delete;
    FocusReturn &operator=(const FocusReturn &) = delete;

    // From now on the focus comes back to the control last in focus in
    // `window`, apart from its menu bar.
    static void keepPlace(QWidget *window);
    // Tells a screen reader where the focus of `window` is, once the window
    // is active.
    static void tellFocus(QWidget *window);

private:
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus;
};
