// Writes the pictures of the energy windows for the documentation: ethanol-water from the component
// library at 1 atm, its enthalpy-composition window at 800 x 600 and larger, the analysis window with the
// energy balance, the main window with the curved operating lines and the batch distillation window with
// the reboiler energy, in English and Spanish.
// Usage: ponchon_shots FOLDER
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>

#include "appstate.h"
#include "energysource.h"
#include "formanalysis.h"
#include "formbatch.h"
#include "formmain.h"
#include "formponchon.h"
#include "lookup.h"
#include "tabletext.h"
#include "thermosource.h"
#include "vle.h"

using namespace zorvek;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: ponchon_shots FOLDER\n");
        return 2;
    }
    SetThermoDataFileForWindows(ZORVEK_THERMO_DATA_FILE);
    SetHeatDataFileForWindows(ZORVEK_HEAT_DATA_FILE);
    const thermo::DataReadResult library = WindowThermoData();
    if (!library.ok()) return 1;
    thermo::VleRequest request;
    request.first = thermo::FindComponent(*library.data, "ethanol").index;
    request.second = thermo::FindComponent(*library.data, "water").index;
    const thermo::VleResult vle = thermo::SolveVle(*library.data, request);
    EquilibriumTable t;
    for (size_t i = 0; i < vle.table.size(); ++i) {
        t.x[i] = vle.table[i].x;
        t.y[i] = vle.table[i].y;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const char* language : {"ENG", "ESP"}) {
        appState().UiLanguage = language;
        appState().DecimalSymbol = QString(language) == "ESP" ? "," : ".";
        const QString ds = appState().DecimalSymbol;
        FormMain form;
        form.resize(1200, 800);
        form.show();
        form.AjustaIDIOMA_GUI();
        form.TablaELV = AcceptTable(t, "ENG").table;
        form.TableOrigin =
            energy::ComponentsOrigin{library.data->components[vle.a].cas, library.data->components[vle.b].cas,
                                     vle.pressureKPa, vle.model};
        form.CrearSuperTABLA_ELV();
        form.OptTAB->click();
        form.Text16->setText(QString(language) == "ESP" ? "etanol" : "ethanol");
        form.Text17->setText(QString(language) == "ESP" ? "agua" : "water");
        form.Text2->setText("1");
        form.Text3->setText(QString("0.2").replace(".", ds));
        form.Text4->setText(QString("0.8").replace(".", ds));
        form.Text5->setText(QString("0.02").replace(".", ds));
        form.Text6->setText("3");
        form.mnu_Ver_PONCHON->trigger();
        form.mnu_Analisis_VENTANA->trigger();
        form.mnu_Analisis_PONCHON->trigger();
        form.Calcular();
        const QString suffix = QString(language).toLower();
        for (const QSize size : {QSize(800, 600), QSize(1200, 800)}) {
            form.frmPonchon->resize(size);
            QCoreApplication::processEvents();
            form.Calcular();
            QCoreApplication::processEvents();
            ok &= form.frmPonchon->grab().save(folder.filePath(
                QString("ponchon_%1_%2x%3.png").arg(suffix).arg(size.width()).arg(size.height())));
        }
        form.frmAnalisis->TabsRight->setCurrentIndex(1); // the energy balance's page
        QCoreApplication::processEvents();
        ok &= form.frmAnalisis->grab().save(folder.filePath("energy_analysis_" + suffix + ".png"));
        ok &= form.grab().save(folder.filePath("energy_main_" + suffix + ".png"));
        form.resize(800, 600);
        QCoreApplication::processEvents();
        form.Calcular();
        QCoreApplication::processEvents();
        ok &= form.grab().save(folder.filePath("energy_main_" + suffix + "_800x600.png"));
        // The batch window on the same table: a run at constant distillate composition with its energy.
        form.mnu_Analisis_BATCH->trigger();
        FormBatch& w = *form.frmBatch;
        w.CmbMODE->setCurrentIndex(static_cast<int>(batch::Mode::ConstantDistillate));
        w.TextX0->setText(QString("0.55").replace(".", ds));
        w.TextXD->setText(QString("0.75").replace(".", ds));
        w.TextN->setText("5");
        w.CmbSTOP->setCurrentIndex(static_cast<int>(batch::StopKind::RefluxLimit));
        w.TextSTOP->setText("4");
        w.TextV->setText("20");
        w.Calculate();
        for (const QSize size : {QSize(800, 600), QSize(1280, 860)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            ok &= w.grab().save(folder.filePath(
                QString("batch_energy_%1_%2x%3.png").arg(suffix).arg(size.width()).arg(size.height())));
        }
        w.close();
        form.Modified = false;
    }
    return ok ? 0 : 1;
}
