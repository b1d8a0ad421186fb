#include "webanalysis.h"

#include "api_design.h"
#include "api_json.h"
#include "columnanalysis.h"
#include "rnchartcore.h"

namespace zorvek::web {

std::string RNChartJson(api::Session& session, std::string_view request, int width, int height) {
    const api::Reply reply = session.RunJson(request);
    const api::DesignRun* run = reply.design.get();
    std::string svg;
    if (run && run->reachedSolver && !run->column) {
        AnalysisOptions options;
        options.DecimalSymbol = run->settings.DecimalSymbol;
        svg = RNChartSvg(AnalyseColumn(run->outcome, options), run->settings.UiLanguage,
                         run->settings.DecimalSymbol, width, height);
    }
    return "{\"svg\": " + api::JsonString(svg) + "}";
}

} // namespace zorvek::web
