#pragma once

#include <functional>

class QString;
class QWidget;

// Asks the person at the window a yes-or-no question before a step that loses
// work, and tells whether they said yes.
using Confirmation = std::function<bool(QWidget *window, const QString &question)>;

// Asks in a message box over `window`, whose default answer is no: Enter and
// Escape alike keep the work.
bool confirmInMessageBox(QWidget *window, const QString &question);
