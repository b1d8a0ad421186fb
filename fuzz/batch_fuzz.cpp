// SolveBatch on arbitrary inputs: the first byte picks the mode, the stop and the model, then eight raw
// doubles give W0, x0, N, R, xD, the stop's value, the boil-up rate and alpha, and the remaining bytes,
// in pairs, the points of a table. It never crashes or hangs; a solved run closes its component balance,
// its curve runs from the charge to the stop with finite numbers, and a refused one names its reason.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "batch.h"
#include "tabletext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorvek;
    using namespace zorvek::batch;
    if (size < 1 + 8 * 8) return 0;
    const uint8_t choice = data[0];
    double v[8];
    std::memcpy(v, data + 1, sizeof v);
    data += 1 + sizeof v;
    size -= 1 + sizeof v;

    BatchInput plan;
    plan.mode = static_cast<Mode>(choice % 3);
    plan.stop = static_cast<StopKind>((choice / 3) % 5);
    plan.W0 = v[0];
    plan.x0 = v[1];
    plan.stages = std::isfinite(v[2]) && std::fabs(v[2]) < 1e6 ? static_cast<int>(v[2]) : -1;
    plan.R = v[3];
    plan.xD = v[4];
    plan.stopValue = v[5];
    if (choice & 0x40) plan.boilup = v[6];
    plan.intervals = 50;

    EquilibriumModel model;
    static DenseTables dense;
    if (choice & 0x80) {
        // A table of the remaining bytes (x, y) / 255, through the acceptance check as a typed one.
        EquilibriumTable table;
        for (size_t i = 0; i + 1 < size && i / 2 < kTableSlots; i += 2) {
            table.x[i / 2] = data[i] / 255.0;
            table.y[i / 2] = data[i + 1] / 255.0;
        }
        const TableAcceptance accepted = AcceptTable(table, "ENG");
        if (accepted.status != AcceptanceStatus::Accepted) return 0;
        FailureRecord failures;
        if (!CrearSuperTABLA_ELV(accepted.table, dense, failures)) return 0;
        model.TableMode = true;
        model.dense = &dense;
    } else {
        model.alpha = v[7];
    }

    const BatchResult r = SolveBatch(plan, model);
    if (!r.ok) {
        if (r.problem.id == BatchMessage::None || MessageText(r.problem, "ENG", ".").empty()) std::abort();
        return 0;
    }
    if (r.curve.empty() || r.curve.front().fraction != 0) std::abort();
    double previous = -1;
    for (const BatchPoint& p : r.curve) {
        for (double x : {p.fraction, p.W, p.xW, p.D, p.xDavg, p.xD, p.R, p.vapour})
            if (!std::isfinite(x)) std::abort();
        if (p.fraction < previous - 1e-12) std::abort();
        previous = p.fraction;
    }
    const BatchPoint& e = r.end;
    const double charged = plan.W0 * plan.x0;
    if (!(std::fabs(charged - (e.W * e.xW + e.D * e.xDavg)) <= 1e-6 * plan.W0)) std::abort();
    return 0;
}
