// Where the file dialogs start and what a save dialog's answer becomes: the last folder used when it still
// exists, else the program's own folder when it is a writable folder of its own (a build tree, a folder
// copied whole), else the user's documents folder (never an installed bin/); and a name typed without an
// extension completed with the file type's, asking before that completed name replaces a file.
#pragma once
#include <QString>

class QWidget;

namespace zorvek {

struct FileDialogRequest;

// Settings keys (section "SETUP") of the folders last used, beside the program's own "PATH_FILE" and
// "PATH_TABLA", which keep their meaning: cases opened or saved, and pictures or PDF files exported
// (also by markview).
inline constexpr const char* kLastCaseFolderKey = "LAST_CASE_FOLDER";
inline constexpr const char* kLastExportFolderKey = "LAST_EXPORT_FOLDER";

// The user's documents folder (XDG_DOCUMENTS_DIR, ~/Documents), else the home folder.
QString DocumentsFolder();

// The first of candidates that is an existing folder; else exeFolder when it is a writable folder and not
// the bin folder of an installed tree; else documents.
QString DialogStartFolderFor(const QStringList& candidates, const QString& exeFolder,
                             const QString& documents);
// The same for this program.
QString DialogStartFolder(const QStringList& candidates);

// The folder stored under key, or "" (read through the settings store of "ZORVEK").
QString RememberedFolder(const char* key);
// Stores the folder of path under key.
void RememberFolderOf(const char* key, const QString& path);

// Shows the save dialog of request. A chosen name without an extension gets "." + extension; when the
// completed name is an existing file the dialog did not ask about, a question (title of the dialog, Yes and
// No) asks before replacing it. Returns the path to write, or "" when the dialog was cancelled or the
// answer was No.
QString ChooseSaveFile(QWidget* parent, const FileDialogRequest& request, const QString& extension);

} // namespace zorvek
