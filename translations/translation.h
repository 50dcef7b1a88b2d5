#pragma once

class QCoreApplication;

// Puts every text the program shows into Bulgarian, whatever the desktop's
// language: izpit's own from the catalogue compiled in (izpit_bg.ts here), and
// Qt's own (the context menus of the text boxes and scroll bars, any standard
// dialog, the command line's errors) from Debian's qt6-translations-l10n, in
// Qt's translations folder. Returns false when Qt's are not installed; its
// texts then stay in English.
bool installTranslations(QCoreApplication *application);

// Makes the process's character type UTF-8 before Qt starts, where the
// locale's is another (the "C" of a fresh install or a container, where no
// locale is set): as Qt itself would, but without its note on standard error,
// which would read as a finding. Call it first in main().
void switchToUtf8Locale();
