// The session's data, and the one place that sends a request to its computation, in the order
// zorvek-cli has always checked its options.
#include <algorithm>

#include "api.h"
#include "api_batch.h"
#include "api_class.h"
#include "api_column.h"
#include "api_design.h"
#include "api_equilibrium.h"
#include "api_exam.h"
#include "api_fit.h"
#include "api_json.h"

namespace zorvek::api {

namespace {

Reply UsageError(std::string line) {
    Reply reply;
    reply.err = std::move(line) + "\n";
    return reply;
}

// The first option given that is not among those allowed beside a computation, or nullptr.
const std::string* OptionNotAllowed(const Request& request, std::initializer_list<std::string_view> allowed) {
    for (const std::string& option : request.given)
        if (std::find(allowed.begin(), allowed.end(), option) == allowed.end()) return &option;
    return nullptr;
}

} // namespace

Session::Session(std::string dataFolder) : folder_(std::move(dataFolder)) {}

const thermo::DataReadResult& Session::Library() {
    if (!library_)
        library_ = std::make_unique<thermo::DataReadResult>(
            thermo::ReadThermoDataFile(folder_ + "/zorvek_thermo.txt"));
    return *library_;
}

const thermo::HeatReadResult& Session::Heat() {
    if (!heat_)
        heat_ =
            std::make_unique<thermo::HeatReadResult>(thermo::ReadHeatDataFile(folder_ + "/zorvek_heat.txt"));
    return *heat_;
}

const sizing::PropertyReadResult& Session::Properties() {
    if (!properties_)
        properties_ = std::make_unique<sizing::PropertyReadResult>(
            sizing::ReadPropertyDataFile(folder_ + "/zorvek_properties.txt"));
    return *properties_;
}

Reply Session::Run(const Request& given, Files& files) {
    if (!given.fit.path.empty()) { // measured points fitted (api_fit.cpp)
        for (const std::string& option : given.given)
            if (!GoesWithFit(option))
                return UsageError("zorvek-cli: " + option + " cannot be combined with --fit");
        return RunFit(given, *this, files);
    }
    if (given.batch.Given()) {
        if (OptionNotAllowed(given,
                             {"--batch", "--json", "--lang", "--decimal", "--svg", "--svg-curves", "--size"}))
            return UsageError(
                "zorvek-cli: --batch takes only --json, --lang, --decimal, --svg, --svg-curves and "
                "--size beside it");
        if (auto error = CheckPictureExtensions(given.pictures, given.lang)) return UsageError(*error);
        return RunBatch(given, *this, files);
    }
    if (given.Given("--svg-curves")) return UsageError("zorvek-cli: --svg-curves goes only with --batch");
    if (auto error = CheckPictureExtensions(given.pictures, given.lang)) return UsageError(*error);
    Request request = given;
    WriteDecimalSymbol(request.fields, request.decimal.front());
    if (request.column.Given()) {
        if (const std::string* option =
                OptionNotAllowed(request, {"--column", "--json", "--lang", "--decimal", "--png", "--svg",
                                           "--size", "--save", "--sizing", "--sizing-option", "--units"}))
            return UsageError(
                "zorvek-cli: --column takes only --json, --lang, --decimal, --png, --svg, --size, "
                "--save, --sizing, --sizing-option and --units (" +
                *option + ")");
        return RunColumn(request, *this, files);
    }
    if (request.classes.Requested()) {
        if (const std::string* option =
                OptionNotAllowed(request, {"--class", "--grade", "--mapping", "--key", "--out", "--choices",
                                           "--moodle", "--gift", "--qti", "--seed", "--level", "--plates",
                                           "--pdf", "--solutions", "--lang", "--decimal", "--json"}))
            return UsageError("zorvek-cli: " + *option + " cannot be combined with --class or --grade");
        return RunClass(request, *this, files);
    }
    if (request.classes.AnyGiven())
        return UsageError(
            "zorvek-cli: --mapping, --key, --out, --choices, --moodle, --gift and --qti need --class "
            "or --grade");
    if (request.exam.Requested()) {
        if (const std::string* option =
                OptionNotAllowed(request, {"--exam", "--exercise", "--seed", "--level", "--pdf",
                                           "--solutions", "--plates", "--lang", "--decimal", "--json"}))
            return UsageError("zorvek-cli: " + *option + " cannot be combined with --exam or --exercise");
        return RunExam(request, *this);
    }
    if (request.exam.seed || request.exam.level != 1 || !request.exam.solutionsPath.empty() ||
        request.exam.platesGiven)
        return UsageError("zorvek-cli: --seed, --level, --plates and --solutions need --exam");
    if (request.vle.anyGiven && !request.vle.Requested())
        return UsageError(
            "zorvek-cli: --pressure, --model, --points, --vle-out, --txy and --equilibrium need "
            "--system");
    if (request.equilibriumOnly) {
        if (auto error = CheckEquilibriumOptions(request.given)) return UsageError("zorvek-cli: " + *error);
        return RunEquilibriumOnly(request, *this, files);
    }
    return RunDesign(request, *this, files);
}

Reply Session::RunJson(std::string_view requestText) {
    MemoryFiles memory;
    Reply reply = RunJson(requestText, memory);
    reply.files = std::move(memory.written);
    return reply;
}

Reply Session::RunJson(std::string_view requestText, Files& below) {
    const json::ParseResult parsed = json::Parse(requestText);
    if (!parsed.ok) return UsageError("request: " + parsed.error);
    Request request;
    LayeredFiles files(below);
    if (auto error = RequestFromJson(parsed.value, request, files.inputs)) return UsageError(*error);
    return Run(request, files);
}

std::string ReplyJson(const Reply& reply) {
    std::string out = "{\"status\": " + std::to_string(reply.status) + ", \"out\": " + JsonString(reply.out) +
                      ", \"err\": " + JsonString(reply.err) + ", \"files\": {";
    for (size_t i = 0; i < reply.files.size(); ++i)
        out += (i ? ", " : "") + JsonString(reply.files[i].first) + ": " + JsonString(reply.files[i].second);
    return out + "}}";
}

} // namespace zorvek::api
