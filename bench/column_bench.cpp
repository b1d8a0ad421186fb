// Speed of the general column. Goals: the design of a two-feed, one-draw column on a 41-point table
// within 50 us (stepping, flows, checks and the minimum reflux over all sections); the rating of a
// 30-stage column within 2 ms; the minimum reflux over all sections alone within 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "column.h"
#include "columnparts.h"
#include "tabletext.h"

using namespace zorvek;

namespace {

// A 41-point table whose local relative volatility falls from 4 at x = 0 to 1.5 at x = 1, as a real
// pair's does (a synthetic curve, for timing only).
const DenseTables* Table41() {
    static const std::unique_ptr<DenseTables> dense = [] {
        EquilibriumTable t;
        for (int i = 1; i < 40; ++i) {
            const double x = i / 40.0, a = 4 - 2.5 * x;
            t.x[i - 1] = x;
            t.y[i - 1] = a * x / (1 + (a - 1) * x);
        }
        auto d = std::make_unique<DenseTables>();
        FailureRecord failures;
        CrearSuperTABLA_ELV(AcceptTable(t, "ENG").table, *d, failures);
        return d;
    }();
    return dense.get();
}

ColumnInput TwoFeedsOneDraw() {
    ColumnInput s;
    s.model = EquilibriumModel{true, 0, Table41()};
    s.feeds = {{100, 0.55, 1, {}}, {60, 0.3, 0.6, {}}};
    s.draws = {{DrawPhase::Liquid, 12, 0.8, {}}};
    s.xD = 0.96;
    s.xB = 0.03;
    s.R = 2;
    return s;
}

void BM_DesignTwoFeedsOneDrawTable41(benchmark::State& state) {
    const ColumnInput plan = TwoFeedsOneDraw();
    for (auto _ : state) {
        ColumnOutcome o = SolveColumn(plan);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_DesignTwoFeedsOneDrawTable41)->Unit(benchmark::kMicrosecond);

void BM_Rating30Stages(benchmark::State& state) {
    ColumnInput plan;
    plan.model = EquilibriumModel{false, 1.8, nullptr};
    plan.feeds = {{100, 0.5, 1, 15}};
    plan.stages = 30;
    plan.D = 50;
    plan.R = 2.5;
    for (auto _ : state) {
        ColumnOutcome o = SolveColumn(plan);
        benchmark::DoNotOptimize(o);
    }
}
BENCHMARK(BM_Rating30Stages)->Unit(benchmark::kMicrosecond);

void BM_MinimumOverAllSectionsTable41(benchmark::State& state) {
    const ColumnInput plan = TwoFeedsOneDraw();
    ColumnSetup setup;
    CheckColumn(plan, setup);
    ColumnFamily family;
    family.xD = *plan.xD;
    family.xB = *plan.xB;
    for (auto _ : state) {
        ColumnMinimum m = MinimumOverSections(setup, family);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MinimumOverAllSectionsTable41)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
