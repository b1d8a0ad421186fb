#include "record.h"

#include <charconv>

#include "classlist.h"

namespace zorvek::exercise {

namespace {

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

Grade GradeFromField(const std::string& field) {
    Grade g;
    if (field == "1") g.status = GradeStatus::Right;
    if (field == "0") g.status = GradeStatus::Wrong;
    return g;
}

const std::vector<std::string>& Header() {
    static const std::vector<std::string> header = [] {
        std::vector<std::string> h = {"code",         "student_id",    "student",   "started", "seconds",
                                      "steps",        "steps_done",    "first_try", "hints",   "done_for_you",
                                      "wrong_clicks", "score_percent", "asked"};
        for (int i = 1; i <= kMaxWindowAnswers; ++i) {
            h.push_back("answer_" + std::to_string(i));
            h.push_back("right_" + std::to_string(i));
        }
        h.push_back("questions_right");
        return h;
    }();
    return header;
}

template <typename T> bool Whole(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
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
    if (text.find_first_of(",;\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string RecordCsv(const std::vector<ExerciseRecord>& records) {
    std::string out;
    auto row = [&out](const std::vector<std::string>& fields) {
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) out += ',';
            out += CsvField(fields[i]);
        }
        out += "\r\n";
    };
    row(Header());
    for (const ExerciseRecord& r : records) {
        std::string asked;
        for (size_t i = 0; i < r.asked.size(); ++i) {
            if (i) asked += ';';
            asked += AnswerName(r.asked[i]);
        }
        std::vector<std::string> f = {r.code,
                                      r.studentId,
                                      r.student,
                                      r.started,
                                      std::to_string(r.seconds),
                                      std::to_string(r.score.steps),
                                      std::to_string(r.score.done),
                                      std::to_string(r.score.firstTry),
                                      std::to_string(r.score.hints),
                                      std::to_string(r.score.shown),
                                      std::to_string(r.score.wrongClicks),
                                      std::to_string(r.score.Percent()),
                                      asked};
        for (size_t q = 0; q < static_cast<size_t>(kMaxWindowAnswers); ++q) {
            f.push_back(q < r.answers.size() ? r.answers[q] : std::string());
            f.push_back(q < r.grades.size() ? GradeField(r.grades[q]) : std::string());
        }
        f.push_back(std::to_string(r.QuestionsRight()));
        row(f);
    }
    return out;
}

RecordReading ReadRecords(std::string_view text) {
    RecordReading reading;
    auto fail = [&](size_t line, const char* esp, const char* eng) {
        reading.records.clear();
        reading.errorESP = "ERROR: Fila " + std::to_string(line) + " del registro: " + esp;
        reading.errorENG = "ERROR: Row " + std::to_string(line) + " of the record: " + eng;
        return reading;
    };
    std::vector<size_t> rowNumbers;
    const std::vector<std::vector<std::string>> rows = CsvRows(text, nullptr, &rowNumbers);
    if (rows.empty()) {
        reading.errorESP = "ERROR: El registro está vacío.";
        reading.errorENG = "ERROR: The record is empty.";
        return reading;
    }
    const std::vector<std::string>& head = rows[0];
    // Earlier versions: 22 columns headed "code" or "código", the answers from column 11.
    const bool current = head.size() >= 2 && head[0] == "code" && head[1] == "student_id";
    const bool earlier = !current && head.size() == 22 && (head[0] == "code" || head[0] == "código");
    if (!current && !earlier) {
        reading.errorESP = "ERROR: El archivo no es un registro de ejercicios de ZORVEK.";
        reading.errorENG = "ERROR: The file is not a ZORVEK exercise record.";
        return reading;
    }
    reading.earlierFormat = earlier;
    for (size_t i = 1; i < rows.size(); ++i) {
        std::vector<std::string> f = rows[i];
        f.resize(current ? Header().size() : 22);
        ExerciseRecord r;
        r.code = f[0];
        const size_t o = current ? 1 : 0; // the ID column shifts the rest
        if (current) r.studentId = f[1];
        r.student = f[1 + o];
        r.started = f[2 + o];
        int percent = 0;
        if (!Whole(f[3 + o], r.seconds) || !Whole(f[4 + o], r.score.steps) ||
            !Whole(f[5 + o], r.score.done) || !Whole(f[6 + o], r.score.firstTry) ||
            !Whole(f[7 + o], r.score.hints) || !Whole(f[8 + o], r.score.shown) ||
            !Whole(f[9 + o], r.score.wrongClicks) || !Whole(f[10 + o], percent))
            return fail(rowNumbers[i], "sus cifras no son números enteros.",
                        "its figures are not whole numbers.");
        r.complete = r.score.done >= r.score.steps;
        if (current) {
            std::string names = f[12];
            size_t start = 0;
            while (start <= names.size() && !names.empty()) {
                const size_t end = names.find(';', start);
                const std::string name =
                    names.substr(start, end == std::string::npos ? std::string::npos : end - start);
                const std::optional<Answer> a = AnswerFromName(name);
                if (!a)
                    return fail(rowNumbers[i], "nombra una respuesta desconocida.",
                                "names an unknown answer.");
                r.asked.push_back(*a);
                if (end == std::string::npos) break;
                start = end + 1;
            }
            if (r.asked.size() > static_cast<size_t>(kMaxWindowAnswers))
                return fail(rowNumbers[i], "pregunta demasiadas respuestas.", "asks too many answers.");
            for (size_t q = 0; q < r.asked.size(); ++q) {
                r.answers.push_back(f[13 + 2 * q]);
                r.grades.push_back(GradeFromField(f[14 + 2 * q]));
            }
        } else {
            // The design exercise's five questions; which stages (theoretical or real) the grader decides.
            r.asked = {Answer::Rmin, Answer::TheoreticalStages, Answer::FeedStage, Answer::Distillate,
                       Answer::Bottoms};
            for (size_t q = 0; q < 5; ++q) {
                r.answers.push_back(f[11 + 2 * q]);
                r.grades.push_back(GradeFromField(f[12 + 2 * q]));
            }
        }
        reading.records.push_back(std::move(r));
    }
    return reading;
}

} // namespace zorvek::exercise
