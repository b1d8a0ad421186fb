// A request to the library: the command line's options as values. zorvek-cli reads them from its
// arguments and the other faces from a JSON object, both through the one table of options below, so an
// option added there is known to every face.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api_analysis.h"
#include "api_class.h"
#include "api_energy.h"
#include "api_exam.h"
#include "api_fit.h"
#include "api_sizing.h"
#include "api_vle.h"
#include "design.h"
#include "json.h"

namespace zorvek::api {

// Exit statuses: solved, rejected (the reason printed), a usage or file error (one line on standard error).
constexpr int kSolved = 0;
constexpr int kRejected = 1;
constexpr int kUsage = 2;

// zorvek-cli's diagram pictures: --png FILE [--size WxH] and --svg FILE; with --batch, --svg writes the
// diagram of the run's end and --svg-curves FILE its curves.
struct CasePictures {
    std::string pngPath, svgPath, svgCurvesPath;
    int width = 1600, height = 1600; // of the PNG, in pixels
};

// A JSON input of its own (--column, --batch): the name of its file, or the value itself.
struct JsonInput {
    std::string name;                 // a file name ("-": standard input), also named in messages
    std::optional<json::Value> value; // given as a value by a face that holds it
    bool Given() const { return !name.empty() || value.has_value(); }
};

struct Request {
    CaseTexts fields;               // --alpha, --q, --zf, --xd, --xb, --r, --e: the entry fields' texts
    std::string tablePath;          // --table: the first "[[" ... "]]" block of a table or case file
    std::string casePath;           // --case: fields, model and table from a saved case
    std::string savePath;           // --save: write the case as a *.mct file
    std::string pdfPath;            // --pdf: the printed pages (zorvek-cli)
    std::string reportDir;          // --report: the worked solution and its diagram (zorvek-cli)
    bool summary = false;           // --summary: the results summary of the printed page
    CasePictures pictures;          // --png, --size, --svg (zorvek-cli)
    std::vector<std::string> given; // options named, in order ("--alpha")
    std::string lang = "ENG";
    std::string decimal = ".";
    bool json = false;
    AnalysisRequest analysis;     // --analysis, --murphree
    VleOptions vle;               // --system and its companions
    bool equilibriumOnly = false; // --equilibrium
    JsonInput column;             // --column: a general column
    ExamOptions exam;             // --exam, --exercise and their companions
    ClassOptions classes;         // --class, --grade and their companions
    JsonInput batch;              // --batch: batch distillation
    EnergyOptions energy;         // --energy and its companions
    SizingChoices sizing;         // --sizing, --sizing-option, --units
    FitOptions fit;               // --fit and its companions

    bool Given(std::string_view option) const;
};

// One option: its name, whether a value follows, whether it writes what only zorvek-cli writes (pictures,
// printed pages, reports), how it changes the request (an error text for a value it does not accept), the
// form of its value in the usage line ("T", "FILE") and its line in --help in English and Spanish.
struct Option {
    std::string_view name;
    bool takesValue;
    bool cliOnly;
    std::function<std::optional<std::string>(Request&, const std::string&)> apply;
    std::string_view help;
    std::string_view helpENG;
    std::string_view helpESP;
};

// Every option, in the order of zorvek-cli's usage line.
const std::vector<Option>& Options();
// The option called name ("--alpha"), or nullptr.
const Option* FindOption(std::string_view name);

// Reads "WxH" (two whole numbers from 50 to 10000); an error text otherwise.
std::optional<std::string> ParsePictureSize(const std::string& text, CasePictures& pictures);

// A picture named for another kind of file (--png x.jpg, --svg x.png) would hold data its name does not
// announce: the error text in the language ("ESP" or "ENG"). A name without an extension is taken as given.
std::optional<std::string> CheckPictureExtensions(const CasePictures& pictures, const std::string& lang);

// A request written as JSON: each option a key (its name without "--"), a value option's value a string
// (the text typed after it), a flag true or false; "column" and "batch" also take their input object
// itself; "files" maps file names to their texts (into files). The error names the key ("request: ...").
std::optional<std::string> RequestFromJson(const json::Value& object, Request& request,
                                           std::map<std::string, std::string, std::less<>>& files);

} // namespace zorvek::api
