// The column analysis of a design case: the options --analysis and --murphree E, the "analysis" and
// "murphree" members they add to the JSON object, and the analysis lines of the plain output.
#pragma once
#include <optional>
#include <string>

#include "design.h"

namespace zorvek::api {

struct AnalysisRequest {
    bool analysis = false;           // --analysis
    std::optional<double> murphreeE; // --murphree E
    // --overlay: what the diagram's pictures show over the design (the drawing core draws them)
    bool overlayMinimumReflux = false, overlayTotalReflux = false, overlayMurphree = false;
};

// --overlay: names separated by commas, each minimum-reflux, total-reflux or murphree (blanks around them
// and empty items are passed over: an empty list chooses none); an error text for any other name.
std::optional<std::string> SetOverlays(AnalysisRequest& request, const std::string& list);

// --murphree: the efficiency as typed (either decimal symbol); an error text unless 0 < E <= 1.
std::optional<std::string> SetMurphreeEfficiency(AnalysisRequest& request, const std::string& text);

// The members to add to the JSON object (", \"analysis\": {...}", ", \"murphree\": {...}"), or "".
std::string AnalysisJsonMembers(const DesignOutcome& outcome, const AnalysisRequest& request,
                                const std::string& decimalSymbol);

// The analysis in the interface language for a person, one item a line, or "".
std::string AnalysisLines(const DesignOutcome& outcome, const AnalysisRequest& request,
                          const std::string& uiLanguage, const std::string& decimalSymbol);

} // namespace zorvek::api
