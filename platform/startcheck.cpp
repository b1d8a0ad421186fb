#include "startcheck.h"

#include "programfiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>
#include <cstdlib>

namespace zorvek {

namespace {

QString Pick(const QString& language, const char* spanish, const char* english) {
    return QString::fromUtf8(language == "ESP" ? spanish : english);
}

// What the guard keeps while the application object is built.
struct GuardState {
    QtMessageHandler previous = nullptr;
    QString fatalLine;
    struct Held {
        QtMsgType type;
        QString category, file, function, text;
        int line;
    };
    std::vector<Held> held;
};

GuardState& Guard() {
    static GuardState state;
    return state;
}

void GuardHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // The one line instead of Qt's page of plugin advice and an abort.
        WriteErrorLine(Guard().fatalLine);
        std::_Exit(kExitUsageOrFile);
    }
    Guard().held.push_back({type, QString::fromUtf8(context.category), QString::fromUtf8(context.file),
                            QString::fromUtf8(context.function), text, context.line});
}

void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    WriteErrorLine(Guard().fatalLine);
    std::_Exit(kExitUsageOrFile);
}

} // namespace

QString ExecutableFolder() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::decodeName("/proc/self/exe")).canonicalPath();
}

QString LanguageBeforeWindow(const QString& given) {
    if (given == "ESP" || given == "ENG") return given;
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "ZORVEK", "ZORVEK");
    const QString stored = store.value("SETUP/LANG").toString();
    if (stored == "ESP" || stored == "ENG") return stored;
    return QFileInfo::exists(ProgramFile("esp.txt", ExecutableFolder())) ? "ESP" : "ENG";
}

bool DisplayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString NoDisplayLine(const QString& program, const QString& language) {
    return program + Pick(language,
                          ": no hay pantalla en la que mostrar la ventana (DISPLAY no está definida)",
                          ": no display to show the window on (DISPLAY is not set)");
}

QString DisplayFailedLine(const QString& program, const QString& language) {
    const QString display = qEnvironmentVariable("DISPLAY");
    return program + Pick(language, ": no se puede abrir la pantalla", ": cannot open the display") +
           (display.isEmpty() ? QString() : " " + display);
}

void WriteErrorLine(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

DisplayGuard::DisplayGuard(const QString& program, const QString& language) : active_(true) {
    Guard().fatalLine = DisplayFailedLine(program, language);
    Guard().held.clear();
    Guard().previous = qInstallMessageHandler(GuardHandler);
}

DisplayGuard::~DisplayGuard() {
    Release();
}

void DisplayGuard::Release() {
    if (!active_) return;
    active_ = false;
    qInstallMessageHandler(Guard().previous);
    // The display opened: what Qt said meanwhile goes where it would have gone.
    for (const GuardState::Held& m : Guard().held) {
        const QByteArray file = m.file.toUtf8(), function = m.function.toUtf8(),
                         category = m.category.toUtf8();
        const QMessageLogContext context(file.isEmpty() ? nullptr : file.constData(), m.line,
                                         function.isEmpty() ? nullptr : function.constData(),
                                         category.isEmpty() ? nullptr : category.constData());
        if (Guard().previous) Guard().previous(m.type, context, m.text);
    }
    Guard().held.clear();
}

void DisplayGuard::Silence() {
    active_ = false;
    Guard().held.clear();
    qInstallMessageHandler(QuietHandler);
}

} // namespace zorvek
