// The column's JSON reader and solver on any bytes: a document the reader accepts is solved with the
// equilibrium it names (constant alpha, or a table accepted as a typed one); the solver never crashes,
// hangs or reads out of bounds, a solved column has a staircase that fits its stage count and balances
// that close, and a refused one says why in both languages.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "column.h"
#include "columnjson.h"
#include "tabletext.h"

namespace {

using namespace zorvek;

// The equilibrium member as the command line would take it, without the component library.
bool Resolve(const json::Value* e, ColumnInput& plan, std::unique_ptr<DenseTables>& dense) {
    plan.model = EquilibriumModel{false, 2.5, nullptr};
    if (!e) return true;
    if (const json::Value* a = e->Find("alpha"); a && a->IsNumber()) plan.model.alpha = a->AsNumber();
    const json::Value* t = e->Find("table");
    if (!t || !t->IsArray()) return true;
    EquilibriumTable working;
    for (size_t i = 0; i < t->Items().size() && i < static_cast<size_t>(kTableSlots); ++i) {
        const json::Value& row = t->Items()[i];
        if (!row.IsArray() || row.Items().size() != 2 || !row.Items()[0].IsNumber() ||
            !row.Items()[1].IsNumber())
            return false;
        working.x[i] = row.Items()[0].AsNumber();
        working.y[i] = row.Items()[1].AsNumber();
    }
    const TableAcceptance accepted = AcceptTable(working, "ENG");
    if (accepted.status != AcceptanceStatus::Accepted) return false;
    dense = std::make_unique<DenseTables>();
    FailureRecord failures;
    if (!CrearSuperTABLA_ELV(accepted.table, *dense, failures)) return false;
    plan.model = EquilibriumModel{true, 0, dense.get()};
    return true;
}

void Check(const ColumnInput& plan, const ColumnOutcome& o) {
    if (!o.ok) {
        if (o.error.eng.empty() || o.error.esp.empty()) std::abort();
        return;
    }
    if (!std::isfinite(o.N) || o.stagesWhole < 1 || o.stagesWhole > kColumnStageLimit) std::abort();
    if (o.steps.size() != static_cast<size_t>(o.stagesWhole)) std::abort();
    if (o.staircase.size() != 2 * o.steps.size() + 1) std::abort();
    double in = 0, inA = 0, out = o.D + o.B, outA = o.D * o.xD + o.B * o.xB;
    for (const ColumnFeed& f : plan.feeds) {
        in += f.F;
        inA += f.F * f.z;
    }
    if (o.steam) in += *o.steam;
    for (const ColumnDrawResult& d : o.draws) {
        out += d.F;
        outA += d.F * d.composition;
    }
    if (!(std::fabs(in - out) <= 1e-6 * in) || !(std::fabs(inA - outA) <= 1e-6 * in)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const json::ParseResult parsed = json::Parse(text);
    if (!parsed.ok) return 0;
    ColumnRequest request;
    if (ReadColumnJson(parsed.value, request)) return 0;
    std::unique_ptr<DenseTables> dense;
    if (!Resolve(request.equilibrium, request.plan, dense)) return 0;
    // Rating searches its distillate stage by stage: keep the fuzzer's columns to a size it can afford.
    if (request.plan.stages && *request.plan.stages > 120) return 0;
    Check(request.plan, SolveColumn(request.plan));
    return 0;
}
