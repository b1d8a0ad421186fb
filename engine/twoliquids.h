// The two-liquid stretch of an x-y table: where a binary boils from two liquids at constant pressure,
// the temperature and the vapour stay the same whatever the overall liquid (the phase rule leaves no
// freedom), so the table is flat there. A generated table marks it with points whose y rises by a
// millionth each (a table must rise); a typed one with equal y cannot be accepted.
#pragma once
#include <optional>

#include "equilibrium.h"

namespace zorvek {

struct FlatStretch {
    double x1 = 0, x2 = 0; // the two liquids, x1 < x2
    double y = 0;          // the vapour of both
};

// The widest run of at least three consecutive points of the accepted table (0..LastPointIndex) whose
// y rises by no more than kFlatRiseLimit from point to point; nothing when there is none.
constexpr double kFlatRiseLimit = 2e-6;
std::optional<FlatStretch> FindFlatStretch(const EquilibriumTable& table);

} // namespace zorvek
