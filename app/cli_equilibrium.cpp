#include "cli_equilibrium.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace zorvek {

std::optional<std::string> CheckEquilibriumOptions(const std::vector<std::string>& given) {
    static constexpr std::string_view allowed[] = {"--equilibrium", "--system",  "--pressure", "--model",
                                                   "--points",      "--vle-out", "--txy",      "--lang",
                                                   "--decimal",     "--json"};
    for (const std::string& option : given)
        if (std::find(std::begin(allowed), std::end(allowed), option) == std::end(allowed))
            return "--equilibrium takes no case options (" + option + ")";
    return std::nullopt;
}

int RunEquilibriumOnly(const VleOptions& options, const std::string& lang, const std::string& decimal,
                       bool json, std::ostream& out, std::ostream& err) {
    VleRun run;
    if (auto error = RunVle(options, lang, decimal, run)) {
        err << *error << "\n";
        return 2;
    }
    if (json) {
        // run.json is the member ", \"vle\": {...}" that closes the design's object; here it is alone.
        out << "{" << std::string_view(run.json).substr(2) << "}\n";
    } else {
        out << run.notices << run.text;
        if (!run.warning.empty()) err << run.warning << "\n";
    }
    return 0;
}

} // namespace zorvek
