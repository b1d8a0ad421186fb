// Energy balances of a column on its section flows: the total condenser's duty with a saturated or
// subcooled reflux, the internal reflux, the reboiler duty that closes the overall balance, and the
// simple column (one feed, total condenser, partial reboiler) with constant molar overflow in each section.
#pragma once
#include <string>
#include <vector>

namespace zorvek::energy {

// Flows in kmol/h, enthalpies in kJ/kmol, duties in kW (kJ/s).
constexpr double kSecondsPerHour = 3600;

// A stream entering or leaving the column.
struct Stream {
    double flow = 0; // [kmol/h]
    double z = 0;    // mole fraction of A
    double H = 0;    // [kJ/kmol]
};

// The liquid and vapour flows of one section under constant molar overflow.
struct SectionFlows {
    std::string name; // "enriching", "stripping"
    double L = 0, V = 0;
};

// Total condenser: vapour V1 of enthalpy HV1 leaves as liquid of enthalpy Hout (its bubble point, or
// colder when the reflux is subcooled). [kW]
double CondenserDuty(double V1, double HV1, double Hout);

// The reflux inside the column when L0 enters below its bubble point: the vapour it condenses on the top
// stage warms it to saturation, L = L0 (HV1 - HR) / (HV1 - HLsat).
double InternalReflux(double L0, double HV1, double HLsat, double HR);

// The duty that closes the overall balance: sum(in) F H + Qr = sum(out) P H + Qc. [kW]
double ReboilerDutyFromBalance(const std::vector<Stream>& feeds, const std::vector<Stream>& products,
                               double Qc);

// sum(in) F H + Qr - sum(out) P H - Qc, relative to the largest term: zero when the balance closes.
double EnergyBalanceResidual(const std::vector<Stream>& feeds, const std::vector<Stream>& products, double Qc,
                             double Qr);

struct SimpleColumnInput {
    double F = 100; // [kmol/h]
    double zF = 0, xD = 0, xB = 0;
    double q = 1;    // the feed's thermal state, as the design uses it
    double R = 0;    // external reflux ratio L0 / D
    double Rmin = 0; // the minimum reflux ratio (0: none known)
    double HF = 0;   // feed
    double HV1 = 0;  // vapour to the condenser: saturated, composition xD
    double HLD = 0;  // saturated liquid of composition xD
    double HR = 0;   // the condensate (reflux and distillate) leaving the condenser; HLD unless subcooled
    double HB = 0;   // bottoms: saturated liquid of composition xB
};

struct SimpleColumnEnergy {
    double D = 0, B = 0;
    double L0 = 0, V1 = 0;               // external reflux and the vapour to the condenser
    double Linternal = 0, Rinternal = 0; // the reflux below the top stage and its ratio to D
    double Qc = 0, Qr = 0;               // [kW], positive
    double QcSubcooling = 0;             // the part of Qc that subcools the condensate
    bool minimumKnown = false;
    double QcMin = 0, QrMin = 0;         // at Rmin with the same reflux temperature
    std::vector<SectionFlows> sections;  // enriching, stripping
    std::vector<Stream> feeds, products; // for the balance
};

// Material balance, duties and the sections' flows. Needs xB < zF < xD and R > 0.
SimpleColumnEnergy SimpleColumnDuties(const SimpleColumnInput& in);

} // namespace zorvek::energy
