#include "columnenergy.h"

#include <algorithm>
#include <cmath>

namespace zorvek::energy {

double CondenserDuty(double V1, double HV1, double Hout) {
    return V1 * (HV1 - Hout) / kSecondsPerHour;
}

double InternalReflux(double L0, double HV1, double HLsat, double HR) {
    return L0 * (HV1 - HR) / (HV1 - HLsat);
}

double ReboilerDutyFromBalance(const std::vector<Stream>& feeds, const std::vector<Stream>& products,
                               double Qc) {
    double in = 0, out = 0;
    for (const Stream& s : feeds) in += s.flow * s.H;
    for (const Stream& s : products) out += s.flow * s.H;
    return (out - in) / kSecondsPerHour + Qc;
}

double EnergyBalanceResidual(const std::vector<Stream>& feeds, const std::vector<Stream>& products, double Qc,
                             double Qr) {
    double in = Qr * kSecondsPerHour, out = Qc * kSecondsPerHour,
           scale = std::max(std::abs(in), std::abs(out));
    for (const Stream& s : feeds) {
        in += s.flow * s.H;
        scale = std::max(scale, std::abs(s.flow * s.H));
    }
    for (const Stream& s : products) {
        out += s.flow * s.H;
        scale = std::max(scale, std::abs(s.flow * s.H));
    }
    return scale > 0 ? (in - out) / scale : 0;
}

SimpleColumnEnergy SimpleColumnDuties(const SimpleColumnInput& in) {
    SimpleColumnEnergy e;
    e.D = in.F * (in.zF - in.xB) / (in.xD - in.xB);
    e.B = in.F - e.D;
    e.feeds = {{in.F, in.zF, in.HF}};
    // Distillate and reflux leave the condenser alike; the bottoms leave the partial reboiler saturated.
    e.products = {{e.D, in.xD, in.HR}, {e.B, in.xB, in.HB}};
    const auto duties = [&](double R, double& Qc, double& Qr) {
        const double V1 = (R + 1) * e.D;
        Qc = CondenserDuty(V1, in.HV1, in.HR);
        Qr = ReboilerDutyFromBalance(e.feeds, e.products, Qc);
    };
    e.L0 = in.R * e.D;
    e.V1 = e.L0 + e.D;
    duties(in.R, e.Qc, e.Qr);
    e.QcSubcooling = CondenserDuty(e.V1, in.HLD, in.HR);
    e.Linternal = InternalReflux(e.L0, in.HV1, in.HLD, in.HR);
    e.Rinternal = e.Linternal / e.D;
    if (in.Rmin > 0) {
        e.minimumKnown = true;
        duties(in.Rmin, e.QcMin, e.QrMin);
    }
    const double L = e.Linternal, V = L + e.D;
    e.sections = {{"enriching", L, V}, {"stripping", L + in.q * in.F, V - (1 - in.q) * in.F}};
    return e;
}

} // namespace zorvek::energy
