// The pinches that bound the reflux ratio from below, where the operating lines cross the curve, and
// the azeotropes of a table.
#include <cmath>
#include <limits>

#include "analysisparts.h"

namespace zorvek {

namespace {

double RefluxOfSlope(double s) {
    return s / (1 - s);
}

} // namespace

std::optional<QLinePinch> FindQLinePinch(const DesignInputs& in, const EquilibriumModel& model) {
    // The design's own search, so that both give the same pinch.
    FailureRecord failures;
    QLinePinch p;
    MessageId message{};
    if (!PinchPoint(in, model, failures, p.xm, p.ym, message)) return std::nullopt;
    failures.Divide(p.s, in.xD - p.ym, in.xD - p.xm);
    if (failures.Failed()) return std::nullopt;
    return p;
}

MinimumReflux TrueMinimumReflux(const DesignInputs& in, const EquilibriumModel& model,
                                const QLinePinch& pinch) {
    MinimumReflux m;
    m.qLineFound = true;
    m.xm = pinch.xm;
    m.ym = pinch.ym;
    if (!(pinch.s > 0 && pinch.s < 1)) return m; // the design's Rmin is not positive
    m.RminQLine = RefluxOfSlope(pinch.s);
    const CurvePinch p = GoverningPinch(in, model, pinch.xm, pinch.ym, m.RminQLine);
    m.RminTrue = p.R;
    m.kind = p.kind;
    m.x = p.x;
    m.y = p.y;
    if (!std::isfinite(m.RminTrue)) return m;
    // A feed above its dew point (q < 1) takes vapour from the exhausting section: V' = (R + 1) D - (1 - q) F
    // must stay positive, R > (1 - q) F / D - 1. Past that limit the lines meet at x = xB, where the
    // exhausting line stands vertical; a strongly superheated feed sets the minimum there, above the pinch.
    if (in.q < 1 && in.zF > in.xB && in.xD > in.zF) {
        const double flowR = (1 - in.q) * (in.xD - in.xB) / (in.zF - in.xB) - 1;
        if (flowR > m.RminTrue) {
            m.RminTrue = flowR;
            m.kind = PinchKind::Flow;
            m.x = in.xB;
            m.y = (flowR * in.xB + in.xD) / (flowR + 1);
            m.lines.mE = flowR / (flowR + 1);
            m.lines.bE = in.xD / (flowR + 1);
            m.lines.xq = m.x;
            m.lines.yq = m.y;
            // The exhausting line is vertical: drawn through its ends, never by slope.
            m.lines.mS = std::numeric_limits<double>::infinity();
            m.lines.bS = -std::numeric_limits<double>::infinity();
            m.found = true;
            return m;
        }
    }
    const std::optional<OperatingLines> lines = OperatingLinesAt(in, m.RminTrue);
    if (!lines) return m;
    m.lines = *lines;
    m.found = true;
    return m;
}

std::optional<Crossing> FindCrossing(const DesignInputs& in, const EquilibriumModel& model,
                                     const OperatingLines& l) {
    // Down from the distillate on the grid of the table's arguments.
    std::optional<Crossing> c;
    const int top = static_cast<int>(std::floor(in.xD * 1000));
    const int bottom = static_cast<int>(std::ceil(in.xB * 1000));
    for (int k = top; k >= bottom; --k) {
        const double x = k / 1000.0;
        FailureRecord failures;
        const double curve = model.EquilibriumY(x, failures);
        if (failures.Failed()) continue;
        const bool enriching = x >= l.xq;
        const double op = enriching ? l.mE * x + l.bE : l.mS * x + l.bS;
        if (op > curve) {
            if (!c) c = Crossing{enriching, x, x};
            c->to = x;
        } else if (c) {
            break;
        }
    }
    return c;
}

std::vector<double> FindAzeotropes(const EquilibriumModel& model) {
    std::vector<double> found;
    if (!model.TableMode || !model.dense) return found;
    const auto& y = model.dense->DenseY;
    auto gap = [&](int k) { return y[k] - k / 1000.0; };
    for (int k = 1; k < kDenseSize - 1; ++k) {
        const double g0 = gap(k), g1 = gap(k + 1);
        if (g0 == 0) {
            if (gap(k - 1) != 0) found.push_back(k / 1000.0);
        } else if (k + 1 < kDenseSize - 1 && ((g0 > 0 && g1 < 0) || (g0 < 0 && g1 > 0))) {
            found.push_back((k + g0 / (g0 - g1)) / 1000.0);
        }
    }
    return found;
}

} // namespace zorvek
