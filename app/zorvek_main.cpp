// zorvek: the desktop program. Main shows the splash, which then loads and shows the main window and
// opens the case (*.mct) or table (*.vle) named on the command line, if any. What cannot start (no
// display, an unknown option, a file that cannot be opened) is one line on standard error and exit
// status 2 before any window.
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "programfiles.h"
#include "startcheck.h"
#include "startcommand.h"
#include "startup.h"

int main(int argc, char* argv[]) {
    const QString language = zorvek::LanguageBeforeWindow();
    // The help needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(zorvek::StartHelpText(language).toUtf8().constData(), stdout);
            return 0;
        }
    }
    if (!zorvek::DisplayNamed()) {
        zorvek::WriteErrorLine(zorvek::NoDisplayLine("zorvek", language));
        return zorvek::kExitUsageOrFile;
    }
    zorvek::DisplayGuard guard("zorvek", language);
    QApplication app(argc, argv);
    // Qt has taken its own options (-platform, -style, ...) out of the arguments.
    const zorvek::StartCommand command = zorvek::ReadStartCommand(QApplication::arguments().mid(1), language);
    if (!command.errorLine.isEmpty()) {
        guard.Silence();
        zorvek::WriteErrorLine(command.errorLine);
        return zorvek::kExitUsageOrFile;
    }
    guard.Release();
    QApplication::setApplicationName("ZORVEK");
    // The desktop entry and icon of an installed program (window icon, task bar, Wayland app id).
    QApplication::setDesktopFileName(ZORVEK_APP_ID);
    QApplication::setWindowIcon(zorvek::ProgramIcon());
    zorvek::Main(command.files);
    return QApplication::exec();
}
