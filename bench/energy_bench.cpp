// Speed of the energy part: the saturated H-x-y curves of a pair (goal 1 ms), the whole Ponchon-Savarit
// construction with the duties of a case (goal 2 ms), and one drag step of the reflux slider on the real
// window (offscreen) with the enthalpy-composition window open beside it (goal 5 ms); the reboiler energy
// of a batch run on a table from components, which the batch window adds to each run (within the run's 20
// ms).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <benchmark/benchmark.h>

#include "appstate.h"
#include "batchenergy.h"
#include "diagramview.h"
#include "energycase.h"
#include "energysource.h"
#include "formmain.h"
#include "formponchon.h"
#include "lookup.h"
#include "tabletext.h"
#include "thermosource.h"

using namespace zorvek;

namespace {

struct Library {
    std::shared_ptr<const thermo::ThermoData> thermo;
    std::shared_ptr<const thermo::HeatData> heat;
};

const Library& Data() {
    static const Library library = [] {
        SetThermoDataFileForWindows(ZORVEK_THERMO_DATA_FILE);
        SetHeatDataFileForWindows(ZORVEK_HEAT_DATA_FILE);
        return Library{WindowThermoData().data, WindowHeatData().data};
    }();
    return library;
}

energy::ComponentsOrigin Origin(const char* a, const char* b, thermo::ModelKind model) {
    const thermo::ThermoData& d = *Data().thermo;
    return {d.components[thermo::FindComponent(d, a).index].cas,
            d.components[thermo::FindComponent(d, b).index].cas, 101.325, model};
}

void BM_SaturationCurves(benchmark::State& state, const char* a, const char* b, thermo::ModelKind model) {
    const energy::PairResult prepared = energy::PreparePair(Origin(a, b, model), Data().thermo, Data().heat);
    if (!prepared.pair) {
        state.SkipWithError("no pair");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(thermo::ScanSaturation(prepared.pair->pair));
}
BENCHMARK_CAPTURE(BM_SaturationCurves, ethanol_water_nrtl, "ethanol", "water", thermo::ModelKind::Nrtl)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SaturationCurves, methanol_water_unifac, "methanol", "water", thermo::ModelKind::Unifac)
    ->Unit(benchmark::kMicrosecond);

void BM_PonchonConstruction(benchmark::State& state) {
    const energy::PairResult prepared =
        energy::PreparePair(Origin("ethanol", "water", thermo::ModelKind::Nrtl), Data().thermo, Data().heat);
    energy::EnergyRequest rq;
    rq.pair = prepared.pair;
    rq.zF = 0.2;
    rq.xD = 0.8;
    rq.xB = 0.02;
    rq.q = 1;
    rq.R = 3;
    rq.Rmin = 1.07;
    for (auto _ : state) benchmark::DoNotOptimize(energy::SolveEnergy(rq));
}
BENCHMARK(BM_PonchonConstruction)->Unit(benchmark::kMicrosecond);

// One step of a drag of the reflux slider: the field rewritten, the design, analysis and energy
// recomputed, the diagram and the enthalpy-composition window repainted.
void BM_DragStepWithPonchonWindow(benchmark::State& state) {
    auto form = std::make_unique<FormMain>();
    form->resize(1200, 800);
    form->show();
    const thermo::ThermoData& d = *Data().thermo;
    thermo::VleRequest request;
    request.first = thermo::FindComponent(d, "ethanol").index;
    request.second = thermo::FindComponent(d, "water").index;
    const thermo::VleResult vle = thermo::SolveVle(d, request);
    EquilibriumTable t;
    for (size_t i = 0; i < vle.table.size(); ++i) {
        t.x[i] = vle.table[i].x;
        t.y[i] = vle.table[i].y;
    }
    form->TablaELV = AcceptTable(t, "ENG").table;
    form->TableOrigin = Origin("ethanol", "water", vle.model);
    form->CrearSuperTABLA_ELV();
    form->OptTAB->click();
    form->Text2->setText("1");
    form->Text3->setText("0.2");
    form->Text4->setText("0.8");
    form->Text5->setText("0.02");
    form->mnu_Analisis_PONCHON->trigger();
    form->frmPonchon->resize(1000, 600);
    QCoreApplication::processEvents();
    const char* values[] = {"3", "3.1"};
    int k = 0;
    for (auto _ : state) {
        FormMain::SetFieldText(form->Text6, values[k ^= 1]);
        form->Calcular();
        form->Picture1->repaint();
        form->frmPonchon->Diagram->repaint();
    }
    form->Modified = false;
}
BENCHMARK(BM_DragStepWithPonchonWindow)->Unit(benchmark::kMillisecond);

// A 10-stage batch column at R = 3 on ethanol-water's table from components (the window's default model,
// modified UNIFAC), 0.5 down to xW 0.05: the run itself and its reboiler energy (201 still states and the
// liquids returned, each a bubble point with both enthalpies).
struct BatchOnComponents {
    std::shared_ptr<const energy::PairEnergy> pair;
    std::unique_ptr<DenseTables> dense = std::make_unique<DenseTables>();
    EquilibriumModel model;
    batch::BatchInput plan;
    bool ok = false;
};

const BatchOnComponents& BatchCase() {
    static const BatchOnComponents c = [] {
        BatchOnComponents b;
        const thermo::ThermoData& d = *Data().thermo;
        thermo::VleRequest request;
        request.first = thermo::FindComponent(d, "ethanol").index;
        request.second = thermo::FindComponent(d, "water").index;
        const thermo::VleResult vle = thermo::SolveVle(d, request);
        b.pair = energy::PreparePair(Origin("ethanol", "water", vle.model), Data().thermo, Data().heat).pair;
        EquilibriumTable t;
        for (size_t i = 0; i < vle.table.size(); ++i) {
            t.x[i] = vle.table[i].x;
            t.y[i] = vle.table[i].y;
        }
        FailureRecord failures;
        b.ok = b.pair && CrearSuperTABLA_ELV(AcceptTable(t, "ENG").table, *b.dense, failures);
        b.model.TableMode = true;
        b.model.dense = b.dense.get();
        b.plan.mode = batch::Mode::ConstantReflux;
        b.plan.W0 = 100;
        b.plan.x0 = 0.5;
        b.plan.stages = 10;
        b.plan.R = 3;
        b.plan.stop = batch::StopKind::StillComposition;
        b.plan.stopValue = 0.05;
        b.plan.boilup = 20;
        return b;
    }();
    return c;
}

void BM_BatchRunOnComponents(benchmark::State& state) {
    const BatchOnComponents& c = BatchCase();
    if (!c.ok || !batch::SolveBatch(c.plan, c.model).ok) {
        state.SkipWithError("no run");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(batch::SolveBatch(c.plan, c.model));
}
BENCHMARK(BM_BatchRunOnComponents)->Unit(benchmark::kMillisecond);

void BM_BatchReboilerEnergy(benchmark::State& state) {
    const BatchOnComponents& c = BatchCase();
    const batch::BatchResult run = c.ok ? batch::SolveBatch(c.plan, c.model) : batch::BatchResult{};
    if (!run.ok || !energy::BatchReboilerEnergy(*c.pair, c.model, c.plan, run).ok()) {
        state.SkipWithError("no energy");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(energy::BatchReboilerEnergy(*c.pair, c.model, c.plan, run));
}
BENCHMARK(BM_BatchReboilerEnergy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
