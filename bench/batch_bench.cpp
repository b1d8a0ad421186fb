// Speed of the batch calculation: a simple (Rayleigh) run, and runs of a 10-stage column at constant reflux
// and at constant distillate composition with the 200-interval curve, on constant alpha and on the
// ethanol-water table (its measured points make the steps stop at each bend of the curve). Goals: a
// simple run <= 100 us, a column run <= 20 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "batch.h"
#include "tabletext.h"

using namespace zorvek;
using namespace zorvek::batch;

namespace {

// Ethanol-water at 1 atm: Carey and Lewis, Ind. Eng. Chem. 24 (1932) 882, as tabulated in Perry's.
const EquilibriumModel& EthanolWater() {
    static DenseTables dense;
    static EquilibriumModel model = [] {
        const double points[][2] = {{0.019, 0.17},    {0.0721, 0.3891}, {0.0966, 0.4375}, {0.1238, 0.4704},
                                    {0.1661, 0.5089}, {0.2337, 0.5445}, {0.2608, 0.558},  {0.3273, 0.5826},
                                    {0.3965, 0.6122}, {0.5079, 0.6564}, {0.5198, 0.6599}, {0.5732, 0.6841},
                                    {0.6763, 0.7385}, {0.7472, 0.7815}, {0.8943, 0.8943}};
        EquilibriumTable t;
        for (size_t i = 0; i < std::size(points); ++i) {
            t.x[i] = points[i][0];
            t.y[i] = points[i][1];
        }
        FailureRecord failures;
        CrearSuperTABLA_ELV(AcceptTable(t, "ENG").table, dense, failures);
        EquilibriumModel m;
        m.TableMode = true;
        m.dense = &dense;
        return m;
    }();
    return model;
}

EquilibriumModel Alpha(double a) {
    EquilibriumModel m;
    m.alpha = a;
    return m;
}

void Run(benchmark::State& state, const BatchInput& plan, const EquilibriumModel& model) {
    BatchResult r;
    for (auto _ : state) {
        r = SolveBatch(plan, model);
        benchmark::DoNotOptimize(r.end.W);
    }
    if (!r.ok) state.SkipWithError("refused");
    state.counters["points"] = static_cast<double>(r.curve.size());
}

BatchInput Simple(double x0, StopKind stop, double value) {
    BatchInput s;
    s.x0 = x0;
    s.stop = stop;
    s.stopValue = value;
    return s;
}

BatchInput Column(Mode mode, double x0, StopKind stop, double value) {
    BatchInput s = Simple(x0, stop, value);
    s.mode = mode;
    s.stages = 10;
    s.R = 2.5;
    s.xD = 0.78;
    return s;
}

void BM_SimpleAlpha(benchmark::State& state) {
    Run(state, Simple(0.5, StopKind::StillComposition, 0.05), Alpha(2.5));
}
void BM_SimpleAlphaToAmount(benchmark::State& state) {
    Run(state, Simple(0.5, StopKind::StillAmount, 30), Alpha(2.5));
}
void BM_SimpleTable(benchmark::State& state) {
    Run(state, Simple(0.18, StopKind::StillComposition, 0.02), EthanolWater());
}
void BM_SimpleTableToAverage(benchmark::State& state) {
    Run(state, Simple(0.18, StopKind::AverageDistillate, 0.45), EthanolWater());
}
void BM_ConstantRefluxAlpha10(benchmark::State& state) {
    BatchInput s = Column(Mode::ConstantReflux, 0.5, StopKind::StillComposition, 0.05);
    s.xD = 0;
    Run(state, s, Alpha(2));
}
void BM_ConstantRefluxAlpha10ToAverage(benchmark::State& state) {
    Run(state, Column(Mode::ConstantReflux, 0.5, StopKind::AverageDistillate, 0.95), Alpha(2));
}
void BM_ConstantRefluxTable10(benchmark::State& state) {
    Run(state, Column(Mode::ConstantReflux, 0.35, StopKind::StillComposition, 0.05), EthanolWater());
}
void BM_ConstantRefluxTable10ToAverage(benchmark::State& state) {
    Run(state, Column(Mode::ConstantReflux, 0.35, StopKind::AverageDistillate, 0.78), EthanolWater());
}
void BM_ConstantDistillateAlpha10(benchmark::State& state) {
    BatchInput s = Column(Mode::ConstantDistillate, 0.5, StopKind::RefluxLimit, 20);
    s.xD = 0.98;
    Run(state, s, Alpha(2));
}
void BM_ConstantDistillateTable10(benchmark::State& state) {
    Run(state, Column(Mode::ConstantDistillate, 0.55, StopKind::RefluxLimit, 20), EthanolWater());
}

} // namespace

BENCHMARK(BM_SimpleAlpha)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleAlphaToAmount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimpleTableToAverage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ConstantRefluxAlpha10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantRefluxAlpha10ToAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantRefluxTable10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantRefluxTable10ToAverage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantDistillateAlpha10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstantDistillateTable10)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
