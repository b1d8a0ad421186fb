// The page's batch run: the library's reply, then the two pictures zorvek-cli --batch draws of it.
#include "webbatch.h"

#include "api_json.h"
#include "batchplots.h"
#include "batchplottexts.h"
#include "json.h"

namespace zorvek::web {

namespace {

// A request's language and decimal symbol, which the pictures are drawn in.
std::pair<std::string, std::string> LanguageOf(std::string_view request) {
    const json::ParseResult parsed = json::Parse(request);
    std::string lang = "ENG", dec = ".";
    if (parsed.ok && parsed.value.IsObject()) {
        if (const json::Value* v = parsed.value.Find("lang"); v && v->IsString()) lang = v->AsString();
        if (const json::Value* v = parsed.value.Find("decimal"); v && v->IsString()) dec = v->AsString();
    }
    return {lang, dec};
}

} // namespace

std::string BatchPageJson(api::Session& session, std::string_view request, const BatchPageOptions& options) {
    const api::Reply reply = session.RunJson(request);
    std::string out = api::ReplyJson(reply);
    out.pop_back(); // the closing brace: one more member follows
    const api::BatchRun* run = reply.batch.get();
    if (!run || !run->result.ok || run->result.curve.empty()) return out + ", \"pictures\": null}";
    const auto [lang, dec] = LanguageOf(request);
    BatchPlot plot = BatchPlotOf(run->result, run->plan, run->model, run->nameA, lang, dec);
    const std::size_t points = run->result.curve.size();
    if (options.moment >= 0 && static_cast<std::size_t>(options.moment) < points)
        plot.moment = static_cast<std::size_t>(options.moment);
    plot.timeAxis = options.timeAxis && plot.HasTimes();
    out += ", \"pictures\": {\"diagram\": " +
           api::JsonString(BatchDiagramSvg(plot, options.width, options.height));
    out +=
        ", \"curves\": " + api::JsonString(BatchCurvesSvg(plot, options.curvesWidth, options.curvesHeight));
    out += ", \"points\": " + std::to_string(points) + ", \"moment\": " + std::to_string(plot.moment);
    out += std::string(", \"times\": ") + (plot.HasTimes() ? "true" : "false");
    out += ", \"momentLine\": " + api::JsonString(batch::MomentLine(*plot.Moment(), lang, dec));
    return out + "}}";
}

} // namespace zorvek::web
