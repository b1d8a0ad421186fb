// The student's record as CSV: a header that is the same in every language, the student's ID, one row per
// exercise, fields quoted where a spreadsheet needs it; read back, and records of earlier versions read too.
#include <gtest/gtest.h>

#include "record.h"

using namespace zorvek::exercise;

namespace {

ExerciseRecord Sample() {
    ExerciseRecord r;
    r.code = "2-7KQF9M3";
    r.studentId = "A-017";
    r.student = "Pérez, Ana \"la Rápida\"";
    r.started = "2026-03-14 09:30:05";
    r.seconds = 754;
    r.score.steps = 21;
    r.score.done = 21;
    r.score.firstTry = 19;
    r.score.hints = 1;
    r.score.shown = 1;
    r.asked = {Answer::Rmin, Answer::TheoreticalStages, Answer::FeedStage, Answer::Distillate,
               Answer::Bottoms};
    r.answers = {"1,79", "8", "5", "", "57.3"};
    r.grades.resize(5);
    r.grades[0].status = GradeStatus::Right;
    r.grades[1].status = GradeStatus::Right;
    r.grades[2].status = GradeStatus::Wrong;
    r.grades[4].status = GradeStatus::Right;
    return r;
}

} // namespace

TEST(RecordCsv, WritesAHeaderAndOneRowPerExercise) {
    const ExerciseRecord r = Sample();
    EXPECT_EQ(r.QuestionsRight(), 3);
    EXPECT_EQ(r.QuestionsGraded(), 4);
    const std::string csv = RecordCsv({r, r});
    const std::string header =
        "code,student_id,student,started,seconds,steps,steps_done,first_try,hints,"
        "done_for_you,wrong_clicks,score_percent,asked,answer_1,right_1,answer_2,right_2,"
        "answer_3,right_3,answer_4,right_4,answer_5,right_5,answer_6,right_6,"
        "questions_right\r\n";
    const std::string row =
        "2-7KQF9M3,A-017,\"Pérez, Ana \"\"la Rápida\"\"\",2026-03-14 09:30:05,754,21,21,19,1,"
        "1,0,90,\"Rmin;theoreticalStages;feedStage;D;B\",\"1,79\",1,8,1,5,0,,,57.3,1,,,3\r\n";
    EXPECT_EQ(csv, header + row + row);
}

TEST(RecordCsv, ReadsBackWhatItWrites) {
    ExerciseRecord r = Sample();
    ExerciseRecord choice;
    choice.code = "Q1-0000010";
    choice.studentId = "B;2";
    choice.student = "Li";
    choice.asked = {Answer::Choice};
    choice.answers = {"b"};
    choice.grades = {Grade{GradeStatus::Wrong, 1}};
    const RecordReading read = ReadRecords(RecordCsv({r, choice}));
    ASSERT_TRUE(read.ok()) << read.errorENG;
    EXPECT_FALSE(read.earlierFormat);
    ASSERT_EQ(read.records.size(), 2u);
    const ExerciseRecord& a = read.records[0];
    EXPECT_EQ(a.code, r.code);
    EXPECT_EQ(a.studentId, r.studentId);
    EXPECT_EQ(a.student, r.student);
    EXPECT_EQ(a.seconds, r.seconds);
    EXPECT_EQ(a.score.firstTry, 19);
    EXPECT_EQ(a.score.shown, 1);
    EXPECT_EQ(a.asked, r.asked);
    EXPECT_EQ(a.answers, r.answers);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(a.grades[i].status, r.grades[i].status) << i;
    EXPECT_EQ(read.records[1].studentId, "B;2");
    EXPECT_EQ(read.records[1].asked, choice.asked);
    EXPECT_EQ(read.records[1].answers, choice.answers);
}

TEST(RecordCsv, ReadsEarlierRecordsInEitherLanguage) {
    // A record as earlier versions wrote it: the header in the interface language, no ID, five answers.
    const std::string eng = "code,student,started,seconds,steps,steps done,right at first try,hints,done for "
                            "you,wrong clicks,score %,Rmin,Rmin right,stages,stages right,feed stage,feed "
                            "stage right,D,D right,B,B right,questions right\r\n"
                            "2-7KQF9M3,\"Pérez, Ana\",2026-03-14 09:30:05,754,21,21,19,1,1,0,90,"
                            "\"1,79\",1,8,1,5,0,,,57.3,1,3\r\n";
    const std::string esp =
        "código,alumno,comienzo,segundos,pasos,pasos hechos,bien al primer intento,pistas,"
        "hechos por el programa,clics erróneos,puntuación %,Rmin,Rmin bien,etapas,etapas "
        "bien,etapa de alimentación,etapa de alimentación bien,D,D bien,B,B bien,"
        "preguntas bien\n"
        "2-7KQF9M3,Ana,2026-03-14 09:30:05,754,21,21,19,1,1,0,90,1.79,1,8,1,5,0,,,57.3,1,3\n";
    for (const std::string& text : {eng, esp}) {
        const RecordReading read = ReadRecords(text);
        ASSERT_TRUE(read.ok()) << read.errorENG;
        EXPECT_TRUE(read.earlierFormat);
        ASSERT_EQ(read.records.size(), 1u);
        const ExerciseRecord& r = read.records[0];
        EXPECT_TRUE(r.studentId.empty());
        EXPECT_EQ(r.asked.size(), 5u);
        EXPECT_EQ(r.answers[1], "8");
        EXPECT_EQ(r.answers[4], "57.3");
        EXPECT_EQ(r.grades[2].status, GradeStatus::Wrong);
        EXPECT_EQ(r.grades[3].status, GradeStatus::Empty);
    }
}

TEST(RecordCsv, RefusesWhatIsNoRecordNamingTheRow) {
    const std::string header = RecordCsv({});
    struct Case {
        std::string text, error;
    } cases[] = {
        {"", "The record is empty."},
        {"name,id\r\nAna,1\r\n", "not a ZORVEK exercise record"},
        {header + "2-7KQF9M3,1,Ana,x,many,21,21,19,1,1,0,90,Rmin,1,1,,,,,,,,,,,,1\r\n", "Row 2"},
        {header + "\r\n2-7KQF9M3,1,Ana,x,many,21,21,19,1,1,0,90,Rmin,1,1,,,,,,,,,,,,1\r\n", "Row 3 "},
        {header + "2-7KQF9M3,1,Ana,x,1,21,21,19,1,1,0,90,Rmin;wings,1,1,,,,,,,,,,,,1\r\n", "unknown answer"},
    };
    for (const Case& c : cases) {
        const RecordReading read = ReadRecords(c.text);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.records.empty());
        EXPECT_NE(read.errorENG.find(c.error), std::string::npos) << read.errorENG;
        EXPECT_FALSE(read.errorESP.empty());
    }
}
