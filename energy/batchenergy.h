// The reboiler energy of a batch distillation run whose equilibrium came from two components: the heat
// that boils the vapour up from the still's liquid at its bubble point, warms the still as it grows
// leaner and warms the liquid the column returns to it, summed along the run's curve; its texts.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch.h"
#include "energycase.h"

namespace zorvek::energy {

// The still at one point of the curve. Enthalpies in kJ/kmol, temperatures in K.
struct StillState {
    double latent = 0;    // H_V,sat(y*) - H_L,sat(x) at the bubble point: a mole boiled up from liquid x
    double liquid = 0;    // H_L,sat(x), the still's liquid at its bubble point
    double returning = 0; // H_L,sat of the liquid the column returns to the still (its lowest stage's,
                          // or the reflux itself with one stage); the still's own in simple distillation
    double T = 0;         // the still's bubble point
};

// The reboiler's heat in kJ, the amounts of the run read in mol (in kmol the numbers are MJ):
//   Q = integral of latent dV  +  integral of W dH_L  +  integral of (H_L - H_returning) dL,
// the still's energy balance with the vapour V, the still W and the liquid L = V - D coming down, all
// saturated (constant molar overflow gives the flows), integrated over the curve's points by the cubic
// through the four nearest on each interval (the second term by parts, over the distillate drawn).
// The last two parts are enthalpy changes of liquids whose composition changes with their temperature:
// either may be negative (a liquid leaner in the component of higher heat capacity, though hotter), and
// only their sum with the vaporisation is the heat.
struct BatchEnergy {
    double vaporisation = 0;    // the vapour boiled up from the still's liquid
    double stillLiquid = 0;     // the still's liquid following its bubble point as it grows leaner
    double returnedLiquid = 0;  // the liquid from the column brought to the still's state
    std::optional<double> duty; // time-average [kW], the run's time read in hours
    StillState start, end;
    double Tmin = 0, Tmax = 0; // every temperature the sums took (still and returning liquid)
    double Total() const { return vaporisation + stillLiquid + returnedLiquid; }
};

// A liquid of composition x at its bubble point: the temperature and the enthalpies of the liquid and of
// the vapour in equilibrium with it [kJ/kmol].
struct BubbleState {
    bool ok = false;
    double T = 0, HL = 0, HV = 0;
};

// The sums over a solved run on model (the liquid returned to the still found on its curve), with the
// bubble states bubble gives. failedAt, when given, receives the first composition whose state failed
// (the sums are then meaningless).
BatchEnergy StillHeatOfRun(const std::function<BubbleState(double)>& bubble, const EquilibriumModel& model,
                           const batch::BatchInput& plan, const batch::BatchResult& run,
                           std::optional<double>* failedAt = nullptr);

struct BatchEnergyOutcome {
    Bilingual message;            // why the energy could not be found (the run itself stands)
    std::vector<Bilingual> notes; // what the numbers rest on
    BatchEnergy energy;
    bool column = false; // the run had a column (and a returning liquid)
    bool ok() const { return message.empty(); }
};

// The energy of a solved run on model (the table the pair generated) with the pair's enthalpies at the
// bubble points of the still's liquid and of the liquid returned to it, with the notes on what the
// enthalpies rest on.
BatchEnergyOutcome BatchReboilerEnergy(const PairEnergy& pair, const EquilibriumModel& model,
                                       const batch::BatchInput& plan, const batch::BatchResult& run,
                                       const std::string& decimalSymbol = ".");

// The results in the interface language and decimal symbol.
struct BatchEnergyTexts {
    std::string energy;             // kJ, 5 significant digits
    std::string kWh;                // the same in kWh
    std::string duty;               // kW, empty without a time
    std::string totalLine;          // "Reboiler energy: 1.2345E+04 kJ (3.4292 kWh)"
    std::string dutyLine;           // "Mean reboiler duty: ... kW", empty without a time
    std::string partsLine;          // the parts with the latent heat and temperatures they ran over
    std::string notCounted;         // what the model leaves out
    std::vector<std::string> notes; // the notes of the outcome
};
BatchEnergyTexts BatchEnergyTextsOf(const BatchEnergyOutcome& outcome, const std::string& uiLanguage,
                                    const std::string& decimalSymbol);

} // namespace zorvek::energy
