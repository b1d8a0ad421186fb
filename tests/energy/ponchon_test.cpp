// The Ponchon-Savarit construction: it reduces to McCabe-Thiele when every molar latent heat is equal and
// sensible heat is nil, every stage closes its material and energy balances, and its failures are named.
#include <gtest/gtest.h>

#include <cmath>

#include "design.h"
#include "energyfixture.h"

namespace zorvek::energy {
namespace {

struct DesignCase {
    const char *alpha, *q, *zF, *xD, *xB, *R;
};
const DesignCase kDesigns[] = {
    {"2", "0.5", "0.46", "0.85", "0.17", "3"}, {"2", "0.5", "0.46", "0.85", "0.17", "1.9"},
    {"2.5", "1", "0.4", "0.95", "0.05", "2"},  {"2.5", "0", "0.4", "0.95", "0.05", "3.5"},
    {"3", "1.3", "0.3", "0.9", "0.02", "1.5"}, {"1.8", "-0.2", "0.6", "0.97", "0.1", "6"},
};

TEST(Ponchon, EqualLatentHeatsWithoutSensibleHeatGiveTheMcCabeThieleCount) {
    const double lambda = 30000;
    for (const DesignCase& d : kDesigns) {
        CaseTexts texts;
        texts.alpha = d.alpha;
        texts.q = d.q;
        texts.zF = d.zF;
        texts.xD = d.xD;
        texts.xB = d.xB;
        texts.R = d.R;
        const DesignOutcome mt = Calcular(texts, CalcSettings{});
        ASSERT_EQ(mt.reached, Reached::Complete) << d.q << " " << d.R;
        PonchonInput in;
        in.zF = mt.inputs.zF;
        in.xD = mt.inputs.xD;
        in.xB = mt.inputs.xB;
        in.R = mt.inputs.R;
        in.HF = (1 - mt.inputs.q) * lambda;
        in.HR = 0;
        in.HV1 = lambda;
        const PonchonResult ps = PonchonSavarit(ConstantLatentHeat(mt.inputs.alpha, lambda), in);
        ASSERT_TRUE(ps.ok()) << d.q << " " << d.R;
        EXPECT_NEAR(ps.N, mt.NPT, 1e-8) << d.q << " " << d.R;
        EXPECT_NEAR(ps.NF, mt.NF, 1e-8) << d.q << " " << d.R;
        // The line through both difference points is the q-line's image: it meets the curves at the
        // q-point of the straight operating lines.
        EXPECT_NEAR(ps.xq, mt.xq, 1e-10);
        EXPECT_NEAR(ps.yq, mt.yq, 1e-10);
        // The curved operating lines are the straight ones.
        for (const XyPoint& p : ps.enrichingCurve) EXPECT_NEAR(p.y, mt.mE * p.x + mt.bE, 1e-10);
        for (const XyPoint& p : ps.strippingCurve) EXPECT_NEAR(p.y, mt.mS * p.x + mt.bS, 1e-10);
    }
}

struct RealCase {
    const char *a, *b;
    thermo::ModelKind model;
    double zF, xD, xB, q, R;
};
const RealCase kReal[] = {
    {"benzene", "toluene", thermo::ModelKind::Ideal, 0.45, 0.95, 0.1, 1, 2},
    {"ethanol", "water", thermo::ModelKind::Nrtl, 0.2, 0.8, 0.02, 1.1, 3},
    {"methanol", "water", thermo::ModelKind::Unifac, 0.36, 0.915, 0.006, 0.6, 1.5},
};

TEST(Ponchon, EveryStageClosesItsMaterialAndEnergyBalances) {
    for (const RealCase& c : kReal) {
        const auto pair = Prepared(c.a, c.b, c.model);
        ASSERT_TRUE(pair);
        EnergyRequest rq;
        rq.pair = pair;
        rq.zF = c.zF;
        rq.xD = c.xD;
        rq.xB = c.xB;
        rq.q = c.q;
        rq.R = c.R;
        rq.feedFlow = 250;
        const EnergyOutcome e = SolveEnergy(rq);
        ASSERT_TRUE(e.ok()) << e.message.eng;
        const PonchonResult& ps = e.ponchon;
        ASSERT_TRUE(ps.ok()) << c.a << " " << e.ponchonMessage.eng;
        const EnthalpyCurves curves = pair->Curves();
        const double scale = ps.D * std::abs(ps.deltaD.H);
        for (size_t n = 0; n < ps.stages.size(); ++n) {
            const PonchonStage& s = ps.stages[n];
            EXPECT_NEAR(curves.YStar(s.x), s.y, 1e-9) << c.a << " stage " << n + 1; // on its tie line
            if (n + 1 == ps.stages.size()) break;
            const PonchonStage& below = ps.stages[n + 1];
            if (!below.stripping) { // net flow D upwards
                EXPECT_NEAR(below.V - s.L, ps.D, 1e-9 * ps.D);
                EXPECT_NEAR(below.V * below.HV - s.L * s.HL, ps.D * ps.deltaD.H, 1e-9 * scale);
            } else { // net flow B downwards
                EXPECT_NEAR(s.L - below.V, ps.B, 1e-9 * ps.B);
                EXPECT_NEAR(s.L * s.HL - below.V * below.HV, ps.B * ps.deltaB.H, 1e-9 * scale);
            }
            if (!s.stripping && below.stripping) { // the feed stage: what enters it leaves it
                ASSERT_GT(n, 0u);
                const PonchonStage& above = ps.stages[n - 1];
                EXPECT_NEAR(rq.feedFlow + above.L + below.V, s.L + s.V, 1e-9 * rq.feedFlow);
                EXPECT_NEAR(rq.feedFlow * e.feed.H + above.L * above.HL + below.V * below.HV,
                            s.L * s.HL + s.V * s.HV, 1e-9 * scale);
            }
        }
        // The difference points are the duties per mole of product.
        EXPECT_NEAR(ps.deltaD.H, e.reflux.H + e.duties.Qc * kSecondsPerHour / ps.D,
                    1e-9 * std::abs(ps.deltaD.H));
        const double HB = pair->curves.HL(c.xB);
        EXPECT_NEAR(ps.deltaB.H, HB - e.duties.Qr * kSecondsPerHour / ps.B, 1e-4 * std::abs(ps.deltaB.H));
    }
}

// Toluene's molar latent heat exceeds benzene's by about 8 %: going down the column the vapour takes up
// more toluene, so less of it rises for the same heat and the stages thin out against constant molar
// overflow on the same curve. The gap narrows as the reflux grows and both reach the total-reflux count.
TEST(Ponchon, BenzeneTolueneNeedsMoreStagesThanConstantMolarOverflowLessSoAtHighReflux) {
    const auto pair = Prepared("benzene", "toluene", thermo::ModelKind::Ideal);
    ASSERT_TRUE(pair);
    EnthalpyCurves flat = pair->Curves();
    const double lambda = 31000;
    flat.HL = [](double) { return 0.0; };
    flat.HV = [lambda](double) { return lambda; };
    double previousGap = 1e9;
    for (double R : {1.5, 2.0, 4.0, 10.0, 100.0}) {
        PonchonInput in;
        in.zF = 0.45;
        in.xD = 0.95;
        in.xB = 0.1;
        in.R = R;
        in.HF = 0;
        in.HR = 0;
        in.HV1 = lambda;
        const PonchonResult cmo = PonchonSavarit(flat, in);
        const thermo::FeedState f = thermo::SaturatedEnds(pair->pair, pair->curves, 0.45);
        in.HF = f.HLsat;
        in.HR = pair->curves.HL(0.95);
        in.HV1 = pair->curves.HV(0.95);
        const PonchonResult real = PonchonSavarit(pair->Curves(), in);
        ASSERT_TRUE(cmo.ok() && real.ok());
        const double gap = real.N - cmo.N;
        EXPECT_GT(gap, 0) << R;
        EXPECT_LT(gap, previousGap) << R;
        previousGap = gap;
    }
    EXPECT_LT(previousGap, 0.02);
}

TEST(Ponchon, FailuresAreNamed) {
    const EnthalpyCurves c = ConstantLatentHeat(2, 30000);
    PonchonInput in;
    in.zF = 0.46;
    in.xD = 0.85;
    in.xB = 0.17;
    in.HF = 15000;
    in.HV1 = 30000;
    in.R = 1.7; // below Rmin 1.7882 of the start-up case: the steps stall where the line crosses the curve
    EXPECT_EQ(PonchonSavarit(c, in).failure, PonchonFailure::Pinch);
    in.R = 1.7883; // just above it: many stages, but a count
    EXPECT_TRUE(PonchonSavarit(c, in).ok());
    in.R = 3;
    in.HF = 20 * 30000; // a feed so hot that the bottoms difference point rises above the liquid curve
    EXPECT_EQ(PonchonSavarit(c, in).failure, PonchonFailure::NoIntersection);
    in.HF = 15000;
    in.xB = 0.5; // above the feed
    EXPECT_EQ(PonchonSavarit(c, in).failure, PonchonFailure::BadInput);
    in.xB = 0.17;
    in.R = 0;
    EXPECT_EQ(PonchonSavarit(c, in).failure, PonchonFailure::BadInput);
}

} // namespace
} // namespace zorvek::energy
