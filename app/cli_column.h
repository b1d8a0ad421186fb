// zorvek-cli --column FILE.json: the general column (feeds, draws, condenser and reboiler kinds, design or
// rating) read from a JSON file or standard input ("-"), solved, and printed as readable lines or one
// JSON object; --png and --svg draw its diagram. Exit status 0 solved, 1 refused (the reason in the
// language chosen), 2 a file, JSON or usage error (one line on standard error).
#pragma once
#include <optional>
#include <ostream>
#include <string>

#include "column.h"
#include "zorvek_cli_pictures.h"

namespace zorvek {

struct ColumnCliRequest {
    std::string path; // FILE.json or "-"
    bool json = false;
    std::string lang = "ENG";
    std::string decimal = ".";
    CasePictures pictures;
    std::string savePath; // --save: the case the window would save for this column
};

int RunColumnCli(const ColumnCliRequest& request, std::ostream& out, std::ostream& err);

// The diagram of a column as --png and --svg write it (as far as it reached); the error text of the first
// that fails.
std::optional<std::string> WriteColumnPictures(const CasePictures& pictures, const std::string& lang,
                                               const std::string& decimal, const ColumnOutcome& outcome,
                                               const std::string& nameA);

// The solved (or refused) column as the one JSON object --column prints.
std::string ColumnJsonText(const ColumnOutcome& outcome, const std::string& uiLanguage);

} // namespace zorvek
