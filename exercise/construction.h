// The McCabe-Thiele construction as a student draws it, step by step, and the check of each click
// against the exact construction: the three stream points on the diagonal (xD, xB, zF), a second point
// of the q-line, the intercept of the enriching line on the y axis, then each corner of the staircase
// (across to the equilibrium curve, down to the operating line, switching lines after the feed stage).
// Compositions only; the window turns its pixel tolerance into one through the plot mapping.
#pragma once
#include <vector>

#include "generator.h"

namespace zorvek::exercise {

struct Point {
    double x = 0, y = 0;
};

enum class StepKind {
    Distillate, // the point (xD, xD)
    Bottoms,    // (xB, xB)
    Feed,       // (zF, zF)
    QLine,      // a second point of the q-line; it snaps to the q-line's end on the curve
    Enriching,  // the enriching line's intercept (0, xD / (R + 1)); the stripping line follows from it
    Across,     // a stage: horizontal, to the equilibrium curve
    Down,       // vertical, to the operating line of the section
};

struct Step {
    StepKind kind = StepKind::Distillate;
    Point target;            // where a right click snaps to
    int stage = 0;           // Across: the stage it ends; Down: the stage it starts from
    bool stripping = false;  // Down: ends on the stripping (exhausting) line
    bool feedSwitch = false; // Down: the first step on the stripping line, right after the feed stage
};

struct Construction {
    std::vector<Step> steps;
    Point feed, distillate, bottoms;
    Point qLineEnd;   // where the q-line meets the equilibrium curve
    Point qPoint;     // where the operating lines meet
    Point intercept;  // the enriching line at x = 0
    Point finalPoint; // the drop from the last stage to the stripping line, drawn when all is done
    double mE = 0, bE = 0, mS = 0, bS = 0;
    double q = 0, xq = 0;
    int stages = 0; // whole stages stepped (the last one crosses xB)
};

// The exact construction of a solved exercise (its staircase is the design's own).
Construction ExactConstruction(const Exercise& exercise);

// What a click was: right, or the kind of mistake (each has its hint).
enum class Verdict {
    Right,
    OutsideDiagram,
    NotOnDiagonal,
    OtherStreamPoint,     // on the diagonal at another stream's composition
    StreamPointMisplaced, // on the diagonal, elsewhere
    QLineOffLine,
    QLineWrongWay, // on the q-line's extension away from the equilibrium curve
    QLineTooClose, // on the q-line, too near the feed point to fix its direction
    InterceptOffAxis,
    InterceptWrong,
    NotHorizontal,
    NotOnCurve,
    NotVertical,
    NotOnOperatingLine,
    SwitchedTooEarly, // on the stripping line before the step has crossed the q-line
    SwitchedTooLate,  // still on the enriching line after the feed stage
};

struct ClickCheck {
    Verdict verdict = Verdict::OutsideDiagram;
    Point snapped; // the exact point when right
    // OtherStreamPoint: which stream's point was clicked (Distillate, Bottoms or Feed).
    StepKind other = StepKind::Distillate;
};

// The tolerance of a click, in composition: a click within kPixelTolerance pixels of the exact point,
// or within kCompositionTolerance in composition, is right. pixelsPerUnit: pixels of one unit of
// composition on the screen (the smaller of the plot's width and height).
constexpr double kPixelTolerance = 8;
constexpr double kCompositionTolerance = 0.005;
double ClickTolerance(double pixelsPerUnit);

// Checks a click (composition coordinates) for step `index` of the construction.
ClickCheck CheckClick(const Construction& c, int index, Point click, double tolerance);

} // namespace zorvek::exercise
