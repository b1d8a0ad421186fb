// Writes the pictures of the analysis for the documentation, in English and Spanish: the ethanol-water
// case at R = 1.2 with the true minimum reflux overlay and its analysis window; the same case at R = 1,
// below the true minimum, as the main window shows it (its lines crossing the curve, the reason under the
// error line) at 800 x 600 and 1400 x 900; the three overlays with their legend entries; and the diagram
// alone at R = 1.3 with the true minimum reflux line, for the manual.
// Usage: analysis_shots FOLDER [TABLE]: the ethanol-water table of the tests (NRTL, whose numbers the
// manual quotes), or the table file given (as zorvek-cli --system "ethanol/water" --vle-out writes it).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <cstdio>

#include "analysisfixture.h"
#include "appstate.h"
#include "diagramview.h"
#include "formanalysis.h"
#include "formmain.h"
#include "tabletext.h"

using namespace zorvek;

namespace {

// The ethanol-water table: the tests' one, or the points of a table file.
EquilibriumTable EthanolWaterTable(const QString& file) {
    EquilibriumTable t;
    if (file.isEmpty()) {
        const std::vector<double> xs = analysis_test::Grid(0.025, 0.975, 0.025);
        for (size_t i = 0; i < xs.size(); ++i) {
            t.x[i] = xs[i];
            t.y[i] = analysis_test::EthanolWaterY(xs[i]);
        }
    } else {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) return t;
        const std::string text = in.readAll().toStdString();
        const auto block = FindTableBlock(text);
        const std::vector<TableRow> rows = block ? ReadTableRows(*block, false) : std::vector<TableRow>{};
        for (size_t i = 0; i < rows.size() && i < t.x.size(); ++i) {
            t.x[i] = rows[i].x;
            t.y[i] = rows[i].y;
        }
    }
    return AcceptTable(t, "ENG").table;
}

// The ethanol-water case (q 1, zF 0.3, xD 0.8, xB 0.02) at reflux R, names and fields in the current
// language and decimal symbol.
void EthanolWaterCase(FormMain& form, const EquilibriumTable& table, const char* R) {
    const bool spanish = appState().UiLanguage == "ESP";
    form.TablaELV = table;
    form.CrearSuperTABLA_ELV();
    form.OptTAB->click();
    const QString ds = appState().DecimalSymbol;
    form.Text16->setText(spanish ? "Etanol" : "Ethanol");
    form.Text17->setText(spanish ? "Agua" : "Water");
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
    const EquilibriumTable table = EthanolWaterTable(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
    bool ok = table.LastPointIndex > 0;
    for (const char* language : {"ENG", "ESP"}) {
        appState().UiLanguage = language;
        appState().DecimalSymbol = QString(language) == "ESP" ? "," : ".";
        const QString suffix = QString(language) == "ESP" ? "es" : "en";
        {
            FormMain form;
            form.resize(1200, 760);
            form.show();
            form.AjustaIDIOMA_GUI();
            EthanolWaterCase(form, table, "1.2");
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
        {
            // The diagram alone, as the manual shows it beside its text.
            FormMain form;
            form.resize(1000, 700);
            form.show();
            form.AjustaIDIOMA_GUI();
            EthanolWaterCase(form, table, "1.3");
            form.mnu_Ver_PINCH->trigger();
            form.Calcular();
            ok &= Save(*form.Picture1, folder, "overlay_" + suffix + ".png");
        }
        for (const QSize size : {QSize(800, 600), QSize(1400, 900)}) {
            FormMain form;
            form.resize(size);
            form.show();
            form.AjustaIDIOMA_GUI();
            EthanolWaterCase(form, table, "1");
            form.Calcular();
            form.Timer1_Timer();
            ok &= Save(
                form, folder,
                QString("below_true_minimum_%1x%2_%3.png").arg(size.width()).arg(size.height()).arg(suffix));
        }
    }
    return ok ? 0 : 1;
}
