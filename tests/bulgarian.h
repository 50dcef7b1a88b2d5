#pragma once

#include "translation.h"

#include <QCoreApplication>

// The program's texts in Bulgarian from the start, as izpit installs them.
inline void installBulgarian()
{
    if (!installTranslations(QCoreApplication::instance()))
        qFatal("Qt's Bulgarian texts are not installed (qt6-translations-l10n)");
}
Q_COREAPP_STARTUP_FUNCTION(installBulgarian)
