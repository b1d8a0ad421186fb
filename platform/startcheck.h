// What zorvek and markview do before they have a window, so that a failure there is one line on standard
// error and exit status 2 instead of a dialog, a hang or an abort: the language of that line, whether a
// display is named at all, and a guard that turns Qt's failure to open the display into that line.
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace zorvek {

// The exit status of a usage or file error, as zorvek-cli's.
inline constexpr int kExitUsageOrFile = 2;

// The folder of the running executable, also before the application object exists.
QString ExecutableFolder();

// The interface language of a message written before the window exists: given when it is "ESP" or
// "ENG", else the language ZORVEK stored, else "ESP" when esp.txt lies beside the executable (or in its
// data folder), else "ENG".
QString LanguageBeforeWindow(const QString& given = QString());

// True when the environment names a display (DISPLAY, WAYLAND_DISPLAY) or a Qt platform (QT_QPA_PLATFORM).
bool DisplayNamed();

// "<program>: no display to show the window on (DISPLAY is not set)", in the language.
QString NoDisplayLine(const QString& program, const QString& language);
// "<program>: cannot open the display :0", in the language.
QString DisplayFailedLine(const QString& program, const QString& language);

// Writes line and a line feed on standard error.
void WriteErrorLine(const QString& line);

// Held while the QApplication is built and the command line is checked: Qt's messages are kept back, and
// a fatal one (the display cannot be opened) is replaced by DisplayFailedLine on standard error and exit
// status 2. Release() (also run by the destructor), once a window is going to show, passes the kept
// messages on and puts the previous handler back; Silence(), for a run that ends in its own line or
// shows no window, drops them and every later one but a fatal.
class DisplayGuard {
  public:
    DisplayGuard(const QString& program, const QString& language);
    ~DisplayGuard();
    void Release();
    void Silence();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;

  private:
    bool active_ = false;
};

} // namespace zorvek
