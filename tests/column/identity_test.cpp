// The identities of every solved column, on a table of columns of every kind: the overall and component
// balances close to 1e-9, each section's line is its balance and meets the next on the stream's q-line,
// every stage is one step of its own section's line and the equilibrium (or Murphree) curve, and the
// whole stages of a section are the closed form of that stepping (Smoker's equation, constant alpha).
#include <functional>

#include "analysisparts.h"
#include "columnfixture.h"

using namespace column_test;

namespace {

struct Case {
    const char* name;
    std::function<ColumnInput()> make;
};

ColumnInput TwoFeedsAndDraw() {
    ColumnInput s = AlphaColumn(2.5);
    s.feeds = {{100, 0.6, 1, {}}, {50, 0.3, 0.5, {}}};
    s.draws = {{DrawPhase::Liquid, 10, 0.8, {}}};
    s.xD = 0.95;
    s.xB = 0.05;
    s.R = 2;
    return s;
}

const DenseTables* EthanolWater() {
    static const auto dense = analysis_test::EthanolWater();
    return dense.get();
}

const Case kColumns[] = {
    {"two feeds and a liquid draw", TwoFeedsAndDraw},
    {"partial condenser, total reboiler, vapour draw, boilup given",
     [] {
         ColumnInput s = TwoFeedsAndDraw();
         s.condenser = CondenserKind::Partial;
         s.reboiler = ReboilerKind::Total;
         s.draws = {{DrawPhase::Vapour, 15, 0.5, {}}};
         s.R.reset();
         s.boilup = 2.5;
         return s;
     }},
    {"superheated and subcooled feeds at given stages",
     [] {
         ColumnInput s = AlphaColumn(3);
         s.feeds = {{60, 0.55, -0.3, 6}, {40, 0.35, 1.4, 9}};
         s.xD = 0.97;
         s.xB = 0.03;
         s.R = 3;
         return s;
     }},
    {"open steam",
     [] {
         ColumnInput s = AlphaColumn(3);
         s.reboiler = ReboilerKind::Steam;
         s.feeds = {{100, 0.3, 1, {}}};
         s.xD = 0.9;
         s.xB = 0.02;
         s.R = 1.5;
         return s;
     }},
    {"open steam, two feeds and a draw given by its stage",
     [] {
         ColumnInput s = AlphaColumn(2.8);
         s.reboiler = ReboilerKind::Steam;
         s.feeds = {{70, 0.5, 1, {}}, {30, 0.2, 0.8, {}}};
         s.draws = {{DrawPhase::Liquid, 8, {}, 4}};
         s.xD = 0.93;
         s.xB = 0.01;
         s.R = 2.2;
         return s;
     }},
    {"stripping column, boilup given",
     [] {
         ColumnInput s = AlphaColumn(2.5);
         s.condenser = CondenserKind::None;
         s.feeds = {{100, 0.3, 1, {}}};
         s.xB = 0.02;
         s.boilup = 2;
         return s;
     }},
    {"stripping column, both products given, open steam",
     [] {
         ColumnInput s = AlphaColumn(4);
         s.condenser = CondenserKind::None;
         s.reboiler = ReboilerKind::Steam;
         s.feeds = {{100, 0.2, 1.1, 1}};
         s.xD = 0.45;
         s.xB = 0.005;
         return s;
     }},
    {"enriching column with a side feed",
     [] {
         ColumnInput s = AlphaColumn(2.5);
         s.reboiler = ReboilerKind::None;
         s.feeds = {{30, 0.7, 1, {}}, {100, 0.5, 0, {}}};
         s.xD = 0.92;
         s.R = 3;
         return s;
     }},
    {"enriching column, both products given",
     [] {
         ColumnInput s = AlphaColumn(2.5);
         s.reboiler = ReboilerKind::None;
         s.feeds = {{100, 0.5, 0, {}}};
         s.xD = 0.85;
         s.xB = 0.33;
         return s;
     }},
    {"Murphree efficiency 0.7",
     [] {
         ColumnInput s = TwoFeedsAndDraw();
         s.murphree = 0.7;
         return s;
     }},
    {"a liquid and a vapour draw given by their stages",
     [] {
         ColumnInput s = TwoFeedsAndDraw();
         s.draws = {{DrawPhase::Liquid, 10, {}, 3}, {DrawPhase::Vapour, 12, {}, 9}};
         return s;
     }},
    {"ethanol-water table, two feeds and a liquid draw",
     [] {
         ColumnInput s = TableColumn(EthanolWater());
         s.feeds = {{100, 0.3, 1, {}}, {40, 0.1, 1, {}}};
         s.draws = {{DrawPhase::Liquid, 5, 0.5, {}}};
         s.xD = 0.8;
         s.xB = 0.01;
         s.R = 2.5;
         return s;
     }},
};

// The section holding stage n: the one whose line gave the stage's vapour.
const ColumnSection& SectionOf(const ColumnOutcome& o, int n) {
    for (const ColumnSection& s : o.sections)
        if (s.top <= n && n <= s.bottom) return s;
    ADD_FAILURE() << "no section holds stage " << n;
    return o.sections.front();
}

} // namespace

TEST(ColumnIdentities, EverySolvedColumnClosesItsBalancesAndStepsItsOwnLines) {
    for (const Case& c : kColumns) {
        SCOPED_TRACE(c.name);
        const ColumnInput plan = c.make();
        const ColumnOutcome o = SolveColumn(plan);
        ASSERT_TRUE(o.ok) << Why(o);
        ExpectBalances(plan, o);
        ExpectSectionBalances(plan, o);
        EXPECT_GT(o.N, o.stagesWhole - 1);
        EXPECT_LE(o.N, o.stagesWhole);
        double x = o.top.x;
        for (const ColumnStep& step : o.steps) {
            const ColumnSection& s = SectionOf(o, step.stage);
            if (plan.condenser == CondenserKind::None && step.stage == 1) {
                EXPECT_NEAR(step.y, o.xD, 1e-15); // the distillate is stage 1's vapour
            } else {
                EXPECT_NEAR(step.y, s.slope * x + s.intercept, 1e-12) << "stage " << step.stage;
            }
            FailureRecord failures;
            const double E = plan.condenser == CondenserKind::Partial && step.stage == 1 ? 1 : plan.murphree;
            EXPECT_EQ(step.x, MurphreePseudoX(step.y, s.slope, s.intercept, E, plan.model, 0, failures));
            x = step.x;
        }
        // The bottom end: the last stage's liquid passes the bottoms, the line ends at the bottom point.
        const ColumnSection& last = o.sections.back();
        EXPECT_LT(o.steps.back().x, o.xB);
        EXPECT_NEAR(last.slope * o.bottom.x + last.intercept, o.bottom.y, 1e-12);
    }
}

TEST(ColumnIdentities, EachEndHasItsOwnBottomPointAndFlows) {
    for (const Case& c : kColumns) {
        SCOPED_TRACE(c.name);
        const ColumnInput plan = c.make();
        const ColumnOutcome o = SolveColumn(plan);
        ASSERT_TRUE(o.ok) << Why(o);
        const ColumnSection& last = o.sections.back();
        switch (plan.reboiler) {
        case ReboilerKind::Partial:
        case ReboilerKind::Total:
            EXPECT_EQ(o.bottom.y, o.xB);
            EXPECT_NEAR(last.L - last.V, o.B, 1e-9 * o.B);
            EXPECT_NEAR(*o.boilup, last.V / o.B, 1e-12);
            break;
        case ReboilerKind::Steam: // the steam is the bottom vapour and carries no A
            EXPECT_EQ(o.bottom.y, 0);
            EXPECT_NEAR(last.V, *o.steam, 1e-9 * *o.steam);
            EXPECT_NEAR(last.L, o.B, 1e-9 * o.B);
            break;
        case ReboilerKind::None: // the last feed's vapour rises into the last stage
            EXPECT_EQ(o.bottom.y, plan.feeds.back().z);
            EXPECT_NEAR(last.V, plan.feeds.back().F, 1e-9);
            EXPECT_TRUE(o.feeds.back().belowLastStage);
            EXPECT_EQ(o.feeds.back().stage, o.stagesWhole + 1);
            break;
        }
        if (plan.condenser == CondenserKind::None) {
            // No reflux: the staircase starts on the top feed's q-line at the distillate's vapour.
            const ColumnFeed& top = plan.feeds.front();
            EXPECT_EQ(o.feeds.front().stage, 1);
            EXPECT_NEAR(top.q * o.top.x - (top.q - 1) * o.top.y, top.z, 1e-12);
            EXPECT_EQ(o.top.y, o.xD);
            EXPECT_EQ(o.sections.front().L, 0);
        } else {
            EXPECT_EQ(o.top.x, o.xD);
            EXPECT_EQ(o.top.y, o.xD);
        }
    }
}

TEST(ColumnIdentities, DrawsGivenByStageCarryTheirStagesComposition) {
    for (const Case& c : kColumns) {
        const ColumnInput plan = c.make();
        bool byStage = false;
        for (const ColumnDraw& d : plan.draws) byStage = byStage || d.stage.has_value();
        if (!byStage) continue;
        SCOPED_TRACE(c.name);
        const ColumnOutcome o = SolveColumn(plan);
        ASSERT_TRUE(o.ok) << Why(o);
        for (size_t i = 0; i < plan.draws.size(); ++i) {
            const ColumnDrawResult& d = o.draws[i];
            EXPECT_EQ(d.stage, *plan.draws[i].stage);
            EXPECT_NEAR(d.composition, d.phase == DrawPhase::Liquid ? d.x : d.y, 1e-12);
        }
    }
}

// Smoker's equation (Trans. AIChE 34 (1938) 165): for constant alpha a section's stepping
// x -> X(m x + b) is a Moebius map, so with its fixed points k1, k2 the ratio (x - k1) / (x - k2) grows
// by the same factor each stage. The stages a section holds follow from its first and last liquids.
TEST(ColumnIdentities, SectionStagesAreSmokersClosedForm) {
    const ColumnInput plan = TwoFeedsAndDraw();
    const ColumnOutcome o = SolveColumn(plan);
    ASSERT_TRUE(o.ok) << Why(o);
    const double a = plan.model.alpha;
    for (const ColumnSection& s : o.sections) {
        if (s.bottom - s.top < 1) continue;
        SCOPED_TRACE("stages " + std::to_string(s.top) + " to " + std::to_string(s.bottom));
        // x' = (m x + b) / (alpha - (alpha - 1)(m x + b)) = (A x + B) / (C x + Dd)
        const double m = s.slope, b = s.intercept;
        const double A = m, B = b, C = -(a - 1) * m, Dd = a - (a - 1) * b;
        // Fixed points: C k^2 + (Dd - A) k - B = 0.
        const double disc = std::sqrt((Dd - A) * (Dd - A) + 4 * C * B);
        const double k1 = (-(Dd - A) + disc) / (2 * C), k2 = (-(Dd - A) - disc) / (2 * C);
        const double lambda = (C * k2 + Dd) / (C * k1 + Dd);
        const double x0 = s.top == 1 ? o.top.x : o.steps[s.top - 2].x;
        const double xn = o.steps[s.bottom - 1].x;
        const double n = std::log(((xn - k1) / (xn - k2)) / ((x0 - k1) / (x0 - k2))) / std::log(lambda);
        EXPECT_NEAR(n, s.bottom - s.top + 1, 1e-8);
    }
}

// At total reflux every section's line is the diagonal whatever the feeds and draws: a column with two
// feeds and a draw at a reflux of a million steps the existing Nmin (stepped on the diagonal).
TEST(ColumnIdentities, TotalRefluxGivesTheExistingMinimumStages) {
    ColumnInput plan = TwoFeedsAndDraw();
    plan.R = 1e6;
    const ColumnOutcome o = SolveColumn(plan);
    ASSERT_TRUE(o.ok) << Why(o);
    ASSERT_TRUE(o.Nmin.has_value());
    SteppingResult scratch;
    const TotalReflux total = TotalRefluxStages({2.5, 1, 0.5, 0.95, 0.05, 1, 1}, plan.model, scratch);
    ASSERT_TRUE(total.found);
    EXPECT_EQ(*o.Nmin, total.Nmin);
    EXPECT_NEAR(o.N, total.Nmin, 1e-4);
}
