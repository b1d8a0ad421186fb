// The page's design case: the library's reply, then the picture and the report a face draws of it, as
// zorvek-cli draws them.
#include "webdesign.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "api_design.h"
#include "api_json.h"
#include "diagrampicture.h"
#include "json.h"
#include "markuphtml.h"
#include "reportfields.h"
#include "workedsolution.h"

namespace zorvek::web {

namespace {

using api::JsonNumber;
using api::JsonString;

// A picture's size and the plot box it is drawn with (in pixels: the drawing's units times its scale).
struct Frame {
    int width = 700, height = 700;
    double scale = 1;
    PlotBox box; // in drawing units
};

Frame FrameOf(const DesignPageOptions& page) {
    Frame f;
    f.width = std::clamp(page.width, 50, 10000);
    f.height = std::clamp(page.height, 50, 10000);
    f.scale = PictureScale(f.width, f.height);
    f.box = PicturePlotBox(f.width / f.scale, f.height / f.scale, ViewWindow{}, true);
    return f;
}

// Where the screen diagram puts its markers: the stream points on the diagonal, and the q-point once
// the operating lines are drawn.
std::array<std::optional<PointF>, 4> MarkersOf(const DesignOutcome& o, const PlotBox& box) {
    std::array<std::optional<PointF>, 4> at;
    const std::pair<double, int> streams[] = {{o.inputs.xB, 0}, {o.inputs.xD, 2}, {o.inputs.zF, 3}};
    for (const auto& [v, k] : streams)
        if (v >= 0 && v <= 1) at[static_cast<std::size_t>(k)] = box.Map(v, v);
    if (LinesDrawn(o)) at[1] = box.Map(o.xq, o.yq);
    return at;
}

std::string PictureJson(const std::string& svg, const Frame& f, const std::string& markers) {
    const double s = f.scale;
    return "{\"svg\": " + JsonString(svg) + ", \"width\": " + std::to_string(f.width) +
           ", \"height\": " + std::to_string(f.height) + ", \"box\": [" + JsonNumber(f.box.e * s) + ", " +
           JsonNumber(f.box.h * s) + ", " + JsonNumber(f.box.f * s) + ", " + JsonNumber(f.box.K * s) +
           "], \"markers\": [" + markers + "]}";
}

// The analysis overlays a request chooses ("overlay", with "murphree"), read as zorvek-cli reads them.
api::AnalysisRequest OverlaysOf(std::string_view request) {
    api::Request read;
    std::map<std::string, std::string, std::less<>> files;
    const json::ParseResult parsed = json::Parse(request);
    if (!parsed.ok || api::RequestFromJson(parsed.value, read, files)) return {};
    return read.analysis;
}

std::string DesignPicture(const api::DesignRun& run, const DesignPageOptions& page,
                          std::string_view request) {
    const Frame f = FrameOf(page);
    DiagramOptions options =
        CaseDiagramOptions(run.settings.UiLanguage, run.settings.DecimalSymbol, run.state.nameA);
    if (run.column) // a case file holding a general column
        return PictureJson(ColumnDiagramSvg(run.column->column->outcome, options, f.width, f.height), f,
                           "null, null, null, null");
    std::string markers;
    for (const std::optional<PointF>& at : MarkersOf(run.outcome, f.box)) {
        if (!markers.empty()) markers += ", ";
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of "[" + a temporary string.
        if (!at) {
            markers += "null";
            continue;
        }
        markers += '[';
        markers += JsonNumber(at->x() * f.scale);
        markers += ", ";
        markers += JsonNumber(at->y() * f.scale);
        markers += ']';
    }
    // The overlays' analysis lives as long as the options that draw it.
    const api::AnalysisRequest asked = OverlaysOf(request);
    const PictureOverlays overlays = AnalyseForOverlays(
        run.outcome,
        OverlayChoice{asked.overlayMinimumReflux, asked.overlayTotalReflux, asked.overlayMurphree},
        asked.murphreeE, run.settings.DecimalSymbol);
    if (overlays.choice.Any()) AddAnalysisOverlays(options, run.outcome, overlays.analysis, overlays.choice);
    return PictureJson(DesignDiagramSvg(&run.outcome, options, f.width, f.height), f, markers);
}

std::string SolutionHtml(const api::DesignRun& run) {
    const api::CaseState& state = run.state;
    ReportFields shown = ReportFieldsFromOutcome(state.fields, state.nameA, state.nameB, run.outcome,
                                                 run.settings, state.storage.LastPointIndex);
    shown.energy = run.reportEnergy;
    if (run.sizing.Sized()) shown.sizing = run.sizing.sizing;
    const WorkedSolution parts = ComposeWorkedSolution(shown, kSolutionPicture);
    markview::HtmlOptions options;
    options.language = run.settings.UiLanguage;
    options.wholeDocument = false;
    const markview::HtmlResult html =
        markview::MarkupToHtml(ReportDocument(run.settings.DecimalSymbol, parts), options);
    return html.ok ? html.html : "";
}

} // namespace

std::string DesignPageJson(api::Session& session, std::string_view request,
                           const DesignPageOptions& options) {
    const api::Reply reply = session.RunJson(request);
    std::string out = api::ReplyJson(reply);
    out.pop_back(); // the closing brace: two more members follow
    const api::DesignRun* run = reply.design.get();
    std::string picture = "null";
    if (run && run->reachedSolver) {
        picture = DesignPicture(*run, options, request);
    } else if (reply.column) {
        const auto [lang, dec] = RequestLanguage(request);
        const Frame f = FrameOf(options);
        picture = PictureJson(ColumnDiagramSvg(reply.column->outcome,
                                               CaseDiagramOptions(lang, dec, reply.column->nameA), f.width,
                                               f.height),
                              f, "null, null, null, null");
    }
    out += ", \"picture\": " + picture;
    const bool solved = run && run->reachedSolver && reply.status == api::kSolved && !run->column &&
                        run->outcome.reached == Reached::Complete;
    out += ", \"solution\": " + JsonString(solved && options.solution ? SolutionHtml(*run) : "");
    return out + "}";
}

std::pair<std::string, std::string> RequestLanguage(std::string_view request) {
    const json::ParseResult parsed = json::Parse(request);
    std::string lang = "ENG", dec = ".";
    if (parsed.ok && parsed.value.IsObject()) {
        if (const json::Value* v = parsed.value.Find("lang"); v && v->IsString()) lang = v->AsString();
        if (const json::Value* v = parsed.value.Find("decimal"); v && v->IsString()) dec = v->AsString();
    }
    return {lang, dec};
}

} // namespace zorvek::web
