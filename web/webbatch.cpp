// The page's batch run: the library's reply, then the two pictures zorvek-cli --batch draws of it.
#include "webbatch.h"

#include "api_json.h"
#include "batchplots.h"
#include "batchplottexts.h"
#include "json.h"
#include "webdesign.h"

namespace zorvek::web {

std::string BatchPageJson(api::Session& session, std::string_view request, const BatchPageOptions& options) {
    const api::Reply reply = session.RunJson(request);
    std::string out = api::ReplyJson(reply);
    out.pop_back(); // the closing brace: one more member follows
    const api::BatchRun* run = reply.batch.get();
    if (!run || !run->result.ok || run->result.curve.empty()) return out + ", \"pictures\": null}";
    const auto [lang, dec] = RequestLanguage(request);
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
