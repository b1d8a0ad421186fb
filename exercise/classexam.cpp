#include "classexam.h"

#include <algorithm>
#include <cstdio>

#include "numtext.h"
#include "record.h"
#include "rng.h"

namespace zorvek::exercise {

namespace {

// FNV-1a, 64 bits: a student's ID as a number, the same on every machine.
std::uint64_t IdHash(const std::string& id) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (unsigned char c : id) {
        h ^= c;
        h *= 0x100000001B3ULL;
    }
    return h;
}

struct Quantities {
    std::optional<double> alpha, q, zF, xD, xB;
};

Quantities QuantitiesOf(const Exercise& ex) {
    Quantities v;
    if (ex.code.kind == Kind::Concept) return v;
    if (!ex.tableMode) v.alpha = ex.inputs.alpha;
    if (ex.code.kind == Kind::Batch) return v;
    v.xD = ParseNumber(ex.texts.xD);
    v.xB = ParseNumber(ex.texts.xB);
    if (ex.code.kind == Kind::TotalReflux) return v;
    v.zF = ParseNumber(ex.texts.zF);
    if (ex.column) {
        v.q = ex.column->plan.feeds[0].q;
        if (ex.code.kind == Kind::Rating) v.xD.reset(), v.xB.reset();
    } else {
        v.q = ex.outcome.inputs.q;
    }
    return v;
}

std::string Number(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

std::string Row(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += CsvField(fields[i]);
    }
    return out + "\r\n";
}

} // namespace

std::vector<Level> LevelsOf(const ClassRequest& request) {
    return request.choices.levels.empty() ? std::vector<Level>{request.level} : request.choices.levels;
}

std::vector<ExerciseCode> StudentCodes(std::uint64_t seed, const std::string& id, Kind kind,
                                       const std::vector<Level>& levels, int count) {
    std::vector<Level> allowed;
    for (Level l : levels)
        if (KindHasLevel(kind, l)) allowed.push_back(l);
    // A kind not set at any level chosen takes the nearest level it has.
    if (allowed.empty())
        allowed.push_back(KindHasLevel(kind, Level::Basic) ? Level::Intermediate : Level::Advanced);
    SplitMix64 rng(0x434C415353455845ULL ^ seed ^ (IdHash(id) * 0x9E3779B97F4A7C15ULL) ^
                   (static_cast<std::uint64_t>(kind) << 56));
    std::vector<ExerciseCode> codes;
    for (int i = 0; i < count; ++i) {
        const Level level = allowed[static_cast<size_t>(rng.Pick(static_cast<int>(allowed.size())))];
        codes.push_back({level, static_cast<std::uint32_t>(rng.Next() % kSeedLimit), kind});
    }
    return codes;
}

bool SuitsChoices(const Exercise& ex, const TeacherChoices& c) {
    const Quantities v = QuantitiesOf(ex);
    const std::pair<const Bounds*, const std::optional<double>*> checks[] = {
        {&c.alpha, &v.alpha}, {&c.q, &v.q}, {&c.zF, &v.zF}, {&c.xD, &v.xD}, {&c.xB, &v.xB}};
    for (const auto& [bounds, value] : checks)
        if (bounds->Any() && *value && !bounds->Holds(**value)) return false;
    if (c.avoidNearTies) {
        Exercise asked = ex;
        asked.plates = c.plates;
        if (HasNearTie(KeyOfExercise(asked, c), c.nearTie)) return false;
    }
    return true;
}

bool SameCase(const Exercise& a, const Exercise& b) {
    if (a.code.kind != b.code.kind) return false;
    if (a.code.kind == Kind::Concept)
        return a.conceptCase->entry == b.conceptCase->entry && a.conceptCase->order == b.conceptCase->order;
    if (a.values != b.values) return false;
    const CaseTexts &s = a.texts, &t = b.texts;
    return a.tableMode == b.tableMode && a.nameA_ENG == b.nameA_ENG && s.alpha == t.alpha && s.q == t.q &&
           s.zF == t.zF && s.xD == t.xD && s.xB == t.xB && s.R == t.R && s.E == t.E && a.F == b.F;
}

ClassExam ComposeClass(ExerciseGenerator& generator, const ClassRequest& request,
                       const std::function<bool(int, int)>& progress) {
    ClassExam exam;
    const std::vector<Level> levels = LevelsOf(request);
    const std::vector<Kind>& kinds = request.choices.kinds;
    const int total = static_cast<int>(request.students.size() * kinds.size());
    // A student's stream is long enough for narrow ranges; a teacher's range no case meets ends the search.
    constexpr int kCodesPerStudent = 400;
    for (const Student& student : request.students) {
        for (Kind kind : kinds) {
            bool placed = false;
            for (const ExerciseCode& code :
                 StudentCodes(request.seed, student.id, kind, levels, kCodesPerStudent)) {
                GenerateResult r = generator.Generate(code);
                if (r.status == GenerateStatus::NeedsLibrary) {
                    exam.status = ClassStatus::NeedsLibrary;
                    exam.papers.clear();
                    return exam;
                }
                if (r.status != GenerateStatus::Ok) continue;
                r.exercise.plates = request.choices.plates;
                if (!SuitsChoices(r.exercise, request.choices)) continue;
                const bool repeated =
                    std::any_of(exam.papers.begin(), exam.papers.end(),
                                [&](const ClassPaper& p) { return SameCase(p.exercise, r.exercise); });
                if (repeated) continue;
                exam.papers.push_back({student, std::move(r.exercise)});
                placed = true;
                break;
            }
            if (!placed) {
                exam.status = ClassStatus::NoCase;
                exam.problemStudent = student.id;
                exam.problemKind = kind;
                exam.papers.clear();
                return exam;
            }
            if (progress && !progress(static_cast<int>(exam.papers.size()), total)) {
                exam.status = ClassStatus::Cancelled;
                exam.papers.clear();
                return exam;
            }
        }
    }
    return exam;
}

std::string MappingCsv(const ClassExam& exam) {
    std::string out = Row({"id", "name", "code", "kind", "level"});
    for (const ClassPaper& p : exam.papers)
        out += Row({p.student.id, p.student.name, CodeText(p.exercise.code), KindName(p.exercise.code.kind),
                    std::to_string(static_cast<int>(p.exercise.code.level))});
    return out;
}

MappingReading ReadMapping(std::string_view text) {
    MappingReading m;
    std::vector<size_t> rowNumbers;
    const std::vector<std::vector<std::string>> rows = CsvRows(text, nullptr, &rowNumbers);
    if (rows.empty() || rows[0].size() < 3 || rows[0][0] != "id" || rows[0][2] != "code") {
        m.errorESP =
            "ERROR: El archivo no es una relación de alumnos y códigos (su cabecera es id,name,code).";
        m.errorENG = "ERROR: The file is not a mapping of students to codes (its header is id,name,code).";
        return m;
    }
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& r = rows[i];
        const std::optional<ExerciseCode> code = r.size() >= 3 ? ParseCode(r[2]) : std::nullopt;
        if (!code || r[0].empty()) {
            m.errorESP = "ERROR: La fila " + std::to_string(rowNumbers[i]) +
                         " de la relación no tiene un identificador y un código válidos.";
            m.errorENG =
                "ERROR: Row " + std::to_string(rowNumbers[i]) + " of the mapping has no valid ID and code.";
            m.rows.clear();
            return m;
        }
        m.rows.push_back({{r[0], r[1]}, *code});
    }
    return m;
}

std::string KeyCsv(const ClassExam& exam, const TeacherChoices& choices) {
    std::string out =
        Row({"id", "name", "code", "question", "answer", "value", "low", "high", "whole", "points", "units"});
    for (const ClassPaper& p : exam.papers) {
        const ExerciseKey key = KeyOfExercise(p.exercise, choices);
        for (const KeyQuestion& q : key.questions)
            for (const KeyItem& k : q.items) {
                const bool choice = FamilyOf(k.answer) == Family::Choice;
                out += Row({p.student.id, p.student.name, CodeText(p.exercise.code), std::string(1, q.letter),
                            AnswerName(k.answer), choice ? ValueText(k, ".") : Number(k.value),
                            choice ? std::string() : Number(k.low), choice ? std::string() : Number(k.high),
                            k.whole ? std::to_string(*k.whole) : std::string(), Number(k.points),
                            UnitsOf(k.answer)});
            }
    }
    return out;
}

} // namespace zorvek::exercise
