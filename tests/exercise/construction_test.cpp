// The exact construction and the check of each click: the start-up case against its published staircase,
// identities of the steps on generated cases, and every kind of click in one table.
#include <gtest/gtest.h>

#include <cmath>

#include "construction.h"
#include "exercisefixture.h"

using namespace zorvek;
using namespace zorvek::exercise;

namespace {

// Index of the step across that ends stage k, and of the step down from stage k.
int AcrossIndex(int k) {
    return 5 + 2 * (k - 1);
}
int DownIndex(int k) {
    return 6 + 2 * (k - 1);
}

} // namespace

TEST(ExactConstruction, FollowsThePublishedStaircaseOfTheStartupCase) {
    const Exercise ex = exercise_test::StartupExercise();
    const Construction c = ExactConstruction(ex);
    // Three stream points, the q-line, the enriching line, then 8 stages across and 7 steps down (the
    // drop below the last stage is drawn, not clicked).
    ASSERT_EQ(c.steps.size(), 20u);
    EXPECT_EQ(c.stages, 8);
    EXPECT_NEAR(c.qLineEnd.x, 0.37478, 5e-6);
    EXPECT_NEAR(c.qLineEnd.y, 0.54522, 5e-6);
    EXPECT_NEAR(c.intercept.y, 0.2125, 1e-12);
    // The corners on the operating lines as the stage listing of the start-up case gives them.
    const double listed[][2] = {{0.7391, 0.7668}, {0.6219, 0.6789}, {0.5139, 0.5979}, {0.4264, 0.5323},
                                {0.3627, 0.4544}, {0.2940, 0.3529}, {0.2143, 0.2353}};
    for (int k = 1; k <= 7; ++k) {
        const Step& down = c.steps[static_cast<size_t>(DownIndex(k))];
        EXPECT_EQ(down.kind, StepKind::Down);
        EXPECT_EQ(down.stage, k);
        EXPECT_NEAR(down.target.x, listed[k - 1][0], 5e-5) << k;
        EXPECT_NEAR(down.target.y, listed[k - 1][1], 5e-5) << k;
        // NF = 4.3477: stage 5 is the feed stage, the step down from it the first on the stripping line.
        EXPECT_EQ(down.stripping, k >= 5) << k;
        EXPECT_EQ(down.feedSwitch, k == 5) << k;
    }
    EXPECT_NEAR(c.finalPoint.x, 0.1334, 5e-5);
    EXPECT_NEAR(c.finalPoint.y, 0.1159, 5e-5);
}

TEST(ExactConstruction, StepsAreHorizontalToTheCurveAndVerticalToTheirLine) {
    ExerciseGenerator generator(exercise_test::Library());
    for (Level level : {Level::Basic, Level::Intermediate, Level::Advanced}) {
        for (std::uint32_t seed = 0; seed < 40; ++seed) {
            const GenerateResult r = generator.Generate({level, seed * 99991u});
            ASSERT_EQ(r.status, GenerateStatus::Ok);
            const Exercise& ex = r.exercise;
            const Construction c = ExactConstruction(ex);
            const EquilibriumModel model = ex.Model();
            FailureRecord failures;
            Point last = c.distillate;
            int switches = 0;
            for (size_t i = 5; i < c.steps.size(); ++i) {
                const Step& s = c.steps[i];
                if (s.kind == StepKind::Across) {
                    EXPECT_NEAR(s.target.y, last.y, 1e-12); // the first starts at the line's y at xD
                    EXPECT_NEAR(s.target.x, model.EquilibriumX(s.target.y, failures), 1e-12);
                } else {
                    EXPECT_EQ(s.target.x, last.x);
                    const double line = s.stripping ? c.mS * s.target.x + c.bS : c.mE * s.target.x + c.bE;
                    EXPECT_NEAR(s.target.y, line, 1e-12);
                    if (s.feedSwitch) {
                        ++switches;
                        EXPECT_EQ(s.stage, ex.FeedStage());
                    }
                }
                last = s.target;
            }
            EXPECT_FALSE(failures.Failed());
            EXPECT_EQ(switches, 1);
            EXPECT_EQ(c.stages, ex.WholeStages());
        }
    }
}

TEST(CheckClick, TellsEachKindOfClickApart) {
    const Exercise ex = exercise_test::StartupExercise();
    const Construction c = ExactConstruction(ex);
    const double tol = 0.01;
    const Point d = c.distillate;
    auto at = [&](int index) { return c.steps[static_cast<size_t>(index)].target; };
    const Point down4 = at(DownIndex(4)), down5 = at(DownIndex(5)), across1 = at(AcrossIndex(1)),
                down1 = at(DownIndex(1));
    struct Case {
        int step;
        Point click;
        Verdict verdict;
    };
    const Case cases[] = {
        // The stream points, on and off the diagonal.
        {0, d, Verdict::Right},
        {0, {d.x + 0.006, d.y - 0.006}, Verdict::Right},
        {0, {0.85, 0.80}, Verdict::NotOnDiagonal},
        {0, {0.46, 0.46}, Verdict::OtherStreamPoint},
        {0, {0.70, 0.70}, Verdict::StreamPointMisplaced},
        {1, {0.17, 0.17}, Verdict::Right},
        {2, {0.17, 0.17}, Verdict::OtherStreamPoint},
        {2, {0.46, 0.46}, Verdict::Right},
        {0, {1.2, 0.5}, Verdict::OutsideDiagram},
        // The q-line x + y = 0.92 from (0.46, 0.46) up to the curve at (0.37478, 0.54522).
        {3, {0.40, 0.52}, Verdict::Right},
        {3, {0.30, 0.62}, Verdict::Right}, // beyond the curve, on the same line
        {3, {0.44, 0.48}, Verdict::QLineTooClose},
        {3, {0.52, 0.40}, Verdict::QLineWrongWay},
        {3, {0.40, 0.60}, Verdict::QLineOffLine},
        // The enriching line's intercept xD / (R + 1) = 0.2125.
        {4, {0, 0.2125}, Verdict::Right},
        {4, {0.1, 0.2875}, Verdict::InterceptOffAxis}, // on the line, not on the axis
        {4, {0, 0.30}, Verdict::InterceptWrong},
        // Stage 1 across, and down from it.
        {AcrossIndex(1), across1, Verdict::Right},
        {AcrossIndex(1), {across1.x + 0.05, across1.y}, Verdict::NotOnCurve},
        {AcrossIndex(1), {across1.x, across1.y - 0.05}, Verdict::NotHorizontal},
        {DownIndex(1), {down1.x - 0.04, down1.y}, Verdict::NotVertical},
        {DownIndex(1), {down1.x, down1.y - 0.06}, Verdict::NotOnOperatingLine},
        // Stage 4 stays above xq: the stripping line is too early. Stage 5 is the feed stage: the
        // enriching line is too late.
        {DownIndex(4), {down4.x, c.mS * down4.x + c.bS}, Verdict::SwitchedTooEarly},
        {DownIndex(4), down4, Verdict::Right},
        {DownIndex(5), {down5.x, c.mE * down5.x + c.bE}, Verdict::SwitchedTooLate},
        {DownIndex(5), down5, Verdict::Right},
    };
    for (const Case& k : cases) {
        const ClickCheck check = CheckClick(c, k.step, k.click, tol);
        EXPECT_EQ(check.verdict, k.verdict) << "step " << k.step << " at " << k.click.x << ", " << k.click.y;
        if (check.verdict == Verdict::Right) {
            EXPECT_EQ(check.snapped.x, at(k.step).x);
            EXPECT_EQ(check.snapped.y, at(k.step).y);
        }
    }
    EXPECT_EQ(CheckClick(c, 0, {0.46, 0.46}, tol).other, StepKind::Feed);
    EXPECT_EQ(CheckClick(c, 2, {0.17, 0.17}, tol).other, StepKind::Bottoms);
    // A right click snaps the q-line to its end on the curve, wherever on the line it was made.
    EXPECT_NEAR(CheckClick(c, 3, {0.40, 0.52}, tol).snapped.x, 0.37478, 5e-6);
}

TEST(CheckClick, QLinesOfEveryFeedStateHaveTheirDirection) {
    // Vertical (q = 1), horizontal (q = 0), rising to the right (q > 1), and a superheated feed (q < 0).
    for (const std::string q : {"1", "0", "1.3", "-0.2"}) {
        SCOPED_TRACE(q);
        exercise::Exercise ex;
        ex.texts = CaseTexts{"2", q, "0.46", "0.85", "0.17", "6", "1"};
        ASSERT_TRUE(SolveExercise(ex));
        const Construction c = ExactConstruction(ex);
        const Point end = c.qLineEnd, feed = c.feed;
        const Point far{feed.x + 0.9 * (end.x - feed.x), feed.y + 0.9 * (end.y - feed.y)};
        const Point back{feed.x - 0.9 * (end.x - feed.x), feed.y - 0.9 * (end.y - feed.y)};
        EXPECT_EQ(CheckClick(c, 3, far, 0.01).verdict, Verdict::Right);
        EXPECT_EQ(CheckClick(c, 3, back, 0.01).verdict, Verdict::QLineWrongWay);
    }
}

TEST(ClickTolerance, IsThePixelToleranceWithAFloorInComposition) {
    EXPECT_DOUBLE_EQ(ClickTolerance(400), 0.02);
    EXPECT_DOUBLE_EQ(ClickTolerance(800), 0.01);
    EXPECT_DOUBLE_EQ(ClickTolerance(4000), kCompositionTolerance);
    EXPECT_DOUBLE_EQ(ClickTolerance(0), kCompositionTolerance);
}
