// The engine's column (one feed, a condenser, a reboiler that boils) written as a general column gives
// the engine's numbers exactly: stages, feed stage, every staircase point, the lines, the q-point and the
// pinch point, and the column analysis's true minimum reflux (for constant alpha the engine's Rmin).
#include "columnfixture.h"

using namespace column_test;

namespace {

struct EngineCase {
    const char *alpha, *q, *zF, *xD, *xB, *R;
};

void ExpectEngineNumbers(const EngineCase& c, const DenseTables* dense) {
    SCOPED_TRACE(std::string("q ") + c.q + ", zF " + c.zF + ", xD " + c.xD + ", xB " + c.xB + ", R " + c.R +
                 (dense ? ", table" : ", alpha " + std::string(c.alpha)));
    const DesignOutcome e = analysis_test::Solve(
        {.alpha = c.alpha, .q = c.q, .zF = c.zF, .xD = c.xD, .xB = c.xB, .R = c.R}, dense);
    ASSERT_EQ(e.reached, Reached::Complete) << e.error;
    const DesignInputs& in = e.inputs;
    const ColumnInput base = dense ? TableColumn(dense) : AlphaColumn(in.alpha);

    // Condenser and reboiler kinds that are not stages do not change a number: only the labels.
    for (auto [condenser, reboiler] : {std::pair{CondenserKind::Total, ReboilerKind::Partial},
                                       std::pair{CondenserKind::Partial, ReboilerKind::Partial},
                                       std::pair{CondenserKind::Total, ReboilerKind::Total}}) {
        ColumnInput plan = Simple(base, in.q, in.zF, in.xD, in.xB, in.R);
        plan.condenser = condenser;
        plan.reboiler = reboiler;
        const ColumnOutcome o = SolveColumn(plan);
        ASSERT_TRUE(o.ok) << Why(o);
        EXPECT_EQ(o.N, e.NPT);
        ASSERT_EQ(o.feeds.size(), 1u);
        EXPECT_EQ(o.feeds[0].position, e.NF);
        EXPECT_EQ(o.feeds[0].stage, static_cast<int>(std::ceil(e.NF)));
        ASSERT_EQ(o.staircase.size(), e.stairPoints.size());
        for (size_t i = 0; i < o.staircase.size(); ++i) {
            EXPECT_EQ(o.staircase[i].x, e.stairPoints[i].x) << "point " << i + 1;
            EXPECT_EQ(o.staircase[i].y, e.stairPoints[i].y) << "point " << i + 1;
        }
        ASSERT_EQ(o.sections.size(), 2u);
        EXPECT_EQ(o.sections[0].slope, e.mE);
        EXPECT_EQ(o.sections[0].intercept, e.bE);
        EXPECT_EQ(o.sections[1].slope, e.mS);
        EXPECT_EQ(o.sections[1].intercept, e.bS);
        EXPECT_EQ(o.feeds[0].onLines.x, e.xq);
        EXPECT_EQ(o.feeds[0].onLines.y, e.yq);
        ASSERT_TRUE(o.feeds[0].onCurve.has_value());
        EXPECT_EQ(o.feeds[0].onCurve->x, e.xm);
        EXPECT_EQ(o.feeds[0].onCurve->y, e.ym);
        // The drawn lines are the engine's: distillate point to q-point to bottoms point.
        EXPECT_EQ(o.sections[0].from.x, in.xD);
        EXPECT_EQ(o.sections[0].to.x, e.xq);
        EXPECT_EQ(o.sections[1].to.x, in.xB);

        const ColumnAnalysis a = AnalyseColumn(e);
        ASSERT_TRUE(a.minimum.found);
        ASSERT_TRUE(o.Rmin.has_value());
        EXPECT_EQ(*o.Rmin, a.minimum.RminTrue);
        if (!dense) {
            EXPECT_EQ(*o.Rmin, e.Rmin);
        }
        ASSERT_TRUE(o.Nmin.has_value());
        EXPECT_EQ(*o.Nmin, a.total.Nmin);
        ExpectBalances(plan, o);
        ExpectSectionBalances(plan, o);
    }
}

const EngineCase kCases[] = {
    {"2", "0.5", "0.46", "0.85", "0.17", "3"},   // the start-up case
    {"2", "0.5", "0.46", "0.85", "0.17", "1.9"}, // two listing columns
    {"2.5", "1", "0.5", "0.95", "0.05", "2"},    {"1.5", "1.3", "0.4", "0.9", "0.1", "8"},
    {"4", "0", "0.3", "0.98", "0.02", "5"},      {"3", "-0.5", "0.6", "0.95", "0.1", "3"},
    {"6", "1", "0.2", "0.99", "0.01", "1.2"},    {"1.2", "0.8", "0.5", "0.8", "0.2", "12"},
};

} // namespace

TEST(SimpleColumn, IsTheEnginesColumnOnConstantAlpha) {
    for (const EngineCase& c : kCases) ExpectEngineNumbers(c, nullptr);
}

TEST(SimpleColumn, IsTheEnginesColumnOnTables) {
    // The default 21-point table (alpha 2 at its points), measured-like ethanol-water, and a table with
    // an azeotrope at x = 0.89 (the targets below it).
    const auto startUp = analysis_test::DenseOf(analysis_test::Grid(0.05, 0.95, 0.05),
                                                [](double x) { return 2 * x / (1 + x); });
    for (const EngineCase& c : kCases)
        if (std::string(c.alpha) == "2") ExpectEngineNumbers(c, startUp.get());
    const auto ethanol = analysis_test::EthanolWater();
    ExpectEngineNumbers({"2", "1", "0.3", "0.8", "0.02", "1.5"}, ethanol.get());
    ExpectEngineNumbers({"2", "0.6", "0.1", "0.7", "0.01", "6"}, ethanol.get());
    const auto azeotrope = analysis_test::AzeotropeTable();
    ExpectEngineNumbers({"2", "1", "0.4", "0.8", "0.05", "6"}, azeotrope.get());
}

TEST(SimpleColumn, RefluxRelativeToTheMinimumIsThatMultiple) {
    ColumnInput plan = Simple(AlphaColumn(2), 0.5, 0.46, 0.85, 0.17, 3);
    const ColumnOutcome atR = SolveColumn(plan);
    ASSERT_TRUE(atR.ok) << Why(atR);
    plan.R.reset();
    plan.RoverRmin = 1.5;
    const ColumnOutcome o = SolveColumn(plan);
    ASSERT_TRUE(o.ok) << Why(o);
    EXPECT_EQ(*o.Rmin, *atR.Rmin);
    EXPECT_EQ(*o.R, 1.5 * *atR.Rmin);
}

// With a Murphree efficiency the column steps the pseudo-equilibrium curve of each section's line, as
// the column analysis does: the same stages and feed stage, alpha and table alike.
TEST(SimpleColumn, MurphreeStagesAreTheAnalysisStepping) {
    const auto table = analysis_test::EthanolWater();
    for (const DenseTables* dense :
         {static_cast<const DenseTables*>(nullptr), static_cast<const DenseTables*>(table.get())}) {
        for (double E : {0.5, 0.7, 0.95}) {
            SCOPED_TRACE(std::string(dense ? "table" : "alpha") + ", E " + std::to_string(E));
            ColumnInput plan = dense ? Simple(TableColumn(dense), 1, 0.3, 0.8, 0.02, 2)
                                     : Simple(AlphaColumn(2.5), 0.5, 0.45, 0.95, 0.05, 2.5);
            plan.murphree = E;
            const ColumnOutcome o = SolveColumn(plan);
            ASSERT_TRUE(o.ok) << Why(o);
            DesignInputs in{
                plan.model.alpha, plan.feeds[0].q, plan.feeds[0].z, *plan.xD, *plan.xB, *plan.R, 1};
            const std::optional<OperatingLines> lines = OperatingLinesAt(in, in.R);
            ASSERT_TRUE(lines.has_value());
            const std::optional<MurphreeStepping> m = MurphreeStages(in, plan.model, *lines, E);
            ASSERT_TRUE(m.has_value());
            EXPECT_EQ(o.N, m->N);
            EXPECT_EQ(o.feeds[0].position, m->NF);
        }
    }
}
