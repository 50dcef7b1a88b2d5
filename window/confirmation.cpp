#include "confirmation.h"

#include <QMessageBox>

bool confirmInMessageBox(QWidget *window, const QString &question)
{
    QMessageBox box(QMessageBox::Question, window->windowTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    // A desktop hands the keyboard back to the window the box came from; a
    // session without a window manager, such as a kiosk, leaves that to us.
    window->activateWindow();
    return yes;
}
