#include "ponchon.h"

#include <algorithm>
#include <cmath>

namespace zorvek::energy {

namespace {

// A root of f in [a, b] where f(a) and f(b) differ in sign: a secant kept inside the bracket, bisecting
// when it would leave it.
template <class F> bool Bracketed(F f, double a, double b, double& root) {
    double fa = f(a), fb = f(b);
    if (!std::isfinite(fa) || !std::isfinite(fb)) return false;
    if (fa == 0) {
        root = a;
        return true;
    }
    if (fb == 0) {
        root = b;
        return true;
    }
    if ((fa < 0) == (fb < 0)) return false;
    double x = 0.5 * (a + b);
    for (int i = 0; i < 200; ++i) {
        double next = a - fa * (b - a) / (fb - fa);
        // Every third step bisects, so a curve bent on one side cannot hold the secant at one end.
        if (!(next > a && next < b) || i % 3 == 2) next = 0.5 * (a + b);
        x = next;
        const double fx = f(x);
        if (!std::isfinite(fx)) return false;
        if (fx == 0 || b - a < 1e-15) break;
        if ((fx < 0) == (fa < 0)) {
            a = x;
            fa = fx;
        } else {
            b = x;
            fb = fx;
        }
        if (b - a < 1e-14) break;
    }
    root = x;
    return true;
}

// The height of the line through p and q at x.
double LineAt(const HxPoint& p, const HxPoint& q, double x) {
    return p.H + (q.H - p.H) * (x - p.x) / (q.x - p.x);
}

} // namespace

bool OperatingVapour(const EnthalpyCurves& c, const HxPoint& delta, double x, double& y) {
    const HxPoint liquid{x, c.HL(x)};
    if (delta.x == x) return false;
    const auto g = [&](double v) { return c.HV(v) - LineAt(liquid, delta, v); };
    // The vapour is richer than the liquid. Above the curves (the enriching section's delta at xD) the
    // line meets the vapour curve before delta; below them (the stripping section's, at xB) it meets it
    // beyond the liquid, on its way up to x = 1.
    const double end = delta.H > liquid.H && delta.x > x ? delta.x : 1.0;
    return Bracketed(g, x, end, y) && y > x;
}

PonchonResult PonchonSavarit(const EnthalpyCurves& c, const PonchonInput& in) {
    PonchonResult r;
    if (!(in.xB < in.zF && in.zF < in.xD && in.xB > 0 && in.xD < 1 && in.R > 0 && in.F > 0)) {
        r.failure = PonchonFailure::BadInput;
        return r;
    }
    r.D = in.F * (in.zF - in.xB) / (in.xD - in.xB);
    r.B = in.F - r.D;
    // The net flow up the enriching section is D with enthalpy H_D + Qc / D; down the stripping section
    // B with H_B - Qr / B, which the overall balance places on the line through the feed point.
    r.deltaD = {in.xD, in.HR + (in.R + 1) * (in.HV1 - in.HR)};
    r.feed = {in.zF, in.HF};
    r.deltaB = {in.xB, (in.F * in.HF - r.D * r.deltaD.H) / r.B};
    // Where the line through both difference points meets the liquid and vapour curves: the feed stage's
    // crossing, as the q-point is for straight lines.
    const auto offLine = [&](const std::function<double(double)>& H) {
        return [&r, &H](double x) { return H(x) - LineAt(r.deltaB, r.deltaD, x); };
    };
    if (!Bracketed(offLine(c.HL), in.xB, in.xD, r.xq) || !Bracketed(offLine(c.HV), in.xB, in.xD, r.yq)) {
        r.failure = PonchonFailure::NoIntersection;
        return r;
    }

    // Stages from the top, counted as the McCabe-Thiele stepping counts them: the vapour of stage 1 has
    // the distillate's composition (total condenser); each further vapour lies on the operating line of
    // the section through the liquid above it.
    double x = in.xD, xprev = x, V = (in.R + 1) * r.D;
    int N = 0;
    const auto stage = [&](bool stripping) -> bool {
        xprev = x;
        double y = in.xD;
        if (N > 0) {
            PonchonStage& above = r.stages.back();
            const HxPoint& delta = stripping ? r.deltaB : r.deltaD;
            if (!OperatingVapour(c, delta, above.x, y)) return false;
            // The flows between the two stages from the balances about the difference point.
            const double HV = c.HV(y);
            if (stripping) {
                V = r.B * (above.HL - delta.H) / (HV - above.HL);
                above.L = V + r.B;
            } else {
                V = r.D * (delta.H - above.HL) / (HV - above.HL);
                above.L = V - r.D;
            }
        }
        x = c.XStar(y);
        ++N;
        PonchonStage s;
        s.x = x;
        s.y = y;
        s.HL = c.HL(x);
        s.HV = c.HV(y);
        s.V = V;
        s.L = r.B; // the reboiler's, until a stage below it is stepped
        s.stripping = stripping;
        r.stages.push_back(s);
        return true;
    };
    const auto fail = [&r](PonchonFailure f) {
        r.failure = f;
        return r;
    };
    do {
        if (!stage(false)) return fail(PonchonFailure::NoIntersection);
        if (N > kMaxPonchonStages) return fail(PonchonFailure::Pinch);
    } while (x >= r.xq);
    r.NF = (N - 1) + (xprev - r.xq) / (xprev - x);
    if (x > in.xB) {
        do {
            if (!stage(true)) return fail(PonchonFailure::NoIntersection);
            if (N > kMaxPonchonStages) return fail(PonchonFailure::Pinch);
        } while (x >= in.xB);
    }
    r.N = (N - 1) + (xprev - in.xB) / (xprev - x);

    // The curved operating lines: the vapour each liquid meets in its section.
    const int n = std::max(in.curvePoints, 2);
    for (int k = 0; k < n; ++k) {
        double v = 0;
        const double xe = r.xq + (in.xD - r.xq) * k / (n - 1);
        if (k == n - 1)
            r.enrichingCurve.push_back({in.xD, in.xD});
        else if (OperatingVapour(c, r.deltaD, xe, v))
            r.enrichingCurve.push_back({xe, v});
        const double xs = in.xB + (r.xq - in.xB) * k / (n - 1);
        if (OperatingVapour(c, r.deltaB, xs, v)) r.strippingCurve.push_back({xs, v});
    }
    return r;
}

} // namespace zorvek::energy
