#include "startcommand.h"

#include <QFileInfo>

#include "casemessages.h"
#include "files.h"

namespace zorvek {

namespace {

QString Pick(const QString& language, const char* spanish, const char* english) {
    return QString::fromUtf8(language == "ESP" ? spanish : english);
}

QString OneLineOf(const std::string& message) {
    return "zorvek: " + QString::fromStdString(OneLine(message));
}

} // namespace

QString StartHelpText(const QString& language) {
    return Pick(language,
                "uso: zorvek [ARCHIVO]\n"
                "     zorvek --help\n"
                "ARCHIVO: un caso (*.mct) que abrir como con \"Archivo > Abrir...\", o una tabla\n"
                "de equilibrio (*.vle) que abrir en el editor de tablas.\n"
                "Estado de salida: 2 sin pantalla, con una opción desconocida o con un archivo\n"
                "que no se puede abrir (una línea en la salida de errores).\n",
                "usage: zorvek [FILE]\n"
                "       zorvek --help\n"
                "FILE: a case (*.mct) to open as \"File > Open...\" does, or an equilibrium table\n"
                "(*.vle) to open in the table editor.\n"
                "Exit status: 2 without a display, with an unknown option or with a file that\n"
                "cannot be opened (one line on standard error).\n");
}

StartCommand ReadStartCommand(const QStringList& args, const QString& language) {
    StartCommand command;
    bool optionsEnd = false;
    for (const QString& arg : args) {
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
        } else if (!optionsEnd && (arg == "--help" || arg == "-h")) {
            command.help = true;
            return command;
        } else if (!optionsEnd && arg.size() > 1 && arg.startsWith('-')) {
            command.errorLine = "zorvek: " + Pick(language, "opción desconocida ", "unknown option ") + arg +
                                " (" + Pick(language, "uso: zorvek [ARCHIVO]", "usage: zorvek [FILE]") + ")";
            return command;
        } else {
            command.files << arg;
        }
    }
    if (command.files.isEmpty()) return command;
    // The file that will be opened is read as the window reads it, so that the reason can be given here.
    const QString path = QFileInfo(command.files.front()).absoluteFilePath();
    QString text;
    FileError error;
    if (ReadTextFile(path, text, &error)) return command;
    const std::string lang = language.toStdString();
    command.errorLine = !QFileInfo::exists(path)
                            ? OneLineOf(FileNotFoundMessage(path.toStdString(), lang))
                            : OneLineOf(FileUnreadableMessage(path.toStdString(), error.code,
                                                              error.description.toStdString(), lang));
    return command;
}

} // namespace zorvek
