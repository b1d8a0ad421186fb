// The design case as the page shows it: the reply zorvek-cli's request gives, with the diagram drawn by
// the drawing core (the same SVG as `zorvek-cli --svg`), where the four point markers stand on it, and
// the worked solution as HTML (the document engine's converter). Plain C++20, no Qt.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "api.h"

namespace zorvek::web {

// What the page asks beside the request: the picture's size in pixels, and whether the worked solution
// is wanted (it is composed only for a solved case).
struct DesignPageOptions {
    int width = 700, height = 700;
    bool solution = false;
};

// The reply of the request (as api::ReplyJson writes it) with two more members (the diagram with the
// analysis's overlays the request's "overlay" chooses, as zorvek-cli --overlay draws them):
//   "picture": {"svg": "<svg ...", "width": 700, "height": 700, "box": [e, h, f, K],
//               "markers": [[X, Y] or null, ...]}   the four markers (0 bottoms, 1 q-point, 2 distillate,
//                                                  3 feed) in the picture's pixels; null where the case
//                                                  draws no such point; "picture" is null when the case
//                                                  did not reach the solver
//   "solution": "<main ...>...</main>"              the worked solution of a solved case ("" otherwise);
//                                                  its picture is the file "zorvek-diagram.svg"
std::string DesignPageJson(api::Session& session, std::string_view request, const DesignPageOptions& options);

// A request's "lang" and "decimal" (ENG and "." when absent or unreadable), which its pictures are drawn in.
std::pair<std::string, std::string> RequestLanguage(std::string_view request);

// The name the worked solution gives its picture; the page puts the diagram's SVG in its place.
inline constexpr const char* kSolutionPicture = "zorvek-diagram.svg";

} // namespace zorvek::web
