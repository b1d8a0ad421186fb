#include "dialogfolders.h"

#include "appstate.h"
#include "casemessages.h"
#include "filenames.h"
#include "files.h"
#include "programfiles.h"
#include "seams.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zorvek {

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString DialogStartFolderFor(const QStringList& candidates, const QString& exeFolder,
                             const QString& documents) {
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    const QFileInfo own(exeFolder);
    if (!exeFolder.isEmpty() && own.isDir() && own.isWritable() && !InstalledLayout(exeFolder))
        return exeFolder;
    return documents;
}

QString DialogStartFolder(const QStringList& candidates) {
    return DialogStartFolderFor(candidates, ApplicationFolder(), DocumentsFolder());
}

QString RememberedFolder(const char* key) {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "ZORVEK", "ZORVEK");
    return store.value(QString("SETUP/") + key).toString();
}

void RememberFolderOf(const char* key, const QString& path) {
    const QString folder = FolderOf(QFileInfo(path).absoluteFilePath());
    if (folder.isEmpty()) return;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "ZORVEK", "ZORVEK");
    store.setValue(QString("SETUP/") + key, folder);
    store.sync();
}

QString ChooseSaveFile(QWidget* parent, const FileDialogRequest& request, const QString& extension) {
    const QString chosen = seams().fileDialog(parent, request);
    if (chosen.isEmpty()) return {};
    const QString path =
        QString::fromStdString(WithDefaultExtension(chosen.toStdString(), extension.toStdString()));
    // The dialog asked about the name it returned, not about the one completed here.
    if (path != chosen && QFileInfo::exists(path)) {
        const MessageRequest question{
            MsgIcon::Question, MsgButtons::YesNo, request.title,
            QString::fromStdString(ReplaceFilePrompt(path.toStdString(), appState().LanguageStd()))};
        if (seams().messageBox(parent, question) != MsgAnswer::Yes) return {};
    }
    return path;
}

} // namespace zorvek
