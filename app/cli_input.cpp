#include "cli_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "jsonfields.h"
#include "messages.h"
#include "tabletext.h"
#include "textfile.h"

namespace zorvek {

namespace {

// Standard input, whole, up to the same limit as a file.
bool ReadStandardInput(std::string& text, std::string& error) {
    text.clear();
    char buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, stdin);
        text.append(buffer, n);
        if (text.size() > kMaxTextFileBytes) {
            error = "standard input is larger than 16 MiB";
            return false;
        }
        if (n < sizeof buffer) break;
    }
    if (std::ferror(stdin)) {
        error = std::string("cannot read standard input: ") + std::strerror(errno);
        return false;
    }
    text = DecodeFileBytes(text);
    return true;
}

} // namespace

bool ReadJsonInput(const std::string& path, json::Value& value, std::string& error) {
    std::string text, readError;
    if (path == "-") {
        if (!ReadStandardInput(text, readError)) {
            error = readError;
            return false;
        }
    } else if (!ReadWholeTextFile(path, text, readError)) {
        error = path + ": " + readError;
        return false;
    }
    json::ParseResult parsed = json::Parse(text);
    if (!parsed.ok) {
        error = (path == "-" ? std::string("standard input") : path) + ": " + parsed.error;
        return false;
    }
    value = std::move(parsed.value);
    return true;
}

std::optional<std::string> ReadEquilibriumInput(const json::Value& value, const std::string& path,
                                                EquilibriumInput& plan) {
    json::Fields f(value, path);
    const int given = (f.Has("alpha") ? 1 : 0) + (f.Has("table") ? 1 : 0) + (f.Has("system") ? 1 : 0);
    if (f.ok() && given != 1) f.Fail(path + ": give exactly one of alpha, table and system");
    if (f.ok() && !f.Has("system") && (f.Has("pressure") || f.Has("model")))
        f.Fail(path + ": pressure and model go with system");
    if (const std::optional<double> alpha = f.Number("alpha")) {
        plan.kind = EquilibriumInput::Kind::Alpha;
        plan.alpha = *alpha;
    }
    if (const json::Value* table = f.Array("table")) {
        plan.kind = EquilibriumInput::Kind::Table;
        plan.points.clear();
        const std::string tablePath = f.PathOf("table");
        if (table->Items().size() > static_cast<std::size_t>(kTableSlots))
            f.Fail(tablePath + ": at most " + std::to_string(kTableSlots) + " points");
        for (std::size_t i = 0; f.ok() && i < table->Items().size(); ++i) {
            const json::Value& row = table->Items()[i];
            if (!row.IsArray() || row.Items().size() != 2 || !row.Items()[0].IsNumber() ||
                !row.Items()[1].IsNumber()) {
                f.Fail(json::ElementPath(tablePath, i) + ": expected a pair of numbers [x, y]");
                break;
            }
            plan.points.emplace_back(row.Items()[0].AsNumber(), row.Items()[1].AsNumber());
        }
    }
    if (const std::optional<std::string> system = f.String("system")) {
        plan.kind = EquilibriumInput::Kind::System;
        plan.vle = VleOptions{};
        if (auto e = SetVleSystem(plan.vle, *system)) f.Fail(f.PathOf("system") + ": " + *e);
    }
    if (const std::optional<std::string> pressure = f.String("pressure"))
        if (auto e = SetVlePressure(plan.vle, *pressure)) f.Fail(f.PathOf("pressure") + ": " + *e);
    if (const std::optional<std::string> model = f.String("model"))
        if (auto e = SetVleModel(plan.vle, *model)) f.Fail(f.PathOf("model") + ": " + *e);
    f.Finish();
    return f.error();
}

std::optional<std::string> ResolveEquilibrium(const EquilibriumInput& plan, const std::string& lang,
                                              const std::string& dec, ResolvedEquilibrium& out) {
    out.model = EquilibriumModel{};
    out.dense.reset();
    if (plan.kind == EquilibriumInput::Kind::Alpha) {
        out.model.TableMode = false;
        out.model.alpha = plan.alpha;
        return std::nullopt;
    }
    if (plan.kind == EquilibriumInput::Kind::System) {
        if (auto error = RunVle(plan.vle, lang, dec, out.vle)) return error;
        out.table = out.vle.table;
        out.nameA = out.vle.nameA;
        out.nameB = out.vle.nameB;
    } else {
        // The points go through the acceptance check of a typed table.
        EquilibriumTable working;
        for (std::size_t i = 0; i < plan.points.size(); ++i) {
            working.x[i] = plan.points[i].first;
            working.y[i] = plan.points[i].second;
        }
        const TableAcceptance accepted = AcceptTable(working, lang);
        if (accepted.status == AcceptanceStatus::NoTable)
            return Message(MessageId::TableNothingToAccept, lang);
        if (accepted.status == AcceptanceStatus::Rejected) return accepted.message;
        out.table = accepted.table;
    }
    out.dense = std::make_unique<DenseTables>();
    FailureRecord failures;
    if (!CrearSuperTABLA_ELV(out.table, *out.dense, failures)) return FailureMessage(failures.First(), lang);
    out.model.TableMode = true;
    out.model.dense = out.dense.get();
    return std::nullopt;
}

} // namespace zorvek
