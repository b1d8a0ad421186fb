// Writes the pictures of the documentation for the about window, the print command's messages and the
// analysis window's place on the screen: run under a display (xvfb-run -a -s "-screen 0 1400x1000x24"), as
// desktop_shots FOLDER. The messages are the real boxes the message seam shows, grabbed instead of
// waited on.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "appstate.h"
#include "formanalysis.h"
#include "formmain.h"
#include "formsplash.h"
#include "printerseam.h"
#include "qttranslations.h"
#include "seams.h"

using namespace zorvek;

int main(int argc, char** argv) {
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    QString shot; // the name the next message box is saved under
    seams().messageBox = [&](QWidget* parent, const MessageRequest& request) {
        QMessageBox box(parent);
        ConfigureMessageBox(box, request);
        box.show();
        ok &= QTest::qWaitForWindowExposed(&box);
        ok &= box.grab().save(folder.filePath(shot));
        return MsgAnswer::No;
    };
    printerSeam().printerNames = [] { return QStringList(); };
    for (const char* language : {"ENG", "ESP"}) {
        const QString suffix = QString(language) == "ESP" ? "es" : "en";
        appState().UiLanguage = language;
        UseQtTranslations(language);
        {
            FormSplash about(FormSplash::Use::About);
            about.Timer1->stop();
            about.show();
            ok &= QTest::qWaitForWindowExposed(&about);
            ok &= about.grab().save(folder.filePath("about_" + suffix + ".png"));
        }
        FormMain form;
        form.Form_Load();
        form.show();
        ok &= QTest::qWaitForWindowExposed(&form);
        shot = "print_no_printer_" + suffix + ".png";
        form.mnu_Archivo_PRINT_Click();
        form.Text6->setText("1");
        form.Calcular();
        shot = "print_not_solved_" + suffix + ".png";
        form.mnu_Archivo_PRINT_Click();
        form.Modified = false;
    }
    // The analysis window opened from a main window of the default size, on the whole screen.
    appState().UiLanguage = "ENG";
    FormMain form;
    form.Form_Load();
    form.move(0, 0);
    form.show();
    ok &= QTest::qWaitForWindowExposed(&form);
    form.mnu_Analisis_VENTANA->trigger();
    ok &= QTest::qWaitForWindowExposed(form.frmAnalisis);
    QTest::qWait(300);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    ok &= QGuiApplication::primaryScreen()->grabWindow(0).save(
        folder.filePath(QString("analysis_place_%1x%2.png").arg(screen.width()).arg(screen.height())));
    form.Modified = false;
    return ok ? 0 : 1;
}
