#include "webanalysis.h"

#include "api_design.h"
#include "api_json.h"
#include "columnanalysis.h"
#include "rnchartcore.h"

namespace zorvek::web {

std::string RNChartJson(api::Session& session, std::string_view request, int width, int height) {
    const api::Reply reply = session.RunJson(request);
    const api::DesignRun* run = reply.design.get();
    if (!run || !run->reachedSolver || run->column) return "{\"svg\": \"\"}";
    AnalysisOptions options;
    options.DecimalSymbol = run->settings.DecimalSymbol;
    RNChartFrame f;
    const std::string svg = RNChartSvg(AnalyseColumn(run->outcome, options), run->settings.UiLanguage,
                                       run->settings.DecimalSymbol, width, height, &f);
    return "{\"svg\": " + api::JsonString(svg) + ", \"plot\": [" + api::JsonNumber(f.plot.x()) + ", " +
           api::JsonNumber(f.plot.y()) + ", " + api::JsonNumber(f.plot.width()) + ", " +
           api::JsonNumber(f.plot.height()) + "], \"r\": [" + api::JsonNumber(f.ranges.rLow) + ", " +
           api::JsonNumber(f.ranges.rTop) + "]}";
}

} // namespace zorvek::web
