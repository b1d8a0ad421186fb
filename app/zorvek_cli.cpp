// zorvek-cli: the design engine from the command line, without a display. Solves one case given as the
// texts of the entry fields (optionally in the table model, from the table block of a file) and prints
// the results for a person or as one JSON object. Exit status: 0 solved, 1 rejected, 2 usage or file
// error (one line on stderr). The computing and the texts are the library's (api/), the same call the
// browser and Python make; this program reads its arguments, reads and writes files and draws with Qt.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "api.h"
#include "api_design.h"
#include "cli_help.h"
#include "zorvek_cli_pictures.h"
#ifdef ZORVEK_CLI_PDF
#include "casepages.h"
#include "casepdf.h"
#include "casereport.h"
#include "examsheets.h"
#endif

using namespace zorvek;

namespace {

std::vector<OptionHelp> OptionHelps() {
    std::vector<OptionHelp> helps;
    for (const api::Option& o : api::Options())
        helps.push_back({o.name, o.takesValue ? o.help : std::string_view(), o.helpENG, o.helpESP});
    return helps;
}

std::string UsageLine() {
    return CliUsageLine(OptionHelps());
}

// Parses argv into the request; an error text on failure.
std::optional<std::string> ParseArguments(int argc, char** argv, api::Request& request) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const api::Option* option = api::FindOption(arg);
        if (option == nullptr) return "unknown option " + arg;
        std::string value;
        if (option->takesValue) {
            if (i + 1 >= argc) return arg + " needs a value";
            value = argv[++i];
        }
        if (auto error = option->apply(request, value)) return error;
        request.given.push_back(arg);
        // --grade takes every record named after it, as a shell's pattern gives them.
        if (arg == "--grade")
            while (i + 1 < argc && std::string_view(argv[i + 1]).rfind("--", 0) != 0)
                if (auto error = option->apply(request, argv[++i])) return error;
    }
    return std::nullopt;
}

// The folder of this executable, from /proc/self/exe ("." when it cannot be read).
std::string ExecutableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return ".";
    return exe.parent_path().string();
}

// --png, --svg, --pdf and --report of a design case: pictures as far as the case got, pages and the
// report of a solved one. The error text of the first that cannot be written.
std::optional<std::string> WriteDesignDrawings(const api::Request& request, const api::DesignRun& run,
                                               bool solved) {
    if (!run.reachedSolver) return std::nullopt;
    const api::CaseState& state = run.state;
    if (run.column) { // a general column's case
        if (auto error = WriteColumnPictures(request.pictures, request.lang, request.decimal,
                                             run.column->column->outcome, state.nameA))
            return error;
        if (!solved) return std::nullopt; // a refused column writes no pages or report
#ifdef ZORVEK_CLI_PDF
        ReportFields shown = *run.column; // with the sizing's page and section when it could be sized
        if (run.sizing.Sized()) shown.sizing = run.sizing.sizing;
        const std::string sizingPage =
            api::SizingPageText(request.sizing, run.sizing, request.lang, request.decimal);
        if (!request.pdfPath.empty())
            if (auto error = WriteColumnCasePdf(request.pdfPath, shown, sizingPage)) return error;
        if (!request.reportDir.empty()) return WriteColumnCaseReport(request.reportDir, shown);
        return std::nullopt;
#else
        if (!request.pdfPath.empty() || !request.reportDir.empty())
            return std::string("--pdf and --report need the Qt build");
        return std::nullopt;
#endif
    }
    if (!request.pictures.pngPath.empty() || !request.pictures.svgPath.empty())
        if (auto error = WriteCasePictures(request.pictures, run.outcome, state.nameA, run.settings))
            return error;
    if (!solved) return std::nullopt; // a rejected case writes no pages or report
#ifdef ZORVEK_CLI_PDF
    if (!request.pdfPath.empty())
        if (auto error =
                WriteCasePdf(request.pdfPath, state.fields, state.nameA, state.nameB, run.settings,
                             state.storage.LastPointIndex,
                             api::SizingPageText(request.sizing, run.sizing, request.lang, request.decimal)))
            return error;
    if (!request.reportDir.empty())
        return WriteCaseReport(request.reportDir, state.fields, state.nameA, state.nameB, run.settings,
                               state.storage.LastPointIndex, run.reportEnergy,
                               run.sizing.Sized() ? run.sizing.sizing : std::nullopt);
#else
    if (!request.pdfPath.empty()) return std::string("--pdf needs the Qt build");
    if (!request.reportDir.empty()) return std::string("--report needs the Qt build");
#endif
    return std::nullopt;
}

// --pdf and --solutions of an exam: its sheets and worked solutions.
std::optional<std::string> WriteExamDrawings(const api::Request& request, const exercise::Exam& exam) {
    if (request.pdfPath.empty() && request.exam.solutionsPath.empty()) return std::nullopt;
#ifdef ZORVEK_CLI_PDF
    const std::unique_ptr<QGuiApplication> app = EnsureGuiApplication();
    if (auto error = WriteExamSheets(
            exam, QString::fromStdString(request.lang), QString::fromStdString(request.decimal),
            QString::fromStdString(request.pdfPath), QString::fromStdString(request.exam.solutionsPath)))
        return error->toStdString();
    return std::nullopt;
#else
    (void)exam;
    return std::string("zorvek-cli: --pdf and --solutions need the Qt build");
#endif
}

// What only this program writes of a reply: pictures, printed pages and reports.
std::optional<std::string> WriteDrawings(const api::Request& request, const api::Reply& reply) {
    if (reply.status == api::kUsage) return std::nullopt;
    const bool solved = reply.status == api::kSolved;
    if (reply.design) return WriteDesignDrawings(request, *reply.design, solved);
    if (reply.column)
        return WriteColumnPictures(request.pictures, request.lang, request.decimal, reply.column->outcome,
                                   reply.column->nameA);
    if (reply.batch) return WriteBatchPictures(request.pictures, request.lang, request.decimal, *reply.batch);
    if (reply.exam && solved) return WriteExamDrawings(request, *reply.exam);
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    QuietQtMessages();
    // --help wins over everything else; "--lang ESP" anywhere asks for it in Spanish.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::string lang = "ENG";
            for (int j = 1; j + 1 < argc; ++j)
                if (std::string_view(argv[j]) == "--lang") lang = argv[j + 1];
            std::cout << CliHelpText(OptionHelps(), lang);
            return 0;
        }
    }
    api::Request request;
    if (auto error = ParseArguments(argc, argv, request)) {
        std::cerr << "zorvek-cli: " << *error << " (" << UsageLine() << ")\n";
        return api::kUsage;
    }
    api::Session session(thermo::ThermoDataFolder(ExecutableFolder()));
    api::DiskFiles files;
    const api::Reply reply = session.Run(request, files);
    if (auto error = WriteDrawings(request, reply)) {
        std::cerr << *error << "\n";
        return api::kUsage;
    }
    std::cerr << reply.err;
    std::cout << reply.out;
    return reply.status;
}
