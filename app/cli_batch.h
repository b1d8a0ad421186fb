// zorvek-cli --batch FILE: batch distillation from a JSON input file ("-" for standard input), the result
// as one JSON object or as lines for a person. Exit status 0 solved, 1 refused (the reason in both
// languages), 2 usage or file error (one line on stderr).
//   {"equilibrium": {...as for --column}, "charge": W0, "x0": x0,
//    "mode": "simple" | "constant-R" | "constant-xD", "stages": N, "R": R, "xD": xD,
//    "stop": {"xW": x} | {"W": W} | {"fraction": D/W0} | {"xDavg": x} | {"Rmax": R}, "boilup": V}
#pragma once
#include <iosfwd>
#include <optional>
#include <string>

#include "batch.h"
#include "json.h"

namespace zorvek {

// The run a batch input file asks for (its equilibrium is read by ReadEquilibriumInput).
std::optional<std::string> ReadBatchInput(const json::Value& input, batch::BatchInput& plan);

// Runs --batch: reads the file, resolves the equilibrium, solves and writes to out (errors to err).
int RunBatchCommand(const std::string& path, bool json, const std::string& uiLanguage,
                    const std::string& decimalSymbol, std::ostream& out, std::ostream& err);

} // namespace zorvek
