// What the browser's page asks of the libraries besides zorvek-cli's requests, as JSON text in and out
// (plain C++20, no Qt, built natively for its tests and by emscripten for the page):
//   CaseContentsJson: a case file's texts as opening it in the window reads them, to fill the entry panel;
//   ExerciseCommandJson: the exercise mode, one student's session driven by commands;
//   DragJson: one step of a drag on the diagram or a slider, the field texts it writes.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "api.h"
#include "generator.h"
#include "session.h"

namespace zorvek::web {

// A case text read as the window opens it:
//   {"ok": true, "error": "", "fields": {"A": "...", "B": "...", "alpha": "...", "q": ..., "zf", "xd", "xb",
//    "r", "e"}, "tableModel": true, "table": "x<TAB>y<CR><LF>..."}
// "fields" holds the tags found (untrimmed, as the file has them), under the request's option names;
// "tableModel" says the case opens in the table model; "table" holds its accepted table as rows to paste
// (empty when the table was not accepted). A file without its table block, or whose table fails a
// check, is {"ok": false, "error": the message the window shows} with the fields still read.
std::string CaseContentsJson(std::string_view text, std::string_view name, std::string_view uiLanguage);

// The exercise the page holds, and the generator that draws exercises (with the component library once
// an advanced exercise needs it).
struct ExercisePage {
    exercise::ExerciseSession session;
    std::unique_ptr<exercise::ExerciseGenerator> generator;
    bool generatorHasLibrary = false;
};

// One command of the exercise mode, as JSON with "lang" and "decimal" beside it, and "width" and "height"
// (pixels) when the reply should carry the construction diagram:
//   {"op": "start", "code": "2-0007QF1"}      the exercise of a code (a text that is no code is refused)
//   {"op": "new", "level": 1, "seed": 123456}  a new exercise of a level from a seed (0 .. 2^30 - 1)
//   {"op": "click", "x": 0.9, "y": 0.9, "pixelsPerUnit": 500}   a click for the next step, in composition
//   {"op": "hint"}, {"op": "next"}, {"op": "undo"}, {"op": "redo"}, {"op": "view"}
//   {"op": "answer", "index": 0, "text": "1,25"}                 question index (0 .. 4) graded once
// The reply: {"ok": true, "error": "", "started": true, "code", "level", "statement", "instruction",
// "feedback", "said": "nothing|verdict|hint|shown", "right", "complete", "progress", "undo", "redo",
// "done", "steps", "wrong": [x, y] or null, "questions": [{"text", "grade", "rightAnswer", "graded", "right",
// "answer"}], "questionsLine", "picture"}; a command that cannot be done is {"ok": false, "error": "..."}
// beside the same view. "picture" is {"svg": "<svg ...", "width", "height", "box": [e, h, f, K]}, the
// diagram as far as the construction goes with the last wrong click (exercisescene.h), of the size asked
// (100 to 10000 pixels a side) and its plot box in those pixels (a click at X, Y is the composition
// ((X - e) / f, (h - Y) / K), and min(f, K) its pixelsPerUnit); null when no size was given.
std::string ExerciseCommandJson(ExercisePage& page, api::Session& session, std::string_view command);

// One step of a drag, as the desktop window takes it (engine/drag.h), on a picture of the whole square
// whose plot box is "box": [e, h, f, K] (left edge, bottom row, width and height of the plot, in the
// picture's pixels). The fields are the entry fields' texts, read as the window reads them; the texts
// written are the window's (five significant digits in the decimal symbol).
//   {"drag": "marker", "marker": k, "left": L, "top": T, "width": w, "height": h, "box": [...],
//    "fields": {...}, "decimal": ","}
//       marker k (0 bottoms, 1 q-point, 2 distillate, 3 feed) of w x h pixels wanted with its top-left
//       corner at (L, T): {"fields": {"xb": "0,123"}, "left": L', "top": T'}, the corner after the
//       marker is kept inside the plot and in order (bottoms < feed < distillate), and the texts written
//   {"drag": "curve", "x": X, "y": Y, "box": [...], "fields": {...}, "press": true}
//       the relative-volatility curve: a press says whether it grabs the curve ({"grab": true} within five
//       pixels of it), a move writes the alpha of the curve through the pointer
//   {"drag": "slider", "slider": i, "percent": p, "fields": {...}, "rmin": "..."}
//       slider i (0 alpha, 1 q, 2 zF, 3 xD, 4 R, 5 E, 6 xB) at p percent of its track
//   {"drag": "rnchart", "x": X, "y": Y, "plot": [left, top, width, height], "r": [rLow, rTop], "decimal":
//   ","}
//       a click on the R-N chart (its plot and R axis as zorvek_rnchart gave them): {"fields": {"r":
//       "2,35"}}, the R under the pointer as the chart writes it, or {"fields": {}} outside the plot
//   {"sliders": true, "fields": {...}, "rmin": "..."}
//       where the seven cursors stand for the fields: {"fractions": [...]}
std::string DragJson(std::string_view request);

} // namespace zorvek::web
