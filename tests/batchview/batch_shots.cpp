// Writes the pictures of the batch distillation window for the documentation: ethanol-water (the
// Carey-Lewis table) run at constant distillate composition, in English with the decimal point and in
// Spanish with the comma, at 800 x 600 and at 1280 x 860, with its exported plots and printed pages.
// Usage: batch_shots FOLDER
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <cstdio>

#include "appstate.h"
#include "formbatch.h"
#include "formmain.h"
#include "tabletext.h"

using namespace zorvek;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: batch_shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Ethanol-water at 1 atm: Carey and Lewis, Ind. Eng. Chem. 24 (1932) 882, as tabulated in Perry's.
    const double points[][2] = {{0.019, 0.17},    {0.0721, 0.3891}, {0.0966, 0.4375}, {0.1238, 0.4704},
                                {0.1661, 0.5089}, {0.2337, 0.5445}, {0.2608, 0.558},  {0.3273, 0.5826},
                                {0.3965, 0.6122}, {0.5079, 0.6564}, {0.5198, 0.6599}, {0.5732, 0.6841},
                                {0.6763, 0.7385}, {0.7472, 0.7815}, {0.8943, 0.8943}};
    bool ok = true;
    for (const char* language : {"ENG", "ESP"}) {
        appState().UiLanguage = language;
        appState().DecimalSymbol = QString(language) == "ESP" ? "," : ".";
        const QString ds = appState().DecimalSymbol;
        FormMain form;
        form.show();
        form.AjustaIDIOMA_GUI();
        EquilibriumTable t;
        for (size_t i = 0; i < std::size(points); ++i) {
            t.x[i] = points[i][0];
            t.y[i] = points[i][1];
        }
        form.TablaELV = AcceptTable(t, "ENG").table;
        form.CrearSuperTABLA_ELV();
        form.OptTAB->click();
        form.Text16->setText(QString(language) == "ESP" ? "etanol" : "ethanol");
        form.Text17->setText(QString(language) == "ESP" ? "agua" : "water");
        form.Calcular();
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
        w.SliderMOMENT->setValue(w.SliderMOMENT->maximum() * 2 / 3);
        const QString suffix = QString(language) == "ESP" ? "es" : "en";
        for (QSize size : {QSize(800, 600), QSize(1280, 860)}) {
            w.resize(size);
            QCoreApplication::processEvents();
            const QString name =
                QString("batch_window_%1_%2x%3.png").arg(suffix).arg(size.width()).arg(size.height());
            ok &= w.grab().save(folder.filePath(name));
        }
        w.CmbAXIS->setCurrentIndex(1);
        QCoreApplication::processEvents();
        ok &= w.grab().save(folder.filePath("batch_window_" + suffix + "_time.png"));
        // What the window writes: the printed pages as PDF and both plots as pictures.
        ok &= w.ExportPdf(folder.filePath("batch_pages_" + suffix + ".pdf"));
        ok &= w.ExportPicture(folder.filePath("batch_diagram_" + suffix + ".png"), BatchPicture::Diagram);
        ok &= w.ExportPicture(folder.filePath("batch_curves_" + suffix + ".png"), BatchPicture::Curves);
    }
    return ok ? 0 : 1;
}
