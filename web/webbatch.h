// The batch distillation run as the page shows it: the reply zorvek-cli's request gives, with the
// McCabe-Thiele diagram of a chosen moment and the curves of the run drawn by the drawing core (the same
// SVG as `zorvek-cli --batch FILE --svg OUT --svg-curves OUT`). Plain C++20, no Qt.
#pragma once
#include <string>
#include <string_view>

#include "api.h"

namespace zorvek::web {

// What the page asks beside the request: the pictures' sizes in pixels, the moment (a point of the run's
// curve from 0; -1 or past the end: the run's end) and the curves' axis (time when the run has times).
struct BatchPageOptions {
    int width = 700, height = 700;             // the diagram
    int curvesWidth = 700, curvesHeight = 700; // the curves
    int moment = -1;
    bool timeAxis = false;
};

// The reply of the request (as api::ReplyJson writes it) with one more member:
//   "pictures": {"diagram": "<svg ...", "curves": "<svg ...", "points": n, "moment": k, "times": true,
//                "momentLine": "Moment: D/W0 = ...;  xW = ..."}
// for a solved run (n points on its curve, k the moment drawn, "times" whether the curves can be drawn
// against time, the moment line as the desktop window writes it); null otherwise.
std::string BatchPageJson(api::Session& session, std::string_view request, const BatchPageOptions& options);

} // namespace zorvek::web
