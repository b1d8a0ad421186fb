// The record a student hands in: one row per exercise of the session (its code, the student's name,
// when it was started and how long it took, the construction's score, the answers as typed and their
// grades), written as CSV (RFC 4180: commas, quoted where needed, CR LF) with a header row in the
// interface language. Numbers are written with a decimal point, as every file of the program.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "progress.h"
#include "questions.h"

namespace zorvek::exercise {

struct ExerciseRecord {
    std::string code;
    std::string student;
    std::string started; // local date and time, "2026-03-14 09:30:05"
    long long seconds = 0;
    Score score;
    bool complete = false;
    std::array<std::string, kQuestionCount> answers; // as typed
    std::array<Grade, kQuestionCount> grades;
    int QuestionsRight() const;
    int QuestionsGraded() const;
};

// The whole file: the header row and one row per record.
std::string RecordCsv(const std::vector<ExerciseRecord>& records, const std::string& lang);

// A CSV field: quoted (with inner quotes doubled) when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

} // namespace zorvek::exercise
