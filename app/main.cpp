#include "commandline.h"
#include "textcommands.h"
#include "translation.h"
#include "windowstart.h"

#include <QApplication>
#include <QIcon>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    switchToUtf8Locale();
    QCoreApplication::setApplicationVersion(QStringLiteral(IZPIT_VERSION));
    const CommandLine early(CommandLine::arguments(argc, argv));
    const bool checks = early.action() == CommandLine::Action::Check;
    if (!early.showsWindow() && !checks)
        return runWithoutDisplay(argc, argv);

    // Checking a test measures its texts in the window's own text boxes,
    // which need widgets but no display.
    if (checks)
        prepareCheck();
    QApplication app(argc, argv);
    installTranslations(&app);
    // Fusion draws buttons and option buttons in their own background colours.
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setWindowIcon(QIcon(u":/window/icon/izpit.png"_s));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(IZPIT_APP_ID));

    const CommandLine command(app.arguments());
    const QList<QByteArray> paths = nativeArguments(argc, argv, command.paths());
    if (checks)
        return runCheck(command, paths);
    return runTestWindow(command, paths);
}
