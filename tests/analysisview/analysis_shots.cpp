// Writes the pictures of the analysis for the documentation, in English and Spanish: the ethanol-water
// case at R = 1.2 with the true minimum reflux overlay and its analysis window; the same case at R = 1,
// below the true minimum, as the main window shows it (its lines crossing the curve, the reason under the
// error line) at 800 x 600 and 1400 x 900; and the three overlays with their legend entries.
// Usage: analysis_shots FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>

#include "analysisfixture.h"
#include "appstate.h"
#include "formanalysis.h"
#include "formmain.h"

using namespace zorvek;

namespace {

// The ethanol-water case of the tests, names and fields in the current language and decimal symbol.
void EthanolWaterCase(FormMain& form, const char* R) {
    const bool spanish = appState().UiLanguage == "ESP";
    EquilibriumTable t;
    const std::vector<double> xs = analysis_test::Grid(0.025, 0.975, 0.025);
    for (size_t i = 0; i < xs.size(); ++i) {
        t.x[i] = xs[i];
        t.y[i] = analysis_test::EthanolWaterY(xs[i]);
    }
    form.TablaELV = AcceptTable(t, "ENG").table;
    form.CrearSuperTABLA_ELV();
    form.OptTAB->click();
    const QString ds = appState().DecimalSymbol;
    form.Text16->setText(spanish ? "etanol" : "ethanol");
    form.Text17->setText(spanish ? "agua" : "water");
    form.Text2->setText("1");
    form.Text3->setText(QString("0.3").replace(".", ds));
    form.Text4->setText(QString("0.8").replace(".", ds));
    form.Text5->setText(QString("0.02").replace(".", ds));
    form.Text6->setText(QString(R).replace(".", ds));
}

bool Save(QWidget& widget, const QDir& folder, const QString& name) {
    QCoreApplication::processEvents();
    return widget.grab().save(folder.filePath(name));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: analysis_shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const char* language : {"ENG", "ESP"}) {
        appState().UiLanguage = language;
        appState().DecimalSymbol = QString(language) == "ESP" ? "," : ".";
        const QString suffix = QString(language).toLower();
        {
            FormMain form;
            form.resize(1200, 760);
            form.show();
            form.AjustaIDIOMA_GUI();
            EthanolWaterCase(form, "1.2");
            form.mnu_Ver_PINCH->trigger();
            form.mnu_Analisis_VENTANA->trigger();
            form.frmAnalisis->TextEMV->setText(QString("0.7").replace(".", appState().DecimalSymbol));
            form.Calcular();
            ok &= Save(form, folder, "analysis_overlay_" + suffix + ".png");
            ok &= Save(*form.frmAnalisis, folder, "analysis_window_" + suffix + ".png");
            // All three overlays, each with its legend entry.
            form.frmAnalisis->hide();
            form.mnu_Ver_TOTAL->trigger();
            form.mnu_Ver_MURPHREE->trigger();
            form.resize(1400, 900);
            form.Calcular();
            ok &= Save(form, folder, "overlays_legend_" + suffix + ".png");
        }
        for (const QSize size : {QSize(800, 600), QSize(1400, 900)}) {
            FormMain form;
            form.resize(size);
            form.show();
            form.AjustaIDIOMA_GUI();
            EthanolWaterCase(form, "1");
            form.Calcular();
            form.Timer1_Timer();
            ok &= Save(
                form, folder,
                QString("below_true_minimum_%1x%2_%3.png").arg(size.width()).arg(size.height()).arg(suffix));
        }
    }
    return ok ? 0 : 1;
}
