// The diagram as a picture for other programs, decided once for every face: the scale a picture of a
// given size is drawn at, the options an exported picture takes, what it draws (the diagram as far as the
// outcome reached, then what is drawn over it), and the two plain calls the command line, the browser and
// Python make:
//
//   DesignDiagramSvg(&outcome, CaseDiagramOptions("ENG", ".", "Benzene"), 1600, 1600)
//   ColumnDiagramSvg(columnOutcome, CaseDiagramOptions("ESP", ",", ""), 700, 700)
//
// Each returns a whole SVG 1.1 document (text as text, measured with the Liberation table), the same
// bytes on every machine. Pure C++: no Qt, no locale, no fonts installed.
#pragma once
#include <optional>
#include <string>

#include "column.h"
#include "columnanalysis.h"
#include "design.h"
#include "mccabediagram.h"
#include "overlays.h"

namespace zorvek {

// The default size of an exported picture, in pixels.
constexpr int kExportPixels = 1600;

// The scale at which a picture of width x height pixels is drawn: the diagram keeps the proportions of
// text to plot of the 700 x 700 report picture, never coarser than the screen's device pixel ratio.
double PictureScale(double width, double height, double devicePixelRatio = 1);

// The options of a case's picture: legend and titles in the language ("ESP" or "ENG"), ticks with the
// decimal symbol, axis titles naming component A ("" for the generic most volatile component).
DiagramOptions CaseDiagramOptions(const std::string& language, const std::string& decimalSymbol,
                                  const std::string& nameA);

// Exported pictures show discs at the points, as the report image does (no markers), in colour.
DiagramOptions PictureOptions(const DiagramOptions& options);
// A picture file also keeps one scale on both axes whatever its proportions.
DiagramOptions FileOptions(const DiagramOptions& options);

// Draws the diagram as far as the outcome reached, then the options' overlays; a null outcome is a
// cleared (blank) picture.
void DrawPicture(DiagramCanvas& canvas, const DesignOutcome* outcome, const DiagramOptions& options);

// Adds the chosen analysis overlays to a picture's options: their legend entries and their drawing. The
// outcome and the analysis must outlive the options.
void AddAnalysisOverlays(DiagramOptions& options, const DesignOutcome& outcome,
                         const ColumnAnalysis& analysis, const OverlayChoice& choice);

// The analysis a picture's chosen overlays need, and the choice as drawn: the Murphree overlay steps with
// the efficiency given, else with the case's own E; where neither differs from the design's stepping (no
// efficiency given and E = 1) it is the legend's hint to give one, as in the desktop's View menu.
struct PictureOverlays {
    ColumnAnalysis analysis;
    OverlayChoice choice;
};
PictureOverlays AnalyseForOverlays(const DesignOutcome& outcome, const OverlayChoice& asked,
                                   std::optional<double> murphreeE, const std::string& decimalSymbol);

// The diagram of a simple column's outcome (with the options' overlays) as an SVG document of width x
// height pixels, drawn at PictureScale as the PNG export is.
std::string DesignDiagramSvg(const DesignOutcome* outcome, const DiagramOptions& options, int width,
                             int height);
// The diagram of a general column's outcome, as far as it reached.
std::string ColumnDiagramSvg(const ColumnOutcome& outcome, const DiagramOptions& options, int width,
                             int height);

} // namespace zorvek
