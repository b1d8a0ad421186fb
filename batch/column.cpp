// The column of N stages at one moment: stepping down from the condenser, the distillate a reflux ratio
// gives, the reflux a distillate needs, and the staircase for the diagram.
#include <algorithm>
#include <cmath>

#include "batchparts.h"

namespace zorvek::batch {

namespace detail {

Bottom StepDown(const EquilibriumCurve& c, int stages, double q, double xD, double* profile) {
    Bottom b;
    double slope = 0;
    b.x = c.X(xD, slope);
    b.dxD = slope;
    b.dq = 0;
    if (profile) profile[0] = b.x;
    for (int n = 2; n <= stages; ++n) {
        const double y = b.x + q * (xD - b.x);
        const double dy_dxD = (1 - q) * b.dxD + q;
        const double dy_dq = (1 - q) * b.dq + (xD - b.x);
        b.x = c.X(y, slope);
        b.dxD = slope * dy_dxD;
        b.dq = slope * dy_dq;
        if (profile) profile[n - 1] = b.x;
    }
    return b;
}

double DistillateAt(const EquilibriumCurve& c, int stages, double q, double x, double guess) {
    // The still's liquid rises with xD: from xD = x the stages step below x, from xD = 1 they stay at 1.
    auto f = [&](double xD, double& value, double& slope) {
        const Bottom b = StepDown(c, stages, q, xD);
        value = b.x - x;
        slope = b.dxD;
    };
    return RootIncreasing(f, x, 1, guess);
}

double FlowRatioAt(const EquilibriumCurve& c, int stages, double xD, double x, double guess) {
    // The still's liquid rises with q = D / V: at q = 0 (total reflux) it is the leanest the stages allow.
    auto f = [&](double q, double& value, double& slope) {
        const Bottom b = StepDown(c, stages, q, xD);
        value = b.x - x;
        slope = b.dq;
    };
    return RootIncreasing(f, 0, 1, guess);
}

double StillLimit(const EquilibriumCurve& c, double x0, bool down) {
    double limit = down ? 0 : 1;
    for (double az : c.Azeotropes()) {
        if (down && az < x0) limit = std::max(limit, az);
        if (!down && az > x0) limit = std::min(limit, az);
    }
    return limit;
}

} // namespace detail

std::vector<StairPoint> BatchStaircase(const EquilibriumModel& model, int stages, double R, double xD) {
    std::vector<StairPoint> points;
    const std::optional<EquilibriumCurve> c = EquilibriumCurve::From(model);
    if (!c || stages < 1 || stages > kMaxStages || !(R >= 0) || !(xD > 0 && xD < 1)) return points;
    const double q = 1 / (R + 1);
    double y = xD;
    points.push_back({xD, xD});
    for (int n = 1; n <= stages; ++n) {
        const double x = c->X(y);
        points.push_back({x, y}); // across to the curve: stage n
        if (n == stages) break;
        y = x + q * (xD - x);
        points.push_back({x, y}); // down to the operating line
    }
    return points;
}

double StageLiquid(const EquilibriumCurve& c, int stage, double R, double xD) {
    if (stage < 1 || stage > kMaxStages || !(R >= 0) || !(xD > 0 && xD < 1)) return std::nan("");
    return detail::StepDown(c, stage, 1 / (R + 1), xD).x;
}

} // namespace zorvek::batch
