// zorvek-cli --column FILE.json: the general column (feeds, draws, condenser and reboiler kinds, design or
// rating) read from a JSON file or standard input ("-"), solved, and printed as readable lines or one
// JSON object; --png and --svg draw its diagram. Exit status 0 solved, 1 refused (the reason in the
// language chosen), 2 a file, JSON or usage error (one line on standard error).
#pragma once
#include <ostream>
#include <string>

#include "zorvek_cli_pictures.h"

namespace zorvek {

struct ColumnCliRequest {
    std::string path; // FILE.json or "-"
    bool json = false;
    std::string lang = "ENG";
    std::string decimal = ".";
    CasePictures pictures;
};

int RunColumnCli(const ColumnCliRequest& request, std::ostream& out, std::ostream& err);

} // namespace zorvek
