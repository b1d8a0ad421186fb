// The Ponchon-Savarit (enthalpy-composition) construction of the simple column: the difference points of
// both sections, the stages stepped from the top with tie lines and energy-balanced operating lines, the
// fractional stage count and feed stage, each stage's flows, and the curved operating lines they imply.
#pragma once
#include <functional>
#include <vector>

namespace zorvek::energy {

// The saturated curves of the pair at the column pressure (enthalpies in kJ/kmol) and its equilibrium.
struct EnthalpyCurves {
    std::function<double(double)> HL;    // saturated liquid at x
    std::function<double(double)> HV;    // saturated vapour at y
    std::function<double(double)> YStar; // vapour in equilibrium with liquid x
    std::function<double(double)> XStar; // liquid in equilibrium with vapour y
};

struct PonchonInput {
    double F = 100; // [kmol/h]
    double zF = 0, HF = 0;
    double xD = 0, xB = 0;
    double R = 0;         // external reflux ratio L0 / D
    double HR = 0;        // the condensate leaving the total condenser (reflux and distillate)
    double HV1 = 0;       // the vapour to the condenser, saturated at composition xD
    int curvePoints = 41; // points of each curved operating line
};

struct HxPoint {
    double x = 0, H = 0;
};
struct XyPoint {
    double x = 0, y = 0;
};

// Stage n: the liquid x_n and vapour y_n leaving it (on the tie line), their enthalpies and flows.
struct PonchonStage {
    double x = 0, y = 0;
    double HL = 0, HV = 0;
    double L = 0, V = 0;    // [kmol/h]
    bool stripping = false; // below the feed: stepped with the bottoms difference point
};

enum class PonchonFailure {
    None,
    BadInput,       // compositions out of order, R not positive or F not positive
    Pinch,          // the stepping meets a pinch at this reflux ratio (the stage limit stops it)
    NoIntersection, // an operating line misses the vapour curve (the reflux is too small for the section)
};

struct PonchonResult {
    PonchonFailure failure = PonchonFailure::None;
    bool ok() const { return failure == PonchonFailure::None; }
    double D = 0, B = 0;
    HxPoint deltaD, deltaB; // difference points: (xD, H_D + Qc/D) and (xB, H_B - Qr/B)
    HxPoint feed;           // (zF, HF)
    double xq = 0, yq = 0;  // where the line through both difference points meets the curves
    double N = 0, NF = 0;   // fractional stages (reboiler counted) and feed stage, as the design counts
    std::vector<PonchonStage> stages;
    std::vector<XyPoint> enrichingCurve, strippingCurve; // operating lines on the x-y diagram
};

// At most this many stages, as the McCabe-Thiele stepping.
constexpr int kMaxPonchonStages = 495;

PonchonResult PonchonSavarit(const EnthalpyCurves& curves, const PonchonInput& in);

// The vapour y on the operating line through difference point delta and the liquid (x, HL(x)): where the
// line meets the vapour curve between x and 1 (delta above the curves) or x and delta.x. Nothing when it
// does not meet it there.
bool OperatingVapour(const EnthalpyCurves& curves, const HxPoint& delta, double x, double& y);

} // namespace zorvek::energy
