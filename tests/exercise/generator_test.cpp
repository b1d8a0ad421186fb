// The generator: every seed of every level gives a solvable, reasonable case; a code always gives the
// same case; a few codes give fixed cases, so that any change of the generator shows here.
#include <gtest/gtest.h>

#include <cmath>

#include "analysisparts.h"
#include "exercisefixture.h"
#include "exercisetexts.h"
#include "generator.h"
#include "stepping.h"

using namespace zorvek;
using namespace zorvek::exercise;

namespace {

// Everything the generator promises of one case, checked from the outside.
void ExpectReasonable(const Exercise& ex, Level level) {
    const LevelRanges ranges = RangesOf(level);
    const DesignOutcome again = Calcular(ex.texts, ex.Settings("ENG", "."));
    ASSERT_EQ(again.reached, Reached::Complete) << again.error;
    const DesignInputs& in = again.inputs;
    EXPECT_LT(in.xB, in.zF);
    EXPECT_LT(in.zF, in.xD);
    EXPECT_GT(in.E, 0);
    EXPECT_LE(in.E, 1);
    const int stages = static_cast<int>(std::ceil(again.NPT));
    EXPECT_GE(stages, ranges.minStages);
    EXPECT_LE(stages, ranges.maxStages);
    EXPECT_GE(stages, 3);
    EXPECT_LE(stages, 25);
    const int feed = static_cast<int>(std::ceil(again.NF));
    EXPECT_GE(feed, 2);
    EXPECT_LE(feed, stages - 1);
    EXPECT_GE(in.R / again.Rmin, ranges.minFactor);
    EXPECT_LE(in.R / again.Rmin, ranges.maxFactor);
    for (size_t i = 1; i + 1 < again.stairPoints.size(); ++i)
        EXPECT_GE(std::hypot(again.stairPoints[i].x - again.stairPoints[i - 1].x,
                             again.stairPoints[i].y - again.stairPoints[i - 1].y),
                  kMinimumStep);
    // No pinch inside the column: the true minimum reflux (tangent pinches included) is the q-line's.
    const MinimumReflux m = TrueMinimumReflux(in, ex.Model(), {again.xm, again.ym, again.MinRefluxSlope});
    EXPECT_TRUE(m.found);
    EXPECT_NEAR(m.RminTrue, again.Rmin, 1e-9 * again.Rmin);
    // The flows close both balances.
    EXPECT_NEAR(ex.D + ex.B, ex.F, 1e-9 * ex.F);
    EXPECT_NEAR(ex.D * in.xD + ex.B * in.xB, ex.F * in.zF, 1e-9 * ex.F);
    EXPECT_GT(ex.D, 0);
    EXPECT_GT(ex.B, 0);
}

} // namespace

class GeneratorLevels : public ::testing::TestWithParam<Level> {};

TEST_P(GeneratorLevels, AThousandSeedsGiveSolvableReasonableCases) {
    ExerciseGenerator generator(exercise_test::Library());
    int tableCases = 0;
    for (std::uint32_t i = 0; i < 1000; ++i) {
        // Seeds spread over the whole range, the small ones included.
        const ExerciseCode code{GetParam(), static_cast<std::uint32_t>((i * 1073741u + i) % kSeedLimit)};
        const GenerateResult r = generator.Generate(code);
        ASSERT_EQ(r.status, GenerateStatus::Ok) << CodeText(code);
        ASSERT_EQ(r.exercise.code, code);
        ExpectReasonable(r.exercise, GetParam());
        if (HasFailure()) FAIL() << CodeText(code);
        tableCases += r.exercise.tableMode ? 1 : 0;
    }
    // Real pairs are the advanced level's, and only its.
    EXPECT_EQ(tableCases, GetParam() == Level::Advanced ? 1000 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, GeneratorLevels, ::testing::Values(Level::Basic, Level::Intermediate, Level::Advanced),
    [](const ::testing::TestParamInfo<Level>& info) {
        return LevelName(info.param, "ENG").substr(0, LevelName(info.param, "ENG").find(' '));
    });

TEST(Generator, TheSameCodeGivesTheSameCase) {
    for (Level level : {Level::Basic, Level::Intermediate, Level::Advanced}) {
        const ExerciseCode code{level, 987654};
        const GenerateResult a = ExerciseGenerator(exercise_test::Library()).Generate(code);
        ExerciseGenerator reused(exercise_test::Library());
        reused.Generate({level, 5}); // a generator that has drawn other cases before
        const GenerateResult b = reused.Generate(code);
        ASSERT_EQ(a.status, GenerateStatus::Ok);
        ASSERT_EQ(b.status, GenerateStatus::Ok);
        const CaseTexts &s = a.exercise.texts, &t = b.exercise.texts;
        EXPECT_EQ(std::tie(s.alpha, s.q, s.zF, s.xD, s.xB, s.R, s.E),
                  std::tie(t.alpha, t.q, t.zF, t.xD, t.xB, t.R, t.E));
        EXPECT_EQ(a.exercise.F, b.exercise.F);
        EXPECT_EQ(a.exercise.nameA_ENG, b.exercise.nameA_ENG);
        EXPECT_EQ(a.exercise.table, b.exercise.table);
        EXPECT_EQ(a.exercise.outcome.NPT, b.exercise.outcome.NPT);
        EXPECT_EQ(a.exercise.outcome.texts, b.exercise.outcome.texts);
    }
}

TEST(Generator, FixedCodesGiveFixedCases) {
    // Written down when the generator was made: a change of the draws, their order or the checks
    // changes these cases (and every code students and teachers have kept). The advanced level's cases
    // also follow the component library's equilibrium: rewritten when modified UNIFAC became the
    // automatic model of n-hexane and n-heptane (and of toluene and o-xylene).
    struct Fixed {
        ExerciseCode code;
        const char *alpha, *q, *zF, *xD, *xB, *R, *E;
        double F;
        const char* nameA;
    };
    const Fixed fixed[] = {
        {{Level::Basic, 0}, "2.9", "1", "0.35", "0.92", "0.04", "1.9", "1", 100, ""},
        {{Level::Intermediate, 7919}, "3", "1.2", "0.34", "0.9", "0.02", "1.2", "1", 120, ""},
        {{Level::Advanced, 7919}, "2", "0.5", "0.42", "0.83", "0.06", "2", "1", 150, "n-Hexane"},
        {{Level::Advanced, 15838}, "2", "1.3", "0.29", "0.86", "0.07", "1.8", "0.7", 250, "n-Hexane"},
    };
    ExerciseGenerator generator(exercise_test::Library());
    for (const Fixed& f : fixed) {
        const GenerateResult r = generator.Generate(f.code);
        ASSERT_EQ(r.status, GenerateStatus::Ok);
        const CaseTexts& t = r.exercise.texts;
        EXPECT_EQ(t.alpha, f.alpha);
        EXPECT_EQ(t.q, f.q);
        EXPECT_EQ(t.zF, f.zF);
        EXPECT_EQ(t.xD, f.xD);
        EXPECT_EQ(t.xB, f.xB);
        EXPECT_EQ(t.R, f.R);
        EXPECT_EQ(t.E, f.E);
        EXPECT_EQ(r.exercise.F, f.F);
        EXPECT_EQ(r.exercise.nameA_ENG, f.nameA) << CodeText(f.code);
    }
}

TEST(Generator, TheAdvancedLevelNeedsTheLibrary) {
    ExerciseGenerator generator(nullptr);
    EXPECT_EQ(generator.Generate({Level::Advanced, 1}).status, GenerateStatus::NeedsLibrary);
    EXPECT_EQ(generator.Generate({Level::Intermediate, 1}).status, GenerateStatus::Ok);
}

TEST(Generator, StartupCaseSolvesToItsPublishedNumbers) {
    const Exercise ex = exercise_test::StartupExercise();
    EXPECT_NEAR(ex.outcome.Rmin, 1.7882, 5e-5);
    EXPECT_NEAR(ex.outcome.NPT, 7.5471, 5e-5);
    EXPECT_NEAR(ex.outcome.NF, 4.3477, 5e-5);
    EXPECT_EQ(ex.WholeStages(), 8);
    EXPECT_EQ(ex.FeedStage(), 5);
    EXPECT_NEAR(ex.D, 100 * (0.46 - 0.17) / (0.85 - 0.17), 1e-12);
}

TEST(DecimalText, WritesWholeCountsOfDecimals) {
    const struct {
        long long n;
        int decimals;
        const char* text;
    } cases[] = {{46, 2, "0.46"}, {250, 2, "2.5"}, {-20, 2, "-0.2"}, {3, 0, "3"},
                 {100, 2, "1"},   {5, 2, "0.05"},  {0, 2, "0"},      {125, 2, "1.25"}};
    for (const auto& c : cases) EXPECT_EQ(DecimalText(c.n, c.decimals), c.text) << c.n;
}
