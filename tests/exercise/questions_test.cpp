// Typed answers: the strict reading with either decimal symbol, and the grades with their tolerances on
// the start-up case (Rmin 1.7882, NPT 7.5471, NF 4.3477, D = 100 x 0.29 / 0.68 = 42.647 kmol/h).
#include <gtest/gtest.h>

#include "exercisefixture.h"
#include "questions.h"

using namespace zorvek::exercise;

TEST(ReadAnswer, AcceptsEitherDecimalSymbolAndNothingElse) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1,79", 1.79}, {"1.79", 1.79}, {" -2.5e1 ", -25}, {"+3", 3},       {"8", 8}, {",5", 0.5},
        {"7.", 7},      {"1,2,3", {}},  {"1.234,5", {}},   {"12 kmol", {}}, {"", {}}, {"abc", {}},
        {".", {}},      {"1e", {}},     {"- 1", {}},       {"1 2", {}},
    };
    for (const auto& c : cases) {
        const std::optional<double> v = ReadAnswer(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v && c.value) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
}

TEST(GradeAnswer, GradesWithTheStatedTolerances) {
    const Exercise startup = exercise_test::StartupExercise();
    const Exercise halfEfficiency = exercise_test::StartupExercise("0.5"); // plates 15.094, feed 8.695
    const struct {
        const Exercise& ex;
        Question q;
        const char* typed;
        GradeStatus status;
    } cases[] = {
        {startup, Question::Rmin, "1,79", GradeStatus::Right},
        {startup, Question::Rmin, "1.84", GradeStatus::Right}, // 2.9 % above
        {startup, Question::Rmin, "1.85", GradeStatus::Wrong}, // 3.5 % above
        {startup, Question::Rmin, "1.74", GradeStatus::Right}, // 2.7 % below
        {startup, Question::Rmin, "1.73", GradeStatus::Wrong}, // 3.3 % below
        {startup, Question::Rmin, "1,7", GradeStatus::Wrong},
        {startup, Question::Stages, "7,55", GradeStatus::Right},
        {startup, Question::Stages, "8", GradeStatus::Right},    // the whole stages, counted up
        {startup, Question::Stages, "7.84", GradeStatus::Right}, // within 0.3
        {startup, Question::Stages, "7.9", GradeStatus::Wrong},
        {startup, Question::Stages, "7", GradeStatus::Wrong},
        {startup, Question::FeedStage, "5", GradeStatus::Right},
        {startup, Question::FeedStage, "4.1", GradeStatus::Right},
        {startup, Question::FeedStage, "4", GradeStatus::Wrong}, // stage 4 does not cross the q-line
        {startup, Question::Distillate, "42,6", GradeStatus::Right},
        {startup, Question::Distillate, "43.1", GradeStatus::Wrong}, // 1.06 % above
        {startup, Question::Bottoms, "57.35", GradeStatus::Right},
        {startup, Question::Bottoms, "42.65", GradeStatus::Wrong},
        {startup, Question::Bottoms, "", GradeStatus::Empty},
        {startup, Question::Bottoms, "  ", GradeStatus::Empty},
        {startup, Question::Bottoms, "57 kmol/h", GradeStatus::NotANumber},
        {halfEfficiency, Question::Stages, "16", GradeStatus::Right},
        {halfEfficiency, Question::Stages, "15,1", GradeStatus::Right},
        {halfEfficiency, Question::Stages, "8", GradeStatus::Wrong}, // theoretical, not real plates
        {halfEfficiency, Question::FeedStage, "9", GradeStatus::Right},
        {halfEfficiency, Question::FeedStage, "5", GradeStatus::Wrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GradeAnswer(c.ex, c.q, c.typed).status, c.status)
            << static_cast<int>(c.q) << " '" << c.typed << "' E " << c.ex.texts.E;
    EXPECT_DOUBLE_EQ(GradeAnswer(startup, Question::Rmin, "1,79").value, 1.79);
}
