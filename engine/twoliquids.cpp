#include "twoliquids.h"

#include <algorithm>

namespace zorvek {

std::optional<FlatStretch> FindFlatStretch(const EquilibriumTable& table) {
    std::optional<FlatStretch> best;
    const int last = std::min(table.LastPointIndex, kTableSlots - 1);
    int start = 0;
    for (int i = 1; i <= last + 1; ++i) {
        const bool flat =
            i <= last && table.y[i] - table.y[i - 1] <= kFlatRiseLimit && table.x[i] > table.x[i - 1];
        if (flat) continue;
        // The run start .. i-1 ends here.
        if (i - 1 - start >= 2) {
            const double width = table.x[i - 1] - table.x[start];
            if (!best || width > best->x2 - best->x1)
                best = FlatStretch{table.x[start], table.x[i - 1], 0.5 * (table.y[start] + table.y[i - 1])};
        }
        start = i;
    }
    return best;
}

} // namespace zorvek
