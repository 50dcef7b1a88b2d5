#include "confirmation.h"

#include "focusreturn.h"

#include <QMessageBox>

bool confirmInMessageBox(QWidget *window, const QString &question)
{
    const FocusReturn focus(window);
    QMessageBox box(QMessageBox::Question, window->windowTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
