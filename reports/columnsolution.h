// The worked solution, the printed summary and the stage table of a general column (several feeds, side
// draws, condenser and reboiler kinds, open steam, rating), in either language and decimal symbol: the
// statement lists every feed and draw, the solution derives every section's operating line from the
// balance of everything above it, and the stage table marks the feed and draw stages.
#pragma once
#include <string>

#include "column.h"

namespace zorvek {

struct ReportFields;
struct WorkedSolution;

// What the reports take of a general column: the column as posed and as solved.
struct ColumnReportData {
    ColumnInput plan;
    ColumnOutcome outcome;
};

// The four parts of the worked solution ("ESP" or "ENG"); f.column must hold a solved column.
WorkedSolution ComposeColumnSolution(const ReportFields& f, const std::string& imageName,
                                     const std::string& uiLanguage);

// The results summary of the first printed page, lines separated by CR LF.
std::string ColumnSummaryText(const ReportFields& f);

// The stage table of the second printed page (CR LF lines): every stage's x and y, its feed ("F1") and
// draw ("S1") marks, and what the marks mean.
std::string ColumnStageListingText(const ColumnOutcome& outcome, const std::string& uiLanguage,
                                   const std::string& decimalSymbol);

// What section k (from 0) takes from the balance of everything above it: the net flow D + draws - feeds
// and the net flow of A D xD + draws' - feeds', so that V y = L x + netA (intercept netA / V).
struct SectionBalance {
    double net = 0, netA = 0;
};
SectionBalance BalanceAbove(const ColumnReportData& column, int k);

} // namespace zorvek
