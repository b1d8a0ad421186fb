// The R-N chart of the column analysis, decided once for every face: stages N (reboiler included)
// against the reflux ratio R on a logarithmic axis, the stepped curve, Gilliland's estimate where there
// is one, the true minimum and the case's own R as vertical lines and its point; titles and legend in
// the language, tick labels in the decimal symbol. The desktop's chart widget takes its ranges from here;
// the command line, the browser and Python draw the whole chart through any DiagramCanvas:
//
//   RNChartSvg(AnalyseColumn(outcome), "ESP", ",", 1600, 1000)
//
// Pure C++: no Qt, no locale.
#pragma once
#include <string>
#include <vector>

#include "columnanalysis.h"
#include "diagramcanvas.h"

namespace zorvek {

// The nearest power of 2^(1/4) at most / at least v (v > 0): the R axis moves in these steps, so that a
// drag seldom lays the chart out again.
double QuarterOctaveBelow(double v);
double QuarterOctaveAbove(double v);
// 1, 2 or 5 times a power of ten, at least v (1 for v not above 0).
double NiceStep(double v);

// The axes' ranges of an analysis: R from rLow to rTop (logarithmic), N from 0 to nTop in steps of nStep.
// They hold the curve, the true minimum and the case's R when it is not far off, with a margin.
struct RNChartRanges {
    double rLow = 1, rTop = 2;
    double nTop = 1, nStep = 0.25;
    bool empty = true; // the analysis has no curve: the axes stand at these defaults
};
RNChartRanges RNChartRangesOf(const ColumnAnalysis& analysis);

// The R axis's ticks: powers of two inside the range, or half or quarter octaves where fewer than three
// powers of two fall inside.
std::vector<double> RNChartRTicks(double rLow, double rTop);

// Where the chart's plot stands on a canvas and how values map onto it.
struct RNChartFrame {
    RectF plot; // in canvas units
    RNChartRanges ranges;
    double X(double R) const; // R on the logarithmic axis
    double Y(double N) const;
    double R(double x) const; // the R at x, X's inverse
};

// What a click at (x, y) on the chart writes into the reflux field, every face alike: the R under it to
// three significant digits in the decimal symbol; empty outside the plot or where no R stands.
std::string RNChartRefluxText(const RNChartFrame& frame, double x, double y,
                              const std::string& decimalSymbol);
// The text of an R chosen on a chart (three significant digits).
std::string ChosenRefluxText(double R, const std::string& decimalSymbol);

// The frame DrawRNChart draws the chart in on a canvas (the labels' and the legend's room measured with
// the canvas's font; leaves the canvas's font at the labels').
RNChartFrame RNChartFrameOf(DiagramCanvas& canvas, const ColumnAnalysis& analysis,
                            const std::string& language, const std::string& decimalSymbol);

// Draws the whole chart on the canvas (cleared first), texts in language "ESP" or "ENG".
void DrawRNChart(DiagramCanvas& canvas, const ColumnAnalysis& analysis, const std::string& language,
                 const std::string& decimalSymbol);

// The colours of the chart's curves and lines.
enum class RNChartColour { Stepped, Gilliland, RminTrue, CurrentR };
Colour ColourOf(RNChartColour which);

// The chart as an SVG document of width x height pixels (each clamped to 50 .. 10000), the same bytes on
// every machine; pixelFrame, when given, receives where its plot stands in those pixels (for a face that
// turns a click into R).
std::string RNChartSvg(const ColumnAnalysis& analysis, const std::string& language,
                       const std::string& decimalSymbol, int width, int height,
                       RNChartFrame* pixelFrame = nullptr);

} // namespace zorvek
