// Speed of one step of the batch window's slider (offscreen): the moment's text, the McCabe-Thiele
// diagram with its staircase and the curves with the moment's marker redrawn and painted, at the
// window's 1120 x 760 size, for the 10-stage ethanol-water run at constant distillate composition.
// Goal: <= 5 ms a step.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <benchmark/benchmark.h>

#include "appstate.h"
#include "diagramview.h"
#include "formbatch.h"
#include "tabletext.h"

using namespace zorvek;

namespace {

void BM_BatchSliderStep(benchmark::State& state) {
    const double points[][2] = {{0.019, 0.17},    {0.0721, 0.3891}, {0.0966, 0.4375}, {0.1238, 0.4704},
                                {0.1661, 0.5089}, {0.2337, 0.5445}, {0.2608, 0.558},  {0.3273, 0.5826},
                                {0.3965, 0.6122}, {0.5079, 0.6564}, {0.5198, 0.6599}, {0.5732, 0.6841},
                                {0.6763, 0.7385}, {0.7472, 0.7815}, {0.8943, 0.8943}};
    EquilibriumTable t;
    for (size_t i = 0; i < std::size(points); ++i) {
        t.x[i] = points[i][0];
        t.y[i] = points[i][1];
    }
    DenseTables dense;
    FailureRecord failures;
    CrearSuperTABLA_ELV(AcceptTable(t, "ENG").table, dense, failures);
    FormBatch w;
    w.show();
    w.SetEquilibrium(true, 0, &dense, 17, "ethanol", "water");
    w.CmbMODE->setCurrentIndex(static_cast<int>(batch::Mode::ConstantDistillate));
    w.TextX0->setText("0.55");
    w.TextXD->setText("0.78");
    w.TextN->setText("10");
    w.CmbSTOP->setCurrentIndex(static_cast<int>(batch::StopKind::RefluxLimit));
    w.TextSTOP->setText("20");
    w.Calculate();
    QCoreApplication::processEvents();
    if (!w.LastResult.ok) {
        state.SkipWithError("refused");
        return;
    }
    const int last = w.SliderMOMENT->maximum();
    int n = 0;
    for (auto _ : state) {
        w.SliderMOMENT->setValue((n++ * 7) % (last + 1));
        w.PictureDIAGRAM->repaint();
        w.PictureCURVES->repaint();
    }
    state.counters["diagram_px"] = w.PictureDIAGRAM->width() * w.PictureDIAGRAM->height();
}
BENCHMARK(BM_BatchSliderStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    appState().UiLanguage = "ENG";
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
