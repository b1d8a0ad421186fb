// markview: shows a ZORVEK worked-solution report given on the command line, or writes it as a PDF.
// From a terminal every failure is one line on standard error and exit status 2, never a dialog: no
// display, a display that cannot be opened, a report that cannot be read, and with --pdf a report that
// cannot be shown or a PDF that cannot be written.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "casemessages.h"
#include "commandline.h"
#include "files.h"
#include "programfiles.h"
#include "qttranslations.h"
#include "seams.h"
#include "startcheck.h"
#include "viewertexts.h"
#include "viewerwindow.h"

namespace {

// The value after option in argv, or "".
QString ArgumentAfter(int argc, char** argv, const char* option) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// The window's messages as lines on standard error, for a run that shows no window.
void MessagesToStandardError() {
    zorvek::seams().messageBox = [](QWidget*, const zorvek::MessageRequest& request) {
        zorvek::WriteErrorLine("markview: " +
                               QString::fromStdString(zorvek::OneLine(request.text.toStdString())));
        return zorvek::MsgAnswer::Ok;
    };
}

} // namespace

int main(int argc, char** argv) {
    // The usage line needs no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("%s\n", markview::kUsageLine);
            return 0;
        }
    }
    const bool toPdf = !ArgumentAfter(argc, argv, "--pdf").isEmpty();
    const QString language = zorvek::LanguageBeforeWindow(ArgumentAfter(argc, argv, "--lang"));
    if (!zorvek::DisplayNamed()) {
        // "--pdf" shows no window, so it needs no display: without one (a terminal, a build script) Qt's
        // offscreen platform draws the pages.
        if (toPdf) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        } else {
            zorvek::WriteErrorLine(zorvek::NoDisplayLine("markview", language));
            return zorvek::kExitUsageOrFile;
        }
    }
    zorvek::DisplayGuard guard("markview", language);
    QApplication app(argc, argv);
    QApplication::setApplicationName("markview");
    // Part of ZORVEK on the desktop: its entry and icon.
    QApplication::setDesktopFileName(ZORVEK_APP_ID);
    QApplication::setWindowIcon(zorvek::ProgramIcon());
    QStringList args = QApplication::arguments();
    args.removeFirst();
    const markview::ViewerCommand command = markview::ParseViewerCommand(args);
    // Qt's own texts (print dialog, file dialog, buttons) in the document's language.
    zorvek::UseQtTranslations(command.language);
    markview::ViewerWindow window(command.language);
    if (!command.pdfOut.isEmpty()) {
        guard.Silence();
        MessagesToStandardError();
        return window.OpenReport(command.document) && window.ExportPdfTo(command.pdfOut)
                   ? 0
                   : zorvek::kExitUsageOrFile;
    }
    if (!command.document.isEmpty()) {
        // A report that cannot be read is said before any window opens.
        QString text;
        zorvek::FileError error;
        if (!zorvek::ReadTextFile(command.document, text, &error)) {
            guard.Silence();
            zorvek::WriteErrorLine("markview: " +
                                   QString::fromStdString(zorvek::OneLine(
                                       markview::ReportUnreadable(command.language, command.document,
                                                                  error.code, error.description)
                                           .toStdString())));
            return zorvek::kExitUsageOrFile;
        }
    }
    guard.Release();
    // For the speed measurement: quit as soon as the first page has been painted.
    if (command.quitAfterPaint)
        QObject::connect(&window, &markview::ViewerWindow::firstPagePainted, &app, &QApplication::quit,
                         Qt::QueuedConnection);
    window.show();
    // Started from ZORVEK's "View report": come to the front with the focus.
    window.raise();
    window.activateWindow();
    if (command.document.isEmpty()) {
        QTimer::singleShot(0, &window, [&window] { window.OpenReport(QString()); });
    } else {
        window.OpenReport(command.document);
    }
    return app.exec();
}
