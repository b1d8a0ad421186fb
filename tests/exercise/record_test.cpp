// The student's record as CSV: the header in the interface language, one row per exercise, fields quoted
// where a spreadsheet needs it.
#include <gtest/gtest.h>

#include "record.h"

using namespace zorvek::exercise;

TEST(RecordCsv, WritesAHeaderAndOneRowPerExercise) {
    ExerciseRecord r;
    r.code = "2-7KQF9M3";
    r.student = "Pérez, Ana \"la Rápida\"";
    r.started = "2026-03-14 09:30:05";
    r.seconds = 754;
    r.score.steps = 21;
    r.score.done = 21;
    r.score.firstTry = 19;
    r.score.hints = 1;
    r.score.shown = 1;
    r.answers = {"1,79", "8", "5", "", "57.3"};
    r.grades[0].status = GradeStatus::Right;
    r.grades[1].status = GradeStatus::Right;
    r.grades[2].status = GradeStatus::Wrong;
    r.grades[4].status = GradeStatus::Right;
    EXPECT_EQ(r.QuestionsRight(), 3);
    EXPECT_EQ(r.QuestionsGraded(), 4);
    const std::string csv = RecordCsv({r, r}, "ENG");
    const std::string header =
        "code,student,started,seconds,steps,steps done,right at first try,hints,done for "
        "you,wrong clicks,score %,Rmin,Rmin right,stages,stages right,feed stage,feed "
        "stage right,D,D right,B,B right,questions right\r\n";
    const std::string row =
        "2-7KQF9M3,\"Pérez, Ana \"\"la Rápida\"\"\",2026-03-14 09:30:05,754,21,21,19,1,1,0,90,"
        "\"1,79\",1,8,1,5,0,,,57.3,1,3\r\n";
    EXPECT_EQ(csv, header + row + row);
    EXPECT_EQ(RecordCsv({}, "ESP").rfind("código,alumno,comienzo,segundos,", 0), 0u);
    EXPECT_EQ(RecordCsv({}, "FRA").substr(0, 5), ",,,,,");
}
