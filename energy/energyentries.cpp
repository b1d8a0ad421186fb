#include "energyentries.h"

#include <string_view>

namespace zorvek::energy {

namespace {

constexpr const char* kFeedFlowTag = "FEED-FLOW";
constexpr const char* kFeedFlowUnitTag = "FEED-FLOW-UNIT";
constexpr const char* kRefluxTag = "REFLUX-TEMPERATURE-C";

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::vector<std::pair<std::string, std::string>> EntryTags(const EnergyEntries& e) {
    std::vector<std::pair<std::string, std::string>> tags{
        {kFeedFlowTag, Trimmed(e.feedFlow)}, {kFeedFlowUnitTag, std::string(FlowUnitName(e.flowUnit))}};
    if (!Trimmed(e.refluxC).empty()) tags.emplace_back(kRefluxTag, Trimmed(e.refluxC));
    return tags;
}

EnergyEntries EntriesFromTags(const std::vector<std::pair<std::string, std::string>>& tags) {
    const auto find = [&](std::string_view tag) -> const std::string* {
        for (const auto& [t, v] : tags)
            if (t == tag) return &v;
        return nullptr;
    };
    EnergyEntries e;
    if (const std::string* flow = find(kFeedFlowTag); flow && !flow->empty()) e.feedFlow = *flow;
    if (const std::string* unit = find(kFeedFlowUnitTag))
        for (int u = 0; u < kFlowUnits; ++u)
            if (FlowUnitName(FlowUnit(u)) == *unit) e.flowUnit = FlowUnit(u);
    if (const std::string* reflux = find(kRefluxTag)) e.refluxC = *reflux;
    return e;
}

ResolvedEntries ResolveEntries(const EnergyEntries& e, double feedMolarMass) {
    ResolvedEntries r;
    if (const std::optional<double> flow = ParsePositive(e.feedFlow))
        r.feedFlow = ToKmolPerHour(*flow, e.flowUnit, feedMolarMass);
    if (!Trimmed(e.refluxC).empty()) {
        const std::optional<double> T = ParseTemperature(Trimmed(e.refluxC) + "C");
        r.refluxT = T ? *T : -1.0;
    }
    return r;
}

} // namespace zorvek::energy
