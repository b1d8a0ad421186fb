#include "diagrampicture.h"

#include <algorithm>

#include "columndiagram.h"
#include "svgcanvas.h"

namespace zorvek {

double PictureScale(double width, double height, double devicePixelRatio) {
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
    return std::max(ratio, std::min(width, height) / 700.0);
}

DiagramOptions CaseDiagramOptions(const std::string& language, const std::string& decimalSymbol,
                                  const std::string& nameA) {
    DiagramOptions options;
    options.UiLanguage = language;
    options.DecimalSymbol = decimalSymbol;
    AxisTitlesFor(nameA, language, options.AxisTitleX, options.AxisTitleY);
    return options;
}

DiagramOptions PictureOptions(const DiagramOptions& options) {
    DiagramOptions picture = options;
    picture.placeMarker = nullptr;
    picture.BlackAndWhite = false;
    return picture;
}

DiagramOptions FileOptions(const DiagramOptions& options) {
    DiagramOptions file = PictureOptions(options);
    file.oneScale = true;
    return file;
}

void DrawPicture(DiagramCanvas& canvas, const DesignOutcome* outcome, const DiagramOptions& options) {
    if (!outcome) {
        canvas.Clear();
        return;
    }
    DrawDiagram(canvas, *outcome, options);
    if (options.overlays) options.overlays(canvas, options);
}

void AddAnalysisOverlays(DiagramOptions& options, const DesignOutcome& outcome,
                         const ColumnAnalysis& analysis, const OverlayChoice& choice) {
    const std::vector<LegendEntry> entries = OverlayLegend(outcome, analysis, choice, options);
    options.extraLegend.insert(options.extraLegend.end(), entries.begin(), entries.end());
    auto before = options.overlays;
    options.overlays = [before, &outcome, &analysis, choice](DiagramCanvas& canvas, const DiagramOptions& o) {
        if (before) before(canvas, o);
        DrawAnalysisOverlays(canvas, outcome, analysis, choice, o);
    };
}

PictureOverlays AnalyseForOverlays(const DesignOutcome& outcome, const OverlayChoice& asked,
                                   std::optional<double> murphreeE, const std::string& decimalSymbol) {
    PictureOverlays p;
    p.choice = asked;
    if (!asked.Any()) return p;
    const double E = outcome.inputs.E;
    if (asked.murphree && !murphreeE && !(E > 0 && E < 1)) {
        p.choice.murphree = false;
        p.choice.murphreeWithoutValue = true;
    }
    AnalysisOptions options;
    options.rnCurve = false;
    options.drawing = true;
    options.DecimalSymbol = decimalSymbol;
    if (p.choice.murphree) options.murphreeE = murphreeE ? *murphreeE : E;
    p.analysis = AnalyseColumn(outcome, options);
    return p;
}

namespace {

std::string Svg(const DesignOutcome* outcome, const DiagramOptions& options, int width, int height) {
    const double w = std::max(1, width), h = std::max(1, height);
    const double scale = PictureScale(w, h);
    SvgCanvas canvas(w / scale, h / scale, w, h);
    DrawPicture(canvas, outcome, FileOptions(options));
    return canvas.Document();
}

} // namespace

std::string DesignDiagramSvg(const DesignOutcome* outcome, const DiagramOptions& options, int width,
                             int height) {
    return Svg(outcome, options, width, height);
}

std::string ColumnDiagramSvg(const ColumnOutcome& outcome, const DiagramOptions& options, int width,
                             int height) {
    // The column is drawn over the background of the diagram.
    DiagramOptions column = options;
    column.overlays = [&outcome](DiagramCanvas& canvas, const DiagramOptions& o) {
        DrawColumnContent(canvas, outcome, o);
    };
    column.extraLegend.clear();
    DesignOutcome background;
    background.reached = Reached::Background;
    return Svg(&background, column, width, height);
}

} // namespace zorvek
