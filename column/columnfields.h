// The main window's results area for a general column: the texts of its eight result fields (as the
// engine writes them for one feed) and a summary naming N, every feed's and draw's stage, D, B, the
// open steam and the minimum reflux with its pinch, in Spanish or English.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "column.h"
#include "columnanalysis.h"

namespace zorvek {

struct ColumnResultTexts {
    // Rmin, feed 1's q-line, the top section's line, the bottom section's line, feed 1's meeting point
    // ("xq = ...;   yq = ..."), its q-line on the curve ("xm = ...;   ym = ..."), feed 1's stage and the
    // stages, both over the overall efficiency E with three significant digits.
    std::array<std::string, 8> fields;
    std::string summary; // lines joined by "\n"
};

// The texts of a solved column (empty texts for a column that was not solved).
ColumnResultTexts ColumnResultTextsOf(const ColumnOutcome& outcome, double E,
                                      const std::string& decimalSymbol, const std::string& uiLanguage);

// The R-N curve of a designed column with a condenser: the stages N at `points` reflux ratios from 1.02
// to 10 times Rmin, spaced geometrically (more points near the minimum, where N changes fastest), the
// column solved at each with everything else as given; N is missing where it cannot be solved. Empty
// for a rating, a column without a condenser or without a minimum.
std::vector<RNPoint> ColumnRNCurve(const ColumnInput& plan, const ColumnOutcome& outcome, int points = 40);

} // namespace zorvek
