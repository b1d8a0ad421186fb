// A class: its list read from the CSV a course's platform or a spreadsheet writes, every student's own
// variant reproducible from the seed and the ID, the mapping read back, the marking key with every answer
// of every paper, and the teacher's choices kept as JSON.
#include <gtest/gtest.h>

#include <set>

#include "choices.h"
#include "classexam.h"
#include "exercisefixture.h"
#include "record.h"

using namespace zorvek::exercise;

namespace {

std::vector<Student> Class(int n) {
    std::vector<Student> s;
    for (int i = 1; i <= n; ++i)
        s.push_back({std::to_string(1000 + i), std::to_string(i)}); // the ID and the name
    return s;
}

} // namespace

TEST(ClassList, ReadsTheUsualLists) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<Student> students;
    } cases[] = {
        {"no header, commas", "A1,Ana Pérez\nB2,Luis García\n", {{"A1", "Ana Pérez"}, {"B2", "Luis García"}}},
        {"a header, semicolons, a byte-order mark and CR LF",
         "\xEF\xBB\xBFNombre;DNI\r\nAna Pérez;123\r\n\r\nLuis;456\r\n",
         {{"123", "Ana Pérez"}, {"456", "Luis"}}},
        {"surname and first name joined",
         "ID;Apellidos;Nombre\nA-1;\"García; Jr\";Luis\n",
         {{"A-1", "García; Jr, Luis"}}},
        {"quoted fields with quotes and commas",
         "id,name\n\"7\",\"O\"\"Neil, Pat\"\n",
         {{"7", "O\"Neil, Pat"}}},
        {"English headers in any order",
         "First name,Last name,Student ID\nAna,Pérez,9\n",
         {{"9", "Pérez, Ana"}}},
    };
    for (const Case& c : cases) {
        const ClassListReading r = ReadClassList(c.text);
        ASSERT_TRUE(r.ok()) << c.what << ": " << r.errorENG;
        EXPECT_EQ(r.students, c.students) << c.what;
    }
}

TEST(ClassList, RefusesAnEmptyOrRepeatedIdNamingItsLine) {
    const struct {
        std::string text, eng;
    } cases[] = {
        {"id,name\nA1,Ana\nA1,Luis\n", "(row 3)"},
        {"id,name\nA1,Ana\n,Luis\n", "Row 3 "},
        // The row a spreadsheet shows: blank rows counted, a quoted name over two lines one row.
        {"id,name\n\nA1,Ana\n\n,Luis\n", "Row 5 "},
        {"id,name\r\nA1,\"Ana\r\nMaría\"\r\nA1,Luis\r\n", "(row 3)"},
        {"", ""},
        {"id,name\n", ""},
    };
    for (const auto& c : cases) {
        const ClassListReading r = ReadClassList(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_FALSE(r.errorESP.empty());
        EXPECT_NE(r.errorENG.find(c.eng), std::string::npos) << r.errorENG;
        EXPECT_TRUE(r.students.empty());
    }
}

TEST(ClassExam, EachStudentsVariantComesFromTheSeedAndTheirId) {
    ExerciseGenerator generator(exercise_test::Library());
    ClassRequest request;
    request.students = Class(12);
    request.seed = 2026;
    request.level = Level::Intermediate;
    request.choices.kinds = {Kind::Design, Kind::TotalReflux};
    const ClassExam exam = ComposeClass(generator, request);
    ASSERT_EQ(exam.status, ClassStatus::Ok);
    ASSERT_EQ(exam.papers.size(), 24u);
    std::set<std::string> codes;
    for (size_t i = 0; i < exam.papers.size(); ++i) {
        const ClassPaper& p = exam.papers[i];
        EXPECT_EQ(p.student, request.students[i / 2]);
        EXPECT_EQ(p.exercise.code.kind, i % 2 ? Kind::TotalReflux : Kind::Design);
        EXPECT_EQ(p.exercise.code.level, Level::Intermediate);
        EXPECT_TRUE(codes.insert(CodeText(p.exercise.code)).second) << "two papers alike";
        EXPECT_TRUE(SuitsChoices(p.exercise, request.choices));
    }
    // The same seed gives the same papers; a student's paper does not depend on who else is listed.
    EXPECT_EQ(MappingCsv(ComposeClass(generator, request)), MappingCsv(exam));
    ClassRequest alone = request;
    alone.students = {request.students[7]};
    const ClassExam one = ComposeClass(generator, alone);
    ASSERT_EQ(one.papers.size(), 2u);
    EXPECT_EQ(one.papers[0].exercise.code, exam.papers[14].exercise.code);
    EXPECT_EQ(one.papers[1].exercise.code, exam.papers[15].exercise.code);
    // Another seed, other papers.
    request.seed = 2027;
    EXPECT_NE(ComposeClass(generator, request).papers[0].exercise.code, exam.papers[0].exercise.code);
}

TEST(ClassExam, TheTeachersRangesAndMixedLevelsAreKept) {
    ExerciseGenerator generator(exercise_test::Library());
    ClassRequest request;
    request.students = Class(15);
    request.seed = 5;
    request.choices.levels = {Level::Basic, Level::Intermediate};
    request.choices.alpha = {2.0, 2.5};
    request.choices.xD = {0.9, std::nullopt};
    const ClassExam exam = ComposeClass(generator, request);
    ASSERT_EQ(exam.status, ClassStatus::Ok);
    std::set<Level> levels;
    for (const ClassPaper& p : exam.papers) {
        levels.insert(p.exercise.code.level);
        EXPECT_GE(p.exercise.inputs.alpha, 2.0 - 1e-12);
        EXPECT_LE(p.exercise.inputs.alpha, 2.5 + 1e-12);
        EXPECT_GE(std::stod(p.exercise.texts.xD), 0.9 - 1e-12);
        // No whole count a student could not read: every fraction clear of a whole number.
        const ExerciseKey key = KeyOfExercise(p.exercise, request.choices);
        EXPECT_FALSE(HasNearTie(key, request.choices.nearTie)) << CodeText(p.exercise.code);
    }
    EXPECT_EQ(levels.size(), 2u);
    // A range no case meets is said, naming the student, rather than searched for ever.
    request.choices.alpha = {7.0, 8.0};
    const ClassExam none = ComposeClass(generator, request);
    EXPECT_EQ(none.status, ClassStatus::NoCase);
    EXPECT_EQ(none.problemStudent, request.students[0].id);
    EXPECT_TRUE(none.papers.empty());
    // A cancel leaves no papers.
    request.choices.alpha = {};
    int calls = 0;
    const ClassExam cancelled = ComposeClass(generator, request, [&](int, int) { return ++calls < 3; });
    EXPECT_EQ(cancelled.status, ClassStatus::Cancelled);
    EXPECT_TRUE(cancelled.papers.empty());
}

TEST(ClassExam, TheMappingAndTheMarkingKey) {
    ExerciseGenerator generator(exercise_test::Library());
    ClassRequest request;
    request.students = {{"A;1", "Pérez, \"Ana\""}, {"B2", "Li"}};
    request.seed = 99;
    request.level = Level::Intermediate;
    const ClassExam exam = ComposeClass(generator, request);
    ASSERT_EQ(exam.status, ClassStatus::Ok);
    const MappingReading m = ReadMapping(MappingCsv(exam));
    ASSERT_TRUE(m.ok()) << m.errorENG;
    ASSERT_EQ(m.rows.size(), 2u);
    EXPECT_EQ(m.rows[0].first, request.students[0]);
    EXPECT_EQ(m.rows[1].second, exam.papers[1].exercise.code);
    EXPECT_FALSE(ReadMapping("id,name\nA,B\n").ok());
    EXPECT_NE(ReadMapping("id,name,code\nA,B,2-XXXXXXX\n").errorENG.find("Row 2 "), std::string::npos);
    EXPECT_NE(ReadMapping("id,name,code\n\n\nA,B,2-XXXXXXX\n").errorENG.find("Row 4 "), std::string::npos);

    // The key: one row per answer of every paper, its value and range those of the exercise's key.
    const std::vector<std::vector<std::string>> rows = CsvRows(KeyCsv(exam, request.choices));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"id", "name", "code", "question", "answer", "value", "low",
                                                 "high", "whole", "points", "units"}));
    size_t row = 1;
    for (const ClassPaper& p : exam.papers) {
        for (const KeyQuestion& q : KeyOfExercise(p.exercise, request.choices).questions) {
            for (const KeyItem& k : q.items) {
                ASSERT_LT(row, rows.size());
                const std::vector<std::string>& r = rows[row++];
                EXPECT_EQ(r[0], p.student.id);
                EXPECT_EQ(r[2], CodeText(p.exercise.code));
                EXPECT_EQ(r[3], std::string(1, q.letter));
                EXPECT_EQ(r[4], AnswerName(k.answer));
                EXPECT_NEAR(std::stod(r[5]), k.value, 1e-5 * std::max(1.0, k.value));
                EXPECT_NEAR(std::stod(r[6]), k.low, 1e-9 + 1e-5 * k.low);
                EXPECT_NEAR(std::stod(r[7]), k.high, 1e-9 + 1e-5 * k.high);
                EXPECT_EQ(r[8], k.whole ? std::to_string(*k.whole) : std::string());
                EXPECT_EQ(r[10], UnitsOf(k.answer));
            }
        }
    }
    EXPECT_EQ(row, rows.size());
}

TEST(TeacherChoices, ReadBackAsWrittenAndRefusedNamingTheMember) {
    const ChoicesReading read = ReadChoices(
        R"({"plates": "trays-and-reboiler", "wholeNumbers": "range", "tolerances": {"Rmin": "5%", "theoreticalStages": 0.5},
            "points": {"Rmin": 2}, "kinds": ["design", "total-reflux"], "levels": [1, 2],
            "ranges": {"alpha": [2, 3], "zF": [0.3, null]}, "avoidNearTies": false, "nearTie": 0.05})");
    ASSERT_TRUE(read.choices) << read.error;
    const TeacherChoices& c = *read.choices;
    EXPECT_EQ(c.plates, PlateConvention::TraysAndReboiler);
    EXPECT_EQ(c.whole, WholeRule::Range);
    EXPECT_EQ(c.ToleranceOf(Answer::Rmin), (Tolerance{true, 0.05}));
    EXPECT_EQ(c.ToleranceOf(Answer::TheoreticalStages), (Tolerance{false, 0.5}));
    EXPECT_EQ(c.ToleranceOf(Answer::Distillate), DefaultTolerance(Answer::Distillate));
    EXPECT_EQ(c.PointsOf(Answer::Rmin), 2);
    EXPECT_EQ(c.PointsOf(Answer::Bottoms), 1);
    EXPECT_EQ(c.kinds, (std::vector<Kind>{Kind::Design, Kind::TotalReflux}));
    EXPECT_EQ(c.levels, (std::vector<Level>{Level::Basic, Level::Intermediate}));
    EXPECT_EQ(c.zF.low, 0.3);
    EXPECT_FALSE(c.zF.high);
    EXPECT_FALSE(c.avoidNearTies);
    const ChoicesReading again = ReadChoices(ChoicesJson(c));
    ASSERT_TRUE(again.choices) << again.error;
    EXPECT_EQ(*again.choices, c);

    for (const auto& [text, member] : std::vector<std::pair<std::string, std::string>>{
             {R"({"tolerances": {"Rmin": "five"}})", "tolerances.Rmin"},
             {R"({"kinds": ["design", "flying"]})", "kinds"},
             {R"({"levels": [4]})", "levels"},
             {R"({"ranges": {"alpha": [3, 2]}})", "ranges.alpha"},
             {R"({"colour": 1})", "colour"},
             {R"([1])", ""}}) {
        const ChoicesReading bad = ReadChoices(text);
        EXPECT_FALSE(bad.choices) << text;
        EXPECT_NE(bad.error.find(member), std::string::npos) << bad.error;
    }
}
