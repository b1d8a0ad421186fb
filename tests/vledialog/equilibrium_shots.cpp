// Writes the pictures of the documentation: the components dialog on a heterogeneous azeotrope
// (n-butanol and water), an associating vapour (acetic acid and water) and an ideal fallback that
// warns (methanol and dimethyl carbonate), in both languages, and the main window on n-butanol and
// water with its two-liquid band. Usage: equilibrium_shots FOLDER
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "appstate.h"
#include "formcomponents.h"
#include "formmain.h"
#include "formxyinput.h"
#include "thermodata.h"

using namespace zorvek;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: equilibrium_shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const thermo::DataReadResult read = thermo::ReadThermoDataFile(ZORVEK_THERMO_DATA_FILE);
    if (!read.ok()) return 1;
    struct Shot {
        const char* a;
        const char* b;
        const char* name;
    };
    const Shot shots[] = {{"1-butanol", "water", "twoliquids"},
                          {"water", "acetic acid", "association"},
                          {"methanol", "dimethyl carbonate", "warning"}};
    bool ok = true;
    for (const char* language : {"ENG", "ESP"}) {
        appState().UiLanguage = language;
        appState().DecimalSymbol = QString(language) == "ESP" ? "," : ".";
        for (const Shot& s : shots) {
            FormComponents dialog(read.data);
            dialog.PickByNames(s.a, s.b);
            dialog.show();
            QApplication::processEvents();
            const QString file =
                QString("components_%1_%2.png").arg(s.name, QString(language) == "ESP" ? "es" : "en");
            if (!dialog.grab().save(folder.filePath(file)))
                ok = false, std::fprintf(stderr, "not saved: %s\n", qPrintable(file));
        }
        // The main window with the generated table in use, at 800 x 600.
        FormComponents dialog(read.data);
        dialog.PickByNames("1-butanol", "water");
        const FormComponents::Choice choice{
            dialog.Result().table,
            QString::fromStdString(read.data->components[dialog.Result().a].NameIn(language)),
            QString::fromStdString(read.data->components[dialog.Result().b].NameIn(language)),
            {}};
        FormMain form;
        form.resize(800, 600);
        form.show();
        QApplication::processEvents();
        form.EditTable([&choice](FormXYinput& editor) {
            editor.PutGeneratedTable(choice.points, choice.nameA, choice.nameB);
            QTimer::singleShot(0, &editor, [&editor] { editor.Aceptar(); });
        });
        QApplication::processEvents();
        // The error line shows on the window's next timer tick, as the user sees it.
        QEventLoop settle;
        QTimer::singleShot(400, &settle, &QEventLoop::quit);
        settle.exec();
        form.Modified = false;
        ok &= form.grab().save(
            folder.filePath(QString("main_twoliquids_%1.png").arg(QString(language) == "ESP" ? "es" : "en")));
    }
    return ok ? 0 : 1;
}
