// Enthalpies from the heat data against steam tables, NIST's heats of vaporisation and two textbook
// worked examples, and the identities of a feed's thermal state.
#include <gtest/gtest.h>

#include <cmath>

#include "heatpair.h"

namespace zorvek::thermo {
namespace {

TEST(HeatData, DamagedTextsAreRefusedAtTheirLine) {
    const std::string good = "tc 500\nmw 50\ncpl 16 1 2 3 4 5 200 400\ncpig 100 1 2 3 4 5 100 900\n"
                             "hvap 106 1e7 0.4 0 0 0 200 499\n";
    struct Case {
        std::string text;
        DataProblem problem;
        int line;
    };
    const Case cases[] = {
        {"heat 1-1-1\n" + good, DataProblem::NoFormatLine, 1},
        {"format zorvek-heat 1\ntc 500\n", DataProblem::OutsideComponent, 2},
        {"format zorvek-heat 1\nheat 64-17-5\ntc 500\nmw 50\n", DataProblem::MissingField, 4},
        {"format zorvek-heat 1\nheat 64-17-5\n" + good + "heat 64-17-5\n", DataProblem::DuplicateComponent,
         8},
        {"format zorvek-heat 1\nheat 64-17-5\ntc abc\n", DataProblem::BadNumber, 3},
        {"format zorvek-heat 1\nheat 64-17-5\ncpl 101 1 2 3 4 5 200 400\n", DataProblem::BadValue, 3},
        {"format zorvek-heat 1\nheat 64-17-5\nhvap 16 1 2 3 4 5 200 400\n", DataProblem::BadValue, 3},
        {"format zorvek-heat 1\nheat 64-17-5\ncpl 16 1 2 3 4 5 400 200\n", DataProblem::BadValue, 3},
        {"format zorvek-heat 1\nheat 64-17-5\nviscosity 1\n", DataProblem::UnknownRecord, 3},
    };
    for (const Case& c : cases) {
        const HeatReadResult r = ParseHeatData(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_EQ(r.error, DataError::Damaged) << c.text;
        EXPECT_EQ(r.problem, c.problem) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
    }
    const HeatReadResult ok =
        ParseHeatData("format zorvek-heat 1\n# a comment\nheat 64-17-5 # ethanol\n" + good);
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.data->Find("64-17-5")->cpl.eq, 16);
    EXPECT_EQ(ReadHeatDataFile("/nonexistent/zorvek_heat.txt").error, DataError::Missing);
}

TEST(HeatCorrelation, IntegralAgreesWithAFineTrapezoidRule) {
    const ComponentHeat& water = *Heat().Find("7732-18-5");
    HeatCorrelation poly;
    poly.eq = 100;
    poly.A = 3e4;
    poly.B = 50;
    poly.C = -0.02;
    poly.D = 1e-5;
    poly.E = -1e-9;
    for (const HeatCorrelation* k : {&water.cpl, &water.cpig, static_cast<const HeatCorrelation*>(&poly)}) {
        const double T1 = 290, T2 = 420;
        const int n = 200000;
        double trapezoid = 0;
        for (int i = 0; i <= n; ++i) {
            const double T = T1 + (T2 - T1) * i / n;
            trapezoid += (i == 0 || i == n ? 0.5 : 1) * k->Value(T);
        }
        trapezoid *= (T2 - T1) / n;
        EXPECT_NEAR(k->Integral(T1, T2), trapezoid, 1e-9 * std::abs(trapezoid)) << k->eq;
        EXPECT_NEAR(k->Integral(T2, T1), -trapezoid, 1e-9 * std::abs(trapezoid)) << k->eq;
    }
}

// Measured values: water from the IAPWS-IF97 steam tables (h_f at 25 and 100 °C 104.83 and 419.17 kJ/kg,
// h_fg at 100 °C 2256.4 kJ/kg, M = 18.015 kg/kmol); the heats of vaporisation at the normal boiling point
// from the NIST Chemistry WebBook (Majer and Svoboda, 1985): benzene 30.72, toluene 33.18, ethanol 38.56
// kJ/mol. The ChemSep correlations reproduce their data to about 1 %.
TEST(PureEnthalpy, MatchesSteamTablesAndMeasuredHeatsOfVaporisation) {
    const ComponentHeat& water = *Heat().Find("7732-18-5");
    EXPECT_NEAR(PureLiquidEnthalpy(water, 373.15), (419.17 - 104.83) * 18.015, 0.01 * 5663);
    EXPECT_NEAR(PureLiquidEnthalpy(water, kReferenceT), 0, 1e-9);
    struct Case {
        const char* cas;
        double T, lambda; // [K], [kJ/kmol]
    };
    const Case cases[] = {
        {"7732-18-5", 373.15, 2256.4 * 18.015},
        {"71-43-2", 353.24, 30720},
        {"108-88-3", 383.78, 33180},
        {"64-17-5", 351.44, 38560},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(HeatOfVaporisation(*Heat().Find(c.cas), c.T), c.lambda, 0.01 * c.lambda) << c.cas;
    // No vaporisation at or above the critical point.
    EXPECT_EQ(HeatOfVaporisation(water, water.tc + 1), 0);
}

TEST(ExcessEnthalpy, NrtlClosedFormIsTheGibbsHelmholtzDerivative) {
    const HeatPair p = PairOf("ethanol", "water", ModelKind::Nrtl);
    for (double T : {300.0, 350.0, 370.0})
        for (double x : {0.02, 0.2, 0.5, 0.9}) {
            const double exact = ExcessEnthalpy(p.vle.model, T, x);
            EXPECT_NEAR(ExcessEnthalpyNumerical(p.vle.model, T, x), exact, 1e-5 * std::abs(exact) + 1e-6)
                << T << " " << x;
        }
    EXPECT_EQ(ExcessEnthalpy(p.vle.model, 350, 0), 0);
    EXPECT_EQ(ExcessEnthalpy(p.vle.model, 350, 1), 0);
    const HeatPair ideal = PairOf("benzene", "toluene", ModelKind::Ideal);
    EXPECT_EQ(ExcessSourceOf(ideal.vle.model), ExcessSource::None);
    EXPECT_EQ(ExcessEnthalpy(ideal.vle.model, 350, 0.4), 0);
    const HeatPair unifac = PairOf("acetone", "chloroform", ModelKind::Unifac);
    EXPECT_EQ(ExcessSourceOf(unifac.vle.model), ExcessSource::GibbsHelmholtz);
    EXPECT_NE(ExcessEnthalpy(unifac.vle.model, 330, 0.4), 0);
}

struct PairCase {
    const char* a;
    const char* b;
    ModelKind model;
};
const PairCase kPairs[] = {
    {"benzene", "toluene", ModelKind::Ideal},
    {"ethanol", "water", ModelKind::Nrtl},
    {"methanol", "water", ModelKind::Unifac},
};

TEST(SaturationCurves, InterpolationFollowsTheExactBubbleAndDewPoints) {
    for (const PairCase& pc : kPairs) {
        const HeatPair p = PairOf(pc.a, pc.b, pc.model);
        const SaturationCurves c = ScanSaturation(p);
        ASSERT_TRUE(c.ok()) << pc.a;
        for (int k = 1; k < 40; ++k) {
            const double x = k / 40.0 - 0.0123;
            const BubblePoint b = BubbleT(p.vle, x, p.pressureKPa);
            ASSERT_TRUE(b.ok);
            EXPECT_NEAR(c.YStar(x), b.y1, 2e-5) << pc.a << " x = " << x;
            EXPECT_NEAR(c.TBubble(x), b.T, 2e-3) << pc.a << " x = " << x;
            EXPECT_NEAR(c.HL(x), LiquidEnthalpy(p, x, b.T), 0.5) << pc.a << " x = " << x;
            // The dew point of that vapour is the same temperature, with the same liquid.
            const DewPoint d = DewT(p, c, b.y1);
            ASSERT_TRUE(d.ok);
            EXPECT_NEAR(d.T, b.T, 1e-7 * b.T) << pc.a;
            EXPECT_NEAR(d.x1, x, 1e-8) << pc.a;
            EXPECT_NEAR(c.XStar(b.y1), x, 1e-4) << pc.a;
            EXPECT_NEAR(c.HV(b.y1), SaturatedVapourEnthalpy(p, b.y1, b.T), 0.5) << pc.a;
        }
    }
}

TEST(FeedState, SaturatedFeedsGiveOneAndZero) {
    for (const PairCase& pc : kPairs) {
        const HeatPair p = PairOf(pc.a, pc.b, pc.model);
        const SaturationCurves c = ScanSaturation(p);
        for (double z : {0.1, 0.45, 0.8}) {
            const FeedState ends = SaturatedEnds(p, c, z);
            const FeedState liquid = FeedAtTemperature(p, c, z, ends.TBubble);
            EXPECT_EQ(liquid.phase, Phase::SaturatedLiquid);
            EXPECT_NEAR(liquid.q, 1, 1e-12) << pc.a << " " << z;
            const FeedState vapour = FeedAtTemperature(p, c, z, ends.TDew);
            EXPECT_EQ(vapour.phase, Phase::SaturatedVapour);
            EXPECT_NEAR(vapour.q, 0, 1e-12) << pc.a << " " << z;
            EXPECT_LT(ends.TBubble, ends.TDew);
        }
    }
}

// q - 1 = (H_L,sat - H_F) / lambda with lambda = H_V,sat - H_L,sat: for an ideal liquid the sensible heat
// of the mixture's heat capacity over the subcooling.
TEST(FeedState, SubcooledFeedGainsItsSensibleHeatOverLambda) {
    const HeatPair p = PairOf("benzene", "toluene", ModelKind::Ideal);
    const SaturationCurves c = ScanSaturation(p);
    const double z = 0.44;
    const FeedState ends = SaturatedEnds(p, c, z);
    const double lambda = ends.HVsat - ends.HLsat;
    for (double dT : {5.0, 20.0, 60.0}) {
        const double T = ends.TBubble - dT;
        const FeedState f = FeedAtTemperature(p, c, z, T);
        EXPECT_EQ(f.phase, Phase::SubcooledLiquid);
        const double Tm = T + dT / 2;
        const double cp = (z * p.heat1->cpl.Value(Tm) + (1 - z) * p.heat2->cpl.Value(Tm)) / 1000;
        // The heat capacity at the mean temperature is the trapezoid of a slightly curved cp(T).
        EXPECT_NEAR(f.q - 1, cp * dT / lambda, 2e-3 * (f.q - 1)) << dT;
    }
}

TEST(FeedState, TwoPhaseFeedSplitsByTheLeverRuleAndQFallsWithT) {
    for (const PairCase& pc : kPairs) {
        const HeatPair p = PairOf(pc.a, pc.b, pc.model);
        const SaturationCurves c = ScanSaturation(p);
        const double z = 0.3;
        const FeedState ends = SaturatedEnds(p, c, z);
        double previous = 1;
        for (int k = 1; k < 10; ++k) {
            const double T = ends.TBubble + (ends.TDew - ends.TBubble) * k / 10;
            const FeedState f = FeedAtTemperature(p, c, z, T);
            ASSERT_TRUE(f.check.ok());
            EXPECT_EQ(f.phase, Phase::TwoPhase);
            EXPECT_NEAR((1 - f.vapourFraction) * f.x + f.vapourFraction * f.y, z, 1e-12);
            EXPECT_NEAR(BubbleT(p.vle, f.x, p.pressureKPa).T, T, 1e-8 * T);
            EXPECT_LT(f.q, previous) << pc.a << " " << T;
            EXPECT_GT(f.q, 0);
            previous = f.q;
        }
        // Superheated: below zero by the vapour's sensible heat over lambda.
        const FeedState hot = FeedAtTemperature(p, c, z, ends.TDew + 20);
        EXPECT_EQ(hot.phase, Phase::SuperheatedVapour);
        EXPECT_NEAR(hot.q, -VapourSensibleHeat(p, z, ends.TDew, ends.TDew + 20) / (ends.HVsat - ends.HLsat),
                    1e-12);
        EXPECT_LT(hot.q, 0);
    }
}

// McCabe, Smith and Harriott, Unit Operations of Chemical Engineering (5th ed., 1993), Example 21.2:
// benzene-toluene with 44 mol % benzene at 1 atm fed as a liquid at 20 °C has q = 1.37 (the book takes
// the boiling point 95 °C from its diagram, a constant heat capacity of 0.44 cal/(g °C) and latent heats of
// 7360 and 7960 cal/mol; here the mixture boils at 94.0 °C and lambda runs from bubble to dew point).
TEST(FeedState, ReproducesTheTextbookFeedAt20C) {
    const HeatPair p = PairOf("benzene", "toluene", ModelKind::Ideal);
    const SaturationCurves c = ScanSaturation(p);
    const FeedState f = FeedAtTemperature(p, c, 0.44, 293.15);
    EXPECT_EQ(f.phase, Phase::SubcooledLiquid);
    EXPECT_NEAR(f.q, 1.37, 0.03);
}

// Felder and Rousseau, Elementary Principles of Chemical Processes (3rd ed., 2005), Problem 8.52(a) as
// worked in its solution: 1320 mol/s of an equimolar benzene-toluene liquid at 25 °C leave a heater as 234
// mol/s benzene and 85 mol/s toluene of vapour and 425 and 576 mol/s of liquid, both at 95 °C, taking
// Q = 2.42e4 kW (liquids at 25 °C as reference, the book's heat capacities and latent heats).
TEST(Enthalpy, ReproducesTheTextbookHeaterDuty) {
    const HeatPair p = PairOf("benzene", "toluene", ModelKind::Ideal);
    const SaturationCurves c = ScanSaturation(p);
    const double T = 368.15;
    const FeedState vapour = FeedAtTemperature(p, c, 234.0 / 319, T); // above its dew point
    EXPECT_EQ(vapour.phase, Phase::SuperheatedVapour);
    const double feed = LiquidEnthalpy(p, 0.5, 298.15);
    const double Q = (319 * vapour.H + 1001 * LiquidEnthalpy(p, 425.0 / 1001, T) - 1320 * feed) / 1000; // kW
    EXPECT_NEAR(Q, 2.42e4, 0.01 * 2.42e4);
}

TEST(FeedState, TemperaturesTheDataCannotServeAreRefused) {
    const HeatPair p = PairOf("benzene", "toluene", ModelKind::Ideal);
    const SaturationCurves c = ScanSaturation(p);
    struct Case {
        double T;
        StreamStatus status;
        int component, property;
    };
    const Case cases[] = {
        {0, StreamStatus::NotPositive, -1, -1},
        {std::nan(""), StreamStatus::NotPositive, -1, -1},
        {270, StreamStatus::OutOfRange, 0, 0}, // benzene freezes at 278.7 K
        {600, StreamStatus::AboveCritical, 0, -1},
    };
    for (const Case& k : cases) {
        const FeedState f = FeedAtTemperature(p, c, 0.4, k.T);
        EXPECT_EQ(f.check.status, k.status) << k.T;
        EXPECT_EQ(f.check.component, k.component) << k.T;
        EXPECT_EQ(f.check.property, k.property) << k.T;
    }
    EXPECT_EQ(SubcooledLiquid(p, 0.9, 400).check.status, StreamStatus::AboveBubble);
    EXPECT_TRUE(SubcooledLiquid(p, 0.9, 330).check.ok());
}

} // namespace
} // namespace zorvek::thermo
