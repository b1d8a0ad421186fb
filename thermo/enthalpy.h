// Enthalpies of a binary pair from its heat data (kJ/kmol, pure liquids at 298.15 K as reference): the
// liquid with its excess enthalpy, the vapour, the saturated curves H_L(x), H_V(y) at one pressure, and
// the enthalpy, phase and q of a feed at any temperature.
#pragma once
#include <optional>
#include <vector>

#include "heatdata.h"
#include "vle.h"

namespace zorvek::thermo {

constexpr double kReferenceT = 298.15; // [K] the pure liquids' enthalpy is zero here

// Pure component i: liquid enthalpy at T and heat of vaporisation at T [kJ/kmol].
double PureLiquidEnthalpy(const ComponentHeat& c, double T);
double HeatOfVaporisation(const ComponentHeat& c, double T);

// Where the liquid's excess enthalpy comes from: none for the ideal solution; the Gibbs-Helmholtz
// derivative H^E = -R T^2 sum x_i d ln(gamma_i)/dT, in closed form for NRTL (tau = a / (R T) with a
// constant) and numerically for the other models.
enum class ExcessSource { None, NrtlClosedForm, GibbsHelmholtz };
ExcessSource ExcessSourceOf(const ActivityModel& model);
// H^E [kJ/kmol] of liquid x1 at T.
double ExcessEnthalpy(const ActivityModel& model, double T, double x1);
// The same by a central difference of G^E / (R T) in T, for any model.
double ExcessEnthalpyNumerical(const ActivityModel& model, double T, double x1);

// A pair with its equilibrium model, heat data and pressure; component 1 (A) is the lighter one.
struct HeatPair {
    BinarySystem vle;
    const ComponentHeat* heat1 = nullptr;
    const ComponentHeat* heat2 = nullptr;
    double pressureKPa = 101.325;
    const ComponentHeat& Heat(int i) const { return i == 0 ? *heat1 : *heat2; }
};

// The activity model of the pair (first, second) of that kind, or nothing when the library has no
// parameters for it.
std::optional<ActivityModel> ModelFor(const ThermoData& data, const Component& first, const Component& second,
                                      ModelKind kind);

// Liquid x1 at T (any T: subcooled, saturated): sum x_i H_L,i(T) + H^E(x1, T), each H_L,i the integral of
// the liquid heat capacity from 298.15 K.
double LiquidEnthalpy(const HeatPair& p, double x1, double T);
// Vapour y1 at its dew point T: each component vaporised at T, sum y_i (H_L,i(T) + lambda_i(T)); above
// the dew point the ideal-gas heat capacity carries it on (VapourSensibleHeat).
double SaturatedVapourEnthalpy(const HeatPair& p, double y1, double T);
// The ideal-gas sensible heat of vapour y1 from T1 to T2.
double VapourSensibleHeat(const HeatPair& p, double y1, double T1, double T2);

// One point of the saturation curves: liquid x at its bubble point T, in equilibrium with vapour y at
// its dew point (the same T).
struct SaturationPoint {
    double x = 0, y = 0, T = 0;
    double HL = 0, HV = 0; // [kJ/kmol]
};

// A correlation used outside its fitted range by the column's saturation temperatures.
struct Extrapolation {
    int component = 0;         // 0 for A, 1 for B
    int property = 0;          // 0 liquid heat capacity, 1 heat of vaporisation
    double from = 0, to = 0;   // the temperatures reached [K]
    double Tmin = 0, Tmax = 0; // the correlation's range
};

enum class CurvesStatus {
    Ok,
    NoConvergence, // a bubble point could not be found
    NotIncreasing, // y does not rise with x: no single curve of each phase
    Critical,      // a saturation temperature reaches a component's critical temperature
};

// The saturated liquid and vapour curves of the pair at its pressure, sampled densely from x = 0 to 1
// (crowded towards both ends), read between the samples by monotone cubic interpolation.
struct SaturationCurves {
    CurvesStatus status = CurvesStatus::Ok;
    int offending = -1; // Critical: the component
    std::vector<SaturationPoint> points;
    std::vector<Extrapolation> extrapolations;

    bool ok() const { return status == CurvesStatus::Ok; }
    double HL(double x) const;      // saturated liquid enthalpy at x
    double TBubble(double x) const; // bubble point of x
    double YStar(double x) const;   // vapour in equilibrium with x
    double HV(double y) const;      // saturated vapour enthalpy at y
    double TDew(double y) const;    // dew point of y
    double XStar(double y) const;   // liquid in equilibrium with y: the inverse of YStar

    // The points' columns and the interpolation slopes, one per point, in x and in y.
    std::vector<double> xs, ys, Ts, HLs, HVs;
    std::vector<double> dHLdx, dTdx, dYdx, dHVdy;
};

SaturationCurves ScanSaturation(const HeatPair& p, int points = 121);

// The exact dew point of vapour y1 (the liquid x1 with y*(x1) = y1, started from the curves).
DewPoint DewT(const HeatPair& p, const SaturationCurves& curves, double y1);

enum class Phase { SubcooledLiquid, SaturatedLiquid, TwoPhase, SaturatedVapour, SuperheatedVapour };

// Why a stream's temperature cannot be used.
enum class StreamStatus {
    Ok,
    AboveCritical, // T at or above a component's critical temperature
    OutOfRange,    // T outside a correlation's range (component, property 0 liquid heat capacity,
                   // 1 heat of vaporisation, 2 ideal-gas heat capacity)
    NotPositive,   // not a positive temperature
    NoConvergence, // a bubble or dew point could not be found
    AboveBubble,   // a liquid asked for above its bubble point (a reflux warmer than it can be)
};

struct StreamCheck {
    StreamStatus status = StreamStatus::Ok;
    int component = -1;
    int property = -1;
    double Tmin = 0, Tmax = 0, tc = 0;
    bool ok() const { return status == StreamStatus::Ok; }
};

// A feed of composition z at temperature T and the pair's pressure:
// q = (H_V,sat(z) - H_F) / (H_V,sat(z) - H_L,sat(z)).
struct FeedState {
    StreamCheck check;
    Phase phase = Phase::SubcooledLiquid;
    double z = 0, T = 0;
    double H = 0; // [kJ/kmol]
    double q = 0;
    double vapourFraction = 0; // of a two-phase feed (0 liquid, 1 vapour)
    double x = 0, y = 0;       // the phases of a two-phase feed
    double TBubble = 0, TDew = 0;
    double HLsat = 0, HVsat = 0; // saturated liquid and vapour of composition z
};

FeedState FeedAtTemperature(const HeatPair& p, const SaturationCurves& curves, double z, double T);

// The saturated ends of composition z (bubble and dew points, H_L,sat, H_V,sat) without a temperature:
// the enthalpy of a feed of thermal state q is H_V,sat - q (H_V,sat - H_L,sat).
FeedState SaturatedEnds(const HeatPair& p, const SaturationCurves& curves, double z);

// A liquid of composition x at T no warmer than its bubble point (a subcooled reflux).
struct LiquidState {
    StreamCheck check;
    double T = 0, H = 0, TBubble = 0;
};
LiquidState SubcooledLiquid(const HeatPair& p, double x, double T);

} // namespace zorvek::thermo
