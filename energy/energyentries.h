// The energy entries a case keeps beside the origin of its table: the feed flow as typed with its unit and
// the reflux temperature in degrees Celsius, as tagged values of a case file, and what they give the
// energy balances (the flow in kmol/h, the reflux temperature in K).
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "energyunits.h"

namespace zorvek::energy {

struct EnergyEntries {
    std::string feedFlow = "100"; // as typed, either decimal symbol
    FlowUnit flowUnit = FlowUnit::KmolPerHour;
    std::string refluxC; // empty: saturated reflux
    bool operator==(const EnergyEntries&) const = default;
};

// The entries as tagged values (FEED-FLOW, FEED-FLOW-UNIT, REFLUX-TEMPERATURE-C when given), and back:
// a tag missing or not understood leaves its default.
std::vector<std::pair<std::string, std::string>> EntryTags(const EnergyEntries& entries);
EnergyEntries EntriesFromTags(const std::vector<std::pair<std::string, std::string>>& tags);

// What the entries give: the feed flow in kmol/h (nothing when the text is not a positive number; kg/h
// read with the molar mass of the feed) and the reflux temperature in K (nothing for a saturated reflux,
// -1 for a text that is no temperature, which the balances refuse with their message).
struct ResolvedEntries {
    std::optional<double> feedFlow;
    std::optional<double> refluxT;
};
ResolvedEntries ResolveEntries(const EnergyEntries& entries, double feedMolarMass);

} // namespace zorvek::energy
