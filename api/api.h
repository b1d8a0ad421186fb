// The one call every face of ZORVEK makes (zorvek-cli, the browser, Python): a request in the form of the
// command line's options gives back exactly what zorvek-cli prints -- the JSON object, or the lines for a
// person -- the lines it writes on standard error and its exit status. Pure C++20, no Qt.
//
// A request written as JSON (RunJson; README.md beside this header has the whole form): each option of
// zorvek-cli is a key, its name without "--"; a value option takes the text typed after it as a string, a
// flag takes true. The entry fields are their texts exactly as typed, so "2,5" with the decimal comma:
//   {"alpha": "2.5", "q": "1", "zf": "0.5", "xd": "0.95", "xb": "0.05", "r": "1.8", "e": "1",
//    "lang": "ENG", "decimal": ".", "json": true, "analysis": true, "murphree": "0.7"}
// Which computation runs follows from the keys as on the command line: "column" (a general column) and
// "batch" (batch distillation), each the JSON object its input file holds; "exercise" and "exam" (the
// teaching mode); "equilibrium" (the equilibrium of "system" alone); otherwise the design case. Files a
// request names ("case", "table", a "column" or "batch" given by name) are read from "files": {"name":
// "text"}; those it writes ("save", "vle-out") come back in Reply::files. Pictures, printed pages and
// reports (png, svg, svg-curves, size, pdf, report, solutions) are zorvek-cli's alone.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api_files.h"
#include "api_request.h"
#include "batch.h"
#include "column.h"
#include "exam.h"
#include "heatdata.h"
#include "propertydata.h"
#include "thermodata.h"

namespace zorvek::api {

struct DesignRun;

// A general column solved by --column: what zorvek-cli draws of it.
struct ColumnRun {
    ColumnOutcome outcome;
    std::string nameA;                  // component A of an equilibrium from components ("" otherwise)
    std::unique_ptr<DenseTables> dense; // a table's or components' dense tables, which outcome.model reads
};

// A batch run of --batch that reached the calculation (solved or refused): what its pictures draw.
struct BatchRun {
    batch::BatchInput plan;
    batch::BatchResult result;
    EquilibriumModel model;             // reads dense in the table model
    std::unique_ptr<DenseTables> dense; // a table's or components' dense tables
    std::string nameA;                  // component A of an equilibrium from components ("" otherwise)
};

// What one call gives back.
struct Reply {
    int status = kUsage; // kSolved, kRejected or kUsage
    std::string out;     // standard output: the JSON object or the lines for a person
    std::string err;     // standard error: the one line of a usage or file error, or notes beside a result
    // What a face that draws needs beyond the texts (zorvek-cli's pictures, printed pages and reports):
    std::shared_ptr<DesignRun> design;                      // the design case, solved or rejected
    std::shared_ptr<const ColumnRun> column;                // --column
    std::shared_ptr<const BatchRun> batch;                  // --batch
    std::shared_ptr<const exercise::Exam> exam;             // --exam, --exercise
    std::vector<std::pair<std::string, std::string>> files; // RunJson: the files written, name and text
};

// The component library, its heat data and its physical properties, read from a folder when a request
// first needs them and kept; one session serves any number of requests.
class Session {
  public:
    // dataFolder holds zorvek_thermo.txt, zorvek_heat.txt and zorvek_properties.txt.
    explicit Session(std::string dataFolder);
    const thermo::DataReadResult& Library();
    const thermo::HeatReadResult& Heat();
    const sizing::PropertyReadResult& Properties();

    // Runs a request; files named in it are read and written through files.
    Reply Run(const Request& request, Files& files);
    // Runs a request written as JSON (its text); a text that is not a JSON object, an unknown key or a
    // value of the wrong kind is a usage error naming it. Its "files" are the only files there are, and
    // those it writes come back in Reply::files.
    Reply RunJson(std::string_view requestText);
    // The same with its "files" in front of files, which the request's other names are read from and
    // written to (Python's disk).
    Reply RunJson(std::string_view requestText, Files& files);

  private:
    std::string folder_;
    std::unique_ptr<thermo::DataReadResult> library_;
    std::unique_ptr<thermo::HeatReadResult> heat_;
    std::unique_ptr<sizing::PropertyReadResult> properties_;
};

// A reply as one JSON object, for faces that cross into another language:
//   {"status": 0, "out": "...", "err": "...", "files": {"name": "text", ...}}
std::string ReplyJson(const Reply& reply);

} // namespace zorvek::api
