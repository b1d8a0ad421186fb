// The analysis mode's picture: the R-N chart of the design request's case, drawn by the drawing core (the
// same SVG as `zorvek-cli --rn-svg` at that size). Plain C++20, no Qt.
#pragma once
#include <string>
#include <string_view>

#include "api.h"

namespace zorvek::web {

// The chart of the request's case (its "lang" and "decimal"), width x height pixels:
//   {"svg": "<svg ...", "plot": [left, top, width, height], "r": [rLow, rTop]}
// the plot's place in the picture's pixels and the ends of its logarithmic R axis, so that a click turns
// into an R; {"svg": ""} where the case did not reach the solver (nothing to analyse).
std::string RNChartJson(api::Session& session, std::string_view request, int width, int height);

} // namespace zorvek::web
