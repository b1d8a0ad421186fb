// A general column held by a case: what the configuration adds to the main fields (the condenser and the
// reboiler, feed 1's flow and stage, further feeds, side draws, rating's stages and D), the column those
// fields and this configuration make, and the configuration as one line of JSON for the case file.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "column.h"

namespace zorvek {

struct ColumnConfig {
    CondenserKind condenser = CondenserKind::Total;
    ReboilerKind reboiler = ReboilerKind::Partial;
    double feed1F = 100;               // flows are relative to feed 1 unless typed
    std::optional<int> feed1Stage;     // nothing: the optimal stage (design)
    std::vector<ColumnFeed> moreFeeds; // feeds 2, 3, ...: z and q of their own
    std::vector<ColumnDraw> draws;
    ColumnMode mode = ColumnMode::Design;
    std::optional<int> stages; // rating
    std::optional<double> D;   // rating

    // The column the main fields describe alone: one feed at its best stage, a total condenser, a
    // partial reboiler, design. A case with it is the engine's case and is saved as before.
    bool IsSimple() const;
    bool operator==(const ColumnConfig&) const = default;
};

// The main fields a column takes from the case, as numbers (zF and q are feed 1's; E the overall
// efficiency, which turns theoretical stages into real ones and is not a Murphree efficiency).
struct ColumnCaseFields {
    double zF = 0, q = 1, xD = 0, xB = 0, R = 0;
};

// The column of a case: the model, the main fields and the configuration. Rating takes stages and D
// from the configuration and leaves xD and xB to the solution.
ColumnSpec ColumnSpecFor(const ColumnConfig& config, const EquilibriumModel& model, const ColumnCaseFields& f,
                         const std::string& decimalSymbol);

// The case file's tag for the configuration line, and its value: compact JSON in the column's own form
// (condenser, reboiler, feeds, draws, and in rating stages and D) without the equilibrium and the
// specifications; feed 1 carries the main fields' zF and q as they were saved, for a reader of the
// column's form, and a case reads them from its main fields. Numbers are written shortest round-trip,
// so a read gives back the same configuration exactly.
inline constexpr std::string_view kColumnConfigTag = "COLUMN";
std::string ColumnConfigJson(const ColumnConfig& config, double zF, double q);

// Reads a configuration line; nothing on success, else a one-line error naming the key ("feeds[1].q:
// expected a number, found a string") and config is left as it was.
std::optional<std::string> ReadColumnConfigJson(std::string_view text, ColumnConfig& config);

} // namespace zorvek
