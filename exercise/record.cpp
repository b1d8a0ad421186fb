#include "record.h"

#include "messages.h"

namespace zorvek::exercise {

namespace {

std::string T(const std::string& lang, const char* esp, const char* eng) {
    return InLanguage(lang, esp, eng);
}

std::string GradeField(const Grade& g) {
    switch (g.status) {
    case GradeStatus::Right:
        return "1";
    case GradeStatus::Wrong:
        return "0";
    default:
        return "";
    }
}

} // namespace

int ExerciseRecord::QuestionsRight() const {
    int n = 0;
    for (const Grade& g : grades) n += g.status == GradeStatus::Right ? 1 : 0;
    return n;
}

int ExerciseRecord::QuestionsGraded() const {
    int n = 0;
    for (const Grade& g : grades)
        n += g.status == GradeStatus::Right || g.status == GradeStatus::Wrong ? 1 : 0;
    return n;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string RecordCsv(const std::vector<ExerciseRecord>& records, const std::string& lang) {
    const std::vector<std::string> header = {
        T(lang, "código", "code"),
        T(lang, "alumno", "student"),
        T(lang, "comienzo", "started"),
        T(lang, "segundos", "seconds"),
        T(lang, "pasos", "steps"),
        T(lang, "pasos hechos", "steps done"),
        T(lang, "bien al primer intento", "right at first try"),
        T(lang, "pistas", "hints"),
        T(lang, "hechos por el programa", "done for you"),
        T(lang, "clics erróneos", "wrong clicks"),
        T(lang, "puntuación %", "score %"),
        "Rmin",
        T(lang, "Rmin correcta", "Rmin right"),
        T(lang, "etapas", "stages"),
        T(lang, "etapas correctas", "stages right"),
        T(lang, "etapa de alimentación", "feed stage"),
        T(lang, "etapa de alimentación correcta", "feed stage right"),
        "D",
        T(lang, "D correcto", "D right"),
        "B",
        T(lang, "B correcto", "B right"),
        T(lang, "preguntas correctas", "questions right"),
    };
    std::string out;
    auto row = [&out](const std::vector<std::string>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            out += CsvField(fields[i]);
        }
        out += "\r\n";
    };
    row(header);
    for (const ExerciseRecord& r : records) {
        std::vector<std::string> f = {r.code,
                                      r.student,
                                      r.started,
                                      std::to_string(r.seconds),
                                      std::to_string(r.score.steps),
                                      std::to_string(r.score.done),
                                      std::to_string(r.score.firstTry),
                                      std::to_string(r.score.hints),
                                      std::to_string(r.score.shown),
                                      std::to_string(r.score.wrongClicks),
                                      std::to_string(r.score.Percent())};
        for (int q = 0; q < kQuestionCount; ++q) {
            f.push_back(r.answers[static_cast<size_t>(q)]);
            f.push_back(GradeField(r.grades[static_cast<size_t>(q)]));
        }
        f.push_back(std::to_string(r.QuestionsRight()));
        row(f);
    }
    return out;
}

} // namespace zorvek::exercise
