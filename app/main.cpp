#include "commandline.h"
#include "reportstart.h"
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
    const bool savesReport = early.action() == CommandLine::Action::SaveReport;
    if (!early.showsWindow() && !checks && !savesReport)
        return runWithoutDisplay(argc, argv);

    // Checking a test measures its texts in the window's own text boxes, and
    // a report saved draws its chart: they need widgets but no display.
    if (checks || savesReport)
        prepareCheck();
    QApplication app(argc, argv);
    installTranslations(&app);
    // Fusion draws buttons and option buttons in their own background colours.
    QApplication::setStyle(u"Fusion"_s);
    QApplication::setWindowIcon(QIcon(u":/window/icon/izpit.png"_s));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(IZPIT_APP_ID));

    const CommandLine command(app.arguments());
    if (savesReport)
        return saveReport(command);
    if (command.action() == CommandLine::Action::Report)
        return runReportWindow(command);
    const QList<QByteArray> paths = nativeArguments(argc, argv, command.paths());
    if (checks)
        return runCheck(command, paths);
    return runTestWindow(command, paths);
}
