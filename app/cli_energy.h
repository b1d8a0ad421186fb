// zorvek-cli's energy balances: --energy, --feed-flow F, --reflux-temperature T, --feed-temperature T and
// --ponchon on a case whose equilibrium came from components (--system, or a case saved with it); the
// "energy" and "ponchon" members of the JSON object and their lines for a person.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design.h"
#include "energycase.h"

namespace zorvek {

struct CliEnergyRequest {
    bool energy = false;   // --energy
    bool ponchon = false;  // --ponchon
    double feedFlow = 100; // --feed-flow F [kmol/h]
    bool feedFlowGiven = false;
    std::optional<double> refluxT; // --reflux-temperature [K]
    std::optional<double> feedT;   // --feed-temperature [K]: q from it
    bool Any() const { return energy || ponchon || feedFlowGiven || refluxT || feedT; }
};

// The option values, checked as they are read; an error text for a value not accepted.
std::optional<std::string> SetFeedFlow(CliEnergyRequest& request, const std::string& text);
std::optional<std::string> SetRefluxTemperature(CliEnergyRequest& request, const std::string& text);
std::optional<std::string> SetFeedTemperature(CliEnergyRequest& request, const std::string& text);

// What one run of the energy options leaves.
struct CliEnergyRun {
    std::shared_ptr<const energy::PairEnergy> pair;
    std::optional<energy::FeedTemperatureResult> feed; // --feed-temperature
    std::optional<energy::EnergyOutcome> outcome;      // --energy or --ponchon on a solved case
    energy::Bilingual error;                           // why the energy could not be computed
};

// Reads the library and its heat data beside the executable and prepares the pair. A data file that
// cannot be read is a file error (returned, exit 2); a pair the data cannot serve goes to run.error.
std::optional<std::string> PrepareCliEnergy(const energy::ComponentsOrigin& origin,
                                            const std::string& uiLanguage, const std::string& decimalSymbol,
                                            CliEnergyRun& run);

// --feed-temperature: q of the feed at that temperature written into the q field (all its digits), or
// the reason in run.error.
void ApplyFeedTemperature(const CliEnergyRequest& request, const std::string& zFText,
                          const std::string& decimalSymbol, CaseTexts& fields, CliEnergyRun& run);

// --energy, --ponchon: the energy of the solved case, its minimum duties at the true minimum reflux.
void SolveCliEnergy(const CliEnergyRequest& request, const DesignOutcome& outcome,
                    const std::string& decimalSymbol, CliEnergyRun& run);

// ", \"energy\": {...}, \"ponchon\": {...}" as asked for, or "".
std::string EnergyJsonMembers(const CliEnergyRequest& request, const CliEnergyRun& run,
                              const DesignOutcome& outcome);
// The same for a person in the interface language, one item a line, or "".
std::string EnergyLines(const CliEnergyRequest& request, const CliEnergyRun& run,
                        const DesignOutcome& outcome, const std::string& uiLanguage,
                        const std::string& decimalSymbol);

} // namespace zorvek
