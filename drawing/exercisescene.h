// The exercise's construction diagram, decided once for the desktop window and the browser: the
// equilibrium curve, the diagonal and the grid, and over them what the student has built so far (the
// stream points, the q-line, the operating lines, the staircase with its stage numbers, where the next
// step starts) and the last wrong click as a red cross. The plot keeps one scale on both axes, so that
// the student reads slopes off it; the same plot box turns a click into compositions.
//
//   DrawExerciseScene(canvas, scene, ExerciseSceneOptions(scene, "ENG", "."))
//   ExerciseSceneSvg(scene, "ESP", ",", 600, 600)   the picture as SVG with its plot box in pixels
//
// Plain C++: no Qt.
#pragma once
#include <optional>
#include <string>

#include "construction.h"
#include "mccabediagram.h"

namespace zorvek {

// What the diagram shows: an exercise, its exact construction, how many of its steps are done, and the
// last click while it was wrong. Without an exercise it shows the empty diagram.
struct ExerciseScene {
    const exercise::Exercise* exercise = nullptr;
    const exercise::Construction* construction = nullptr;
    int done = 0;                         // steps done
    std::optional<exercise::Point> wrong; // the last click, when it was wrong
};

// The colour of the wrong click's cross.
constexpr Colour kWrongClick{220, 0, 0};

// The colour lighter by factor percent (at least 100; 150: half as bright again), as the desktop's colours
// lighten: the brightness in HSV multiplied, what goes past full brightness taken off the saturation.
Colour Lighter(const Colour& colour, int factor);

// The options of the scene: the language and decimal symbol, the axis titles (naming component A for an
// exercise on a table), one scale on both axes.
DiagramOptions ExerciseSceneOptions(const ExerciseScene& scene, const std::string& language,
                                    const std::string& decimalSymbol);

// Clears the canvas and draws the scene in the plot box PlotBoxOf(canvas, options).
void DrawExerciseScene(DiagramCanvas& canvas, const ExerciseScene& scene, const DiagramOptions& options);

// The scene as an SVG document of width x height pixels (each kLeastPicture to 10000: the margins
// leave a plot), drawn at PictureScale as
// the other pictures are, and its plot box in the document's pixels (for turning a pointer position
// into compositions). The same bytes for the same scene on every machine.
constexpr int kLeastPicture = 100;
struct ExercisePicture {
    std::string svg;
    int width = 0, height = 0;
    PlotBox box;
};
ExercisePicture ExerciseSceneSvg(const ExerciseScene& scene, const std::string& language,
                                 const std::string& decimalSymbol, int width, int height);

} // namespace zorvek
