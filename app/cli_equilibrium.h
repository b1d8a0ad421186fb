// zorvek-cli --equilibrium: the equilibrium of --system alone, without the design case. Prints only the
// "vle" object ({"vle": {...}} with --json, the T-x-y report otherwise) and exits 0 whenever the
// equilibrium was computed, whatever the default case would do with it.
#pragma once
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli_vle.h"

namespace zorvek {

// The options that make sense with --equilibrium: those of the equilibrium, the language, the decimal
// symbol and --json. Any other option given is a usage error, returned as its text.
std::optional<std::string> CheckEquilibriumOptions(const std::vector<std::string>& given);

// Solves the equilibrium and prints it; the exit status (0 computed, 2 with one line on err otherwise).
int RunEquilibriumOnly(const VleOptions& options, const std::string& uiLanguage,
                       const std::string& decimalSymbol, bool json, std::ostream& out, std::ostream& err);

} // namespace zorvek
