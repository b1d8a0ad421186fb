// --batch: the input, the batch calculation and its JSON or plain output.
#include "api_batch.h"

#include <sstream>

#include "api.h"
#include "api_energy.h"
#include "api_input.h"
#include "api_json.h"
#include "batchenergy.h"
#include "jsonfields.h"
#include "messages.h"
#include "numtext.h"

namespace zorvek::api {

namespace {

struct ModeName {
    const char* name;
    batch::Mode mode;
};
constexpr ModeName kModes[] = {{"simple", batch::Mode::Simple},
                               {"constant-R", batch::Mode::ConstantReflux},
                               {"constant-xD", batch::Mode::ConstantDistillate}};

struct StopName {
    const char* key;
    batch::StopKind kind;
};
constexpr StopName kStops[] = {{"xW", batch::StopKind::StillComposition},
                               {"W", batch::StopKind::StillAmount},
                               {"fraction", batch::StopKind::FractionDistilled},
                               {"xDavg", batch::StopKind::AverageDistillate},
                               {"Rmax", batch::StopKind::RefluxLimit}};

std::string Json(const std::optional<double>& v) {
    return JsonNumber(v);
}

// The reboiler energy of a solved run: with an equilibrium from components, the energy or why there is
// none; nothing otherwise.
struct RunEnergy {
    bool components = false;
    std::optional<energy::BatchEnergyOutcome> outcome;
    energy::Bilingual problem;
};

RunEnergy EnergyOf(Session& session, const EquilibriumInput& equilibrium, const ResolvedEquilibrium& resolved,
                   const batch::BatchInput& plan, const batch::BatchResult& r, const std::string& lang,
                   const std::string& ds) {
    RunEnergy e;
    if (equilibrium.kind != EquilibriumInput::Kind::System) return e;
    e.components = true;
    EnergyRun run;
    (void)PrepareEnergy(session, resolved.vle.origin, lang, ds,
                        run); // a data file error is kept in run.error
    if (!run.pair) {
        e.problem = run.error;
        return e;
    }
    e.outcome = energy::BatchReboilerEnergy(*run.pair, resolved.model, plan, r, ds);
    if (!e.outcome->ok()) e.problem = e.outcome->message;
    return e;
}

std::string JsonStrings(const std::vector<energy::Bilingual>& notes, bool english) {
    std::string out = "[";
    for (size_t i = 0; i < notes.size(); ++i)
        out += (i ? ", " : "") + JsonString(english ? notes[i].eng : notes[i].esp);
    return out + "]";
}

// "reboilerEnergy" [kJ], "reboilerDuty" [kW] and "reboiler" with the parts, null without components.
std::string EnergyJson(const RunEnergy& e) {
    const bool ok = e.outcome && e.outcome->ok();
    const energy::BatchEnergy* b = ok ? &e.outcome->energy : nullptr;
    std::string out = ", \"reboilerEnergy\": " + Json(b ? std::optional(b->Total()) : std::nullopt) +
                      ", \"reboilerDuty\": " + Json(b ? b->duty : std::nullopt) + ", \"reboiler\": ";
    if (!e.components) return out + "null";
    if (!ok)
        return out + "{\"ok\": false, \"reasonENG\": " + JsonString(e.problem.eng) +
               ", \"reasonESP\": " + JsonString(e.problem.esp) + "}";
    return out + "{\"ok\": true, \"vaporisation\": " + JsonNumber(b->vaporisation) +
           ", \"stillLiquid\": " + JsonNumber(b->stillLiquid) +
           ", \"returnedLiquid\": " + JsonNumber(b->returnedLiquid) + ", \"stillK\": [" +
           JsonNumber(b->start.T) + ", " + JsonNumber(b->end.T) + "], \"latentHeat\": [" +
           JsonNumber(b->start.latent) + ", " + JsonNumber(b->end.latent) +
           "], \"notesENG\": " + JsonStrings(e.outcome->notes, true) +
           ", \"notesESP\": " + JsonStrings(e.outcome->notes, false) + "}";
}

} // namespace

std::optional<std::string> ReadBatchInput(const json::Value& input, batch::BatchInput& plan) {
    json::Fields f(input, "");
    f.Any("equilibrium"); // read by ReadEquilibriumInput
    auto required = [&](const char* key) {
        if (f.ok() && !f.Has(key)) f.Fail(std::string("missing key ") + key);
    };
    required("equilibrium");
    required("charge");
    required("x0");
    required("mode");
    required("stop");
    if (const std::optional<double> W0 = f.Number("charge")) plan.W0 = *W0;
    if (const std::optional<double> x0 = f.Number("x0")) plan.x0 = *x0;
    if (const std::optional<std::string> mode = f.String("mode")) {
        bool known = false;
        for (const ModeName& m : kModes)
            if (*mode == m.name) {
                plan.mode = m.mode;
                known = true;
            }
        if (!known)
            f.Fail("mode: expected \"simple\", \"constant-R\" or \"constant-xD\", found \"" + *mode + "\"");
    }
    const bool column = plan.mode != batch::Mode::Simple;
    // Each mode takes its own keys: stages for a column, R or xD for its way of running.
    auto only = [&](const char* key, bool applies, const char* what) {
        if (!f.ok()) return;
        if (applies && !f.Has(key)) f.Fail(std::string("missing key ") + key + " (" + what + ")");
        if (!applies && f.Has(key))
            f.Fail(std::string(key) + ": not used by mode " + kModes[int(plan.mode)].name);
    };
    only("stages", column, "stages, the still included");
    only("R", plan.mode == batch::Mode::ConstantReflux, "the reflux ratio");
    only("xD", plan.mode == batch::Mode::ConstantDistillate, "the distillate composition");
    if (const std::optional<int> N = f.Integer("stages")) plan.stages = *N;
    if (const std::optional<double> R = f.Number("R")) plan.R = *R;
    if (const std::optional<double> xD = f.Number("xD")) plan.xD = *xD;
    if (const json::Value* stop = f.Object("stop")) {
        json::Fields s(*stop, "stop");
        int given = 0;
        for (const StopName& k : kStops) {
            if (const std::optional<double> v = s.Number(k.key)) {
                plan.stop = k.kind;
                plan.stopValue = *v;
                ++given;
            }
        }
        s.Finish();
        if (s.ok() && given != 1) s.Fail("stop: give exactly one of xW, W, fraction, xDavg and Rmax");
        if (!s.ok()) f.Fail(*s.error());
    }
    if (const std::optional<double> V = f.Number("boilup")) plan.boilup = *V;
    f.Finish();
    return f.error();
}

Reply RunBatch(const Request& request, Session& session, Files& files) {
    Reply reply;
    const bool json = request.json;
    const std::string& lang = request.lang;
    const std::string& ds = request.decimal;
    std::ostringstream out;
    json::Value input;
    std::string error;
    if (!ReadJsonInput(request.batch, files, input, error)) {
        reply.err = "zorvek-cli: " + error + "\n";
        return reply;
    }
    batch::BatchInput plan;
    EquilibriumInput equilibrium;
    std::optional<std::string> problem = ReadBatchInput(input, plan);
    if (!problem) problem = ReadEquilibriumInput(*input.Find("equilibrium"), "equilibrium", equilibrium);
    ResolvedEquilibrium resolved;
    if (!problem) problem = ResolveEquilibrium(session, files, equilibrium, lang, ds, resolved);
    if (problem) {
        reply.err = "zorvek-cli: " + JsonInputName(request.batch) + ": " + *problem + "\n";
        return reply;
    }
    auto run = std::make_shared<BatchRun>();
    run->plan = plan;
    run->result = batch::SolveBatch(plan, resolved.model);
    run->model = resolved.model;
    run->dense = std::move(resolved.dense); // the model's tables move with it
    run->nameA = resolved.nameA;
    reply.batch = run;
    const batch::BatchResult& r = run->result;
    if (!r.ok) {
        const std::string esp = batch::MessageText(r.problem, "ESP", ds);
        const std::string eng = batch::MessageText(r.problem, "ENG", ds);
        if (json)
            out << "{\"ok\": false, \"error\": " << JsonString(InLanguage(lang, esp, eng))
                << ", \"reasonESP\": " << JsonString(esp) << ", \"reasonENG\": " << JsonString(eng) << "}\n";
        else
            out << InLanguage(lang, esp, eng) << "\n";
        reply.out = out.str();
        reply.status = kRejected;
        return reply;
    }
    const batch::BatchPoint& e = r.end;
    const RunEnergy energy = EnergyOf(session, equilibrium, resolved, plan, r, lang, ds);
    if (json) {
        out << "{\"ok\": true, \"W\": " << JsonNumber(e.W) << ", \"xW\": " << JsonNumber(e.xW)
            << ", \"D\": " << JsonNumber(e.D) << ", \"xDavg\": " << JsonNumber(e.xDavg)
            << ", \"Rstart\": " << JsonNumber(r.start.R) << ", \"Rfinal\": " << JsonNumber(e.R)
            << ", \"xDfirst\": " << JsonNumber(r.start.xD) << ", \"xDlast\": " << JsonNumber(e.xD)
            << ", \"boilupTotal\": " << JsonNumber(e.vapour) << ", \"time\": " << Json(e.time)
            << EnergyJson(energy) << ", \"curve\": [";
        for (size_t i = 0; i < r.curve.size(); ++i) {
            const batch::BatchPoint& p = r.curve[i];
            out << (i ? ", " : "") << "[" << JsonNumber(p.fraction) << ", " << JsonNumber(p.xW) << ", "
                << JsonNumber(p.xD) << ", " << JsonNumber(p.R) << "]";
        }
        out << "], \"times\": ";
        if (plan.boilup) {
            out << "[";
            for (size_t i = 0; i < r.curve.size(); ++i) out << (i ? ", " : "") << Json(r.curve[i].time);
            out << "]";
        } else {
            out << "null";
        }
        // Where the run crosses a flat stretch of the table (two liquids), what it does there; "" otherwise.
        const std::string noteESP = r.note ? batch::NoteText(*r.note, "ESP", ds) : std::string();
        const std::string noteENG = r.note ? batch::NoteText(*r.note, "ENG", ds) : std::string();
        out << ", \"noteENG\": " << JsonString(noteENG) << ", \"noteESP\": " << JsonString(noteESP) << "}\n";
        reply.out = out.str();
        reply.status = kSolved;
        return reply;
    }
    auto line = [&](const char* esp, const char* eng, double v, int digits) {
        out << InLanguage(lang, esp, eng) << ": " << FormatSignificant(v, digits, ds) << "\n";
    };
    line("Queda en el rehervidor, W", "Left in the still, W", e.W, 5);
    line("Composición del rehervidor, xW", "Still composition, xW", e.xW, 4);
    line("Destilado recogido, D", "Distillate collected, D", e.D, 5);
    line("Composición media del destilado, xD,med", "Average distillate composition, xD,avg", e.xDavg, 4);
    line("Destilado al empezar", "First distillate", r.start.xD, 4);
    line("Destilado al terminar", "Last distillate", e.xD, 4);
    line("Relación de reflujo al empezar", "Reflux ratio at the start", r.start.R, 5);
    line("Relación de reflujo al terminar", "Reflux ratio at the end", e.R, 5);
    line("Vapor total producido", "Total vapour boiled up", e.vapour, 5);
    if (e.time) line("Tiempo", "Time", *e.time, 5);
    if (r.note) out << batch::NoteText(*r.note, lang, ds) << "\n";
    if (energy.outcome && energy.outcome->ok()) {
        const energy::BatchEnergyTexts t = energy::BatchEnergyTextsOf(*energy.outcome, lang, ds);
        out << t.totalLine << "\n";
        if (!t.dutyLine.empty()) out << t.dutyLine << "\n";
        out << t.partsLine << "\n" << t.notCounted << "\n";
        for (const std::string& note : t.notes) out << note << "\n";
    } else if (energy.components) {
        out << energy.problem.In(lang) << "\n";
    }
    reply.out = out.str();
    reply.status = kSolved;
    return reply;
}

} // namespace zorvek::api
