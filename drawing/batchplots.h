// The two plots of a batch distillation run through DiagramCanvas, on the screen, on pictures and on the
// page: the McCabe-Thiele diagram of one moment and the curves of the run; and both as SVG documents.
//
// The diagram: the equilibrium curve, the operating line and the staircase from the distillate down to the
// still, the charge on the diagonal and, on pictures and pages, a caption with the moment's numbers. The
// curves: xW, xD, xD,avg and R against the fraction distilled or the time, the moment marked.
//
//   BatchPlot plot = BatchPlotOf(result, plan, model, "Benzene", "ESP", ",");
//   plot.moment = 40;
//   std::string svg = BatchDiagramSvg(plot, 700, 700);
#pragma once
#include <cstddef>
#include <string>

#include "batch.h"
#include "diagramcanvas.h"
#include "equilibrium.h"

namespace zorvek {

struct BatchPlot {
    const batch::BatchResult* result = nullptr; // nothing to show but the background while null or refused
    EquilibriumModel model;                     // the curve (and the staircase's equilibrium)
    bool modelUsable = false;
    int stages = 1;         // N of the staircase
    double x0 = 0;          // the charge, marked on the diagonal
    std::size_t moment = 0; // the chosen point of result->curve
    bool timeAxis = false;  // the curves against time (when the run has times)
    std::string language = "ENG";
    std::string decimal = ".";
    std::string axisTitleX, axisTitleY; // of the diagram
    bool blackAndWhite = false;         // pages only: every colour black
    bool caption = false;               // the moment's numbers written in the diagram (pictures and pages)

    bool Solved() const { return result && result->ok && !result->curve.empty(); }
    const batch::BatchPoint* Moment() const {
        return Solved() && moment < result->curve.size() ? &result->curve[moment] : nullptr;
    }
    // Whether the curves can be drawn against time (the run was given a boil-up rate).
    bool HasTimes() const { return Solved() && result->curve.back().time.has_value(); }
};

// The plot of a run as its pictures show it: the moment at the run's end, the curves against the
// fraction distilled, the axis titles naming component A ("" for the generic most volatile component)
// and the caption on. The result and the model's tables must outlive the plot.
BatchPlot BatchPlotOf(const batch::BatchResult& result, const batch::BatchInput& plan,
                      const EquilibriumModel& model, const std::string& nameA, const std::string& language,
                      const std::string& decimal);

// The diagram over the whole canvas (its plot box as the main diagram's).
void DrawBatchDiagram(DiagramCanvas& canvas, const BatchPlot& plot);
// The curves inside area of the canvas (the whole of a picture; part of a page).
void DrawBatchCurves(DiagramCanvas& canvas, const BatchPlot& plot, const RectF& area);

// Either plot as a whole SVG document of width x height pixels (each side clamped to 100 .. 10000), drawn
// as a picture 700 pixels wide scaled up, as the window's picture export draws it; the same bytes on every
// machine.
std::string BatchDiagramSvg(const BatchPlot& plot, int width, int height);
std::string BatchCurvesSvg(const BatchPlot& plot, int width, int height);

} // namespace zorvek
