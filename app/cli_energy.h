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
#include "energyentries.h"
#include "energysection.h"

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
// cannot be read is a file error (returned in the interface language, exit 2, and kept in both languages
// in run.error); a pair the data cannot serve goes to run.error.
std::optional<std::string> PrepareCliEnergy(const energy::ComponentsOrigin& origin,
                                            const std::string& uiLanguage, const std::string& decimalSymbol,
                                            CliEnergyRun& run);

// --feed-temperature: q of the feed at that temperature written into the q field (all its digits), or
// the reason in run.error.
void ApplyFeedTemperature(const CliEnergyRequest& request, const std::string& zFText,
                          const std::string& decimalSymbol, CaseTexts& fields, CliEnergyRun& run);

// The energy entries a case keeps with those the options replace: --feed-flow (kmol/h) and
// --reflux-temperature (written in degrees Celsius, as the window keeps it).
energy::EnergyEntries EntriesWithOptions(const CliEnergyRequest& request, energy::EnergyEntries entries);

// --energy, --ponchon: the energy of the solved case with the case's entries (the options replacing
// them), its minimum duties at the true minimum reflux.
void SolveCliEnergy(const CliEnergyRequest& request, const DesignOutcome& outcome,
                    const energy::EnergyEntries& entries, const std::string& decimalSymbol,
                    CliEnergyRun& run);

// --report on a case from components: the worked solution's energy balance as the window writes it
// (the pair prepared into run when it is not yet), or nothing with the reason in note.
std::optional<EnergyReport> ReportEnergy(const CliEnergyRequest& request,
                                         const energy::ComponentsOrigin& origin,
                                         const energy::EnergyEntries& entries, const DesignOutcome& outcome,
                                         const std::string& uiLanguage, const std::string& decimalSymbol,
                                         CliEnergyRun& run, std::string& note);

// ", \"energy\": {...}, \"ponchon\": {...}" as asked for, or "".
std::string EnergyJsonMembers(const CliEnergyRequest& request, const CliEnergyRun& run,
                              const DesignOutcome& outcome);
// The same for a person in the interface language, one item a line, or "".
std::string EnergyLines(const CliEnergyRequest& request, const CliEnergyRun& run,
                        const DesignOutcome& outcome, const std::string& uiLanguage,
                        const std::string& decimalSymbol);

} // namespace zorvek
