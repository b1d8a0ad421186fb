// The overall balances of a column for its products and end flows, and each section's flows and
// operating line from the balance of everything above it. Under constant molar overflow a feed adds
// q F to the liquid below it and (1 - q) F to the vapour above it; a draw takes its flow out of one.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "columnparts.h"

namespace zorvek {

namespace {

bool AllFinite(const ColumnFlows& f) {
    for (double v : {f.D, f.B, f.S, f.L0, f.V1, f.xD, f.xB, f.R, f.boil})
        if (!std::isfinite(v)) return false;
    return true;
}

// The product composition left free follows from the component balance D xD + B xB = sum of F z.
void FreeComposition(const ColumnSetup& setup, const ColumnFamily& family, ColumnFlows& f) {
    const double C = setup.SumFz();
    if (family.keepXD && !family.keepXB) f.xB = (C - f.D * f.xD) / f.B;
    if (family.keepXB && !family.keepXD) f.xD = (C - f.B * f.xB) / f.D;
}

} // namespace

std::optional<ColumnFlows> DesignFlows(const ColumnSetup& setup, const ColumnFamily& family, double t) {
    const double Sf = setup.SumF(), C = setup.SumFz(), dL = setup.DeltaL(), dV = setup.DeltaV();
    ColumnFlows f;
    f.xD = family.keepXD ? family.xD : 0;
    f.xB = family.keepXB ? family.xB : 0;
    const bool both = family.keepXD && family.keepXB;
    // D and B from the total and component balances, for ends that bring no stream of their own.
    auto fromTotals = [&] {
        f.D = (C - f.xB * Sf) / (f.xD - f.xB);
        f.B = Sf - f.D;
    };
    if (setup.condenser) {
        switch (setup.reboiler) {
        case ReboilerKind::Partial:
        case ReboilerKind::Total: {
            fromTotals();
            double Vb = 0;
            if (family.byBoilup) {
                f.boil = t;
                Vb = t * f.B;
                f.V1 = Vb + dV;
                f.L0 = f.V1 - f.D;
                f.R = f.L0 / f.D;
            } else {
                f.R = t;
                f.L0 = t * f.D;
                f.V1 = f.L0 + f.D;
                Vb = f.V1 - dV;
                f.boil = Vb / f.B;
            }
            break;
        }
        case ReboilerKind::Steam:
            // The bottoms are the liquid leaving the last stage and the steam its vapour.
            if (family.byBoilup) {
                f.boil = t;
                f.L0 = (C - f.xD * (t * dL + dV) - dL * f.xB) / ((t - 1) * f.xD + f.xB);
                f.B = f.L0 + dL;
                f.S = t * f.B;
                f.D = f.S + dV - f.L0;
                f.R = f.L0 / f.D;
            } else {
                f.R = t;
                f.D = (C - dL * f.xB) / (f.xD + t * f.xB);
                f.L0 = t * f.D;
                f.B = f.L0 + dL;
                f.S = f.L0 + f.D - dV;
                f.boil = f.S / f.B;
            }
            f.V1 = f.L0 + f.D;
            break;
        case ReboilerKind::None:
            // The bottom feed's vapour rises through the last stage; the bottoms are its liquid.
            f.V1 = setup.Fb + dV;
            if (both) {
                fromTotals();
                f.L0 = f.V1 - f.D;
                f.R = f.L0 / f.D;
            } else {
                f.R = t;
                f.D = f.V1 / (t + 1);
                f.L0 = t * f.D;
                f.B = f.L0 + dL;
                FreeComposition(setup, family, f);
            }
            break;
        }
    } else {
        // No reflux: the vapour leaving stage 1 is the distillate.
        switch (setup.reboiler) {
        case ReboilerKind::Partial:
        case ReboilerKind::Total:
            if (both) {
                fromTotals();
                f.boil = (f.D - dV) / f.B;
            } else {
                f.boil = t;
                f.B = dL / (1 + t);
                f.D = t * f.B + dV;
                FreeComposition(setup, family, f);
            }
            break;
        case ReboilerKind::Steam:
            f.B = dL;
            if (both) {
                f.D = (C - dL * f.xB) / f.xD;
                f.S = f.D - dV;
                f.boil = f.S / f.B;
            } else {
                f.boil = t;
                f.S = t * f.B;
                f.D = f.S + dV;
                FreeComposition(setup, family, f);
            }
            break;
        case ReboilerKind::None:
            return std::nullopt;
        }
        f.L0 = 0;
        f.V1 = f.D;
        f.R = 0;
    }
    if (!AllFinite(f)) return std::nullopt;
    return f;
}

std::optional<ColumnFlows> RatingFlows(const ColumnSetup& setup) {
    const ColumnInput& s = *setup.plan;
    const double Sf = setup.SumF(), dL = setup.DeltaL(), dV = setup.DeltaV();
    ColumnFlows f;
    if (setup.condenser) {
        switch (setup.reboiler) {
        case ReboilerKind::Partial:
        case ReboilerKind::Total: {
            f.D = *s.D;
            f.B = Sf - f.D;
            if (s.R) {
                f.R = *s.R;
                f.L0 = f.R * f.D;
                f.V1 = f.L0 + f.D;
                f.boil = (f.V1 - dV) / f.B;
            } else {
                f.boil = *s.boilup;
                f.V1 = f.boil * f.B + dV;
                f.L0 = f.V1 - f.D;
                f.R = f.L0 / f.D;
            }
            break;
        }
        case ReboilerKind::Steam:
            f.D = *s.D;
            if (s.R) {
                f.R = *s.R;
                f.L0 = f.R * f.D;
            } else {
                // L0 + D = S + dV with S = boilup (L0 + dL).
                f.boil = *s.boilup;
                f.L0 = (f.D - f.boil * dL - dV) / (f.boil - 1);
                f.R = f.L0 / f.D;
            }
            f.B = f.L0 + dL;
            f.V1 = f.L0 + f.D;
            f.S = f.V1 - dV;
            f.boil = f.S / f.B;
            break;
        case ReboilerKind::None:
            f.V1 = setup.Fb + dV;
            if (s.R) {
                f.R = *s.R;
                f.D = f.V1 / (f.R + 1);
            } else {
                f.D = *s.D;
                f.R = (f.V1 - f.D) / f.D;
            }
            f.L0 = f.R * f.D;
            f.B = f.L0 + dL;
            break;
        }
    } else {
        switch (setup.reboiler) {
        case ReboilerKind::Partial:
        case ReboilerKind::Total:
            if (s.boilup) {
                f.boil = *s.boilup;
                f.B = dL / (1 + f.boil);
                f.D = f.boil * f.B + dV;
            } else {
                f.D = *s.D;
                f.B = dL - (f.D - dV);
                f.boil = (f.D - dV) / f.B;
            }
            break;
        case ReboilerKind::Steam:
            f.B = dL;
            if (s.boilup) {
                f.boil = *s.boilup;
                f.S = f.boil * f.B;
                f.D = f.S + dV;
            } else {
                f.D = *s.D;
                f.S = f.D - dV;
                f.boil = f.S / f.B;
            }
            break;
        case ReboilerKind::None:
            return std::nullopt;
        }
        f.L0 = 0;
        f.V1 = f.D;
    }
    (void)Sf;
    if (!AllFinite(f)) return std::nullopt;
    return f;
}

SectionLine SectionFlows(const ColumnSetup& setup, const ColumnFlows& flows, const std::vector<int>& order,
                         int k, const std::vector<double>& z) {
    SectionLine s;
    s.L = flows.L0;
    s.V = flows.V1;
    double net = flows.D * flows.xD; // net flow of A up through the section
    for (int j = 0; j < k; ++j) {
        const ColumnEvent& e = setup.events[order[j]];
        s.L += e.q * e.f;
        s.V -= (1 - e.q) * e.f;
        net -= e.f * z[order[j]];
    }
    s.N = net;
    s.m = s.L / s.V;
    s.b = net / s.V;
    return s;
}

std::optional<StairPoint> MeetQLine(double m, double b, double q, double z) {
    const double den = q - (q - 1) * m;
    if (den == 0 || !std::isfinite(den)) return std::nullopt;
    StairPoint p;
    p.x = (z + (q - 1) * b) / den;
    p.y = q == 0 ? z : m * p.x + b;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return p;
}

std::vector<double> EventCompositions(const ColumnSetup& setup) {
    std::vector<double> z;
    for (const ColumnEvent& e : setup.events) z.push_back(e.z);
    return z;
}

std::vector<int> OptimalOrder(const ColumnSetup& setup) {
    std::vector<int> order(setup.events.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return setup.events[a].z > setup.events[b].z; });
    return order;
}

} // namespace zorvek
