// zorvek's command line, read before any window opens: "--help", an unknown option, and the file to open
// (a case or a table) that is not there or cannot be read. Each failure is one line for standard error
// and exit status 2, so that a command typed in a terminal never ends in a window waiting on a dialog.
#pragma once
#include <QString>
#include <QStringList>

namespace zorvek {

struct StartCommand {
    bool help = false; // "--help" or "-h": print StartHelpText and stop
    QStringList files; // the files named, in order (only the first is opened)
    QString errorLine; // not empty: print it and stop with exit status 2
};

// args: the command line without the program name and without Qt's own options. A file that cannot be
// opened gets the messages the window would give ("ERROR: File not found: ..."), in language.
StartCommand ReadStartCommand(const QStringList& args, const QString& language);

// The usage line and what FILE may be, in language.
QString StartHelpText(const QString& language);

} // namespace zorvek
