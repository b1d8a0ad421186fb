// The true minimum reflux: Underwood's exact result for constant alpha, the tangent pinches of real
// tables, and a brute-force check that the value found is the border between lines that clear the
// equilibrium curve and lines that cross it.
#include <charconv>
#include <map>

#include "analysisfixture.h"
#include "numtext.h"

using namespace analysis_test;

namespace {

struct AlphaCase {
    const char *alpha, *q, *zF, *xD, *xB;
};

// Underwood for a binary at constant alpha: theta between 1 and alpha from
// alpha zF / (alpha - theta) + (1 - zF) / (1 - theta) = 1 - q, then
// Rmin + 1 = alpha xD / (alpha - theta) + (1 - xD) / (1 - theta).
double Underwood(double alpha, double q, double zF, double xD) {
    auto f = [&](double t) { return alpha * zF / (alpha - t) + (1 - zF) / (1 - t) - (1 - q); };
    double lo = 1 + 1e-12, hi = alpha - 1e-12; // f rises from -inf to +inf between the poles
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) > 0 ? hi : lo) = mid;
    }
    const double t = (lo + hi) / 2;
    return alpha * xD / (alpha - t) + (1 - xD) / (1 - t) - 1;
}

// Whether the operating lines at R lie on or below the curve between xB and xD: at every point of both
// dense tables in the table model (the stepping reads one, the drawing the other), on a fine grid for
// constant alpha.
bool LinesClearTheCurve(const DesignOutcome& o, double R) {
    const std::optional<OperatingLines> l = OperatingLinesAt(o.inputs, R);
    if (!l) return false;
    const DesignInputs& in = o.inputs;
    auto clears = [&](double x, double y) {
        if (!(x > in.xB && x < in.xD)) return true;
        const double op = x >= l->xq ? l->mE * x + l->bE : l->mS * x + l->bS;
        return op <= y;
    };
    if (o.model.TableMode) {
        for (int k = 0; k <= 1000; ++k) {
            if (!clears(k / 1000.0, o.model.dense->DenseY[k])) return false;
            if (!clears(o.model.dense->DenseX[k], k / 1000.0)) return false;
        }
        return true;
    }
    const double a = o.model.alpha;
    for (int k = 0; k <= 100000; ++k) { // fine enough to catch a crossing 0.1 % below the minimum
        const double x = k / 100000.0;
        if (!clears(x, a * x / (1 + (a - 1) * x))) return false;
    }
    return true;
}

} // namespace

TEST(TrueMinimumReflux, ConstantAlphaIsUnderwoodAndTheDesignsValue) {
    const AlphaCase cases[] = {
        {"2", "1", "0.46", "0.85", "0.17"},    {"2.5", "1", "0.5", "0.95", "0.05"},
        {"1.3", "1", "0.4", "0.9", "0.1"},     {"6", "1", "0.2", "0.99", "0.01"},
        {"2", "0.5", "0.46", "0.85", "0.17"},  {"3", "0", "0.5", "0.9", "0.1"},
        {"2.2", "1.4", "0.35", "0.9", "0.05"}, {"4", "-0.3", "0.6", "0.95", "0.2"},
    };
    for (const AlphaCase& c : cases) {
        SCOPED_TRACE(std::string("alpha ") + c.alpha + ", q " + c.q + ", zF " + c.zF + ", xD " + c.xD);
        const DesignOutcome o =
            Solve({.alpha = c.alpha, .q = c.q, .zF = c.zF, .xD = c.xD, .xB = c.xB, .R = "80"});
        ASSERT_EQ(o.reached, Reached::Complete) << o.error;
        const ColumnAnalysis a = AnalyseColumn(o);
        ASSERT_TRUE(a.minimum.found);
        EXPECT_EQ(a.minimum.kind, PinchKind::QLine);
        EXPECT_EQ(a.minimum.RminTrue, o.Rmin); // exactly the design's Rmin (Text7)
        const DesignInputs& in = o.inputs;
        EXPECT_NEAR(a.minimum.RminTrue, Underwood(in.alpha, in.q, in.zF, in.xD), 1e-9 * o.Rmin);
        if (in.q == 1) { // Underwood's closed form for a saturated liquid feed
            const double closed = (in.xD / in.zF - in.alpha * (1 - in.xD) / (1 - in.zF)) / (in.alpha - 1);
            EXPECT_NEAR(a.minimum.RminTrue, closed, 1e-12 * closed);
        }
    }
}

TEST(TrueMinimumReflux, EthanolWaterHasATangentPinchOfTheEnrichingLine) {
    const auto table = EthanolWater();
    const DesignOutcome o =
        Solve({.q = "1", .zF = "0.3", .xD = "0.8", .xB = "0.02", .R = "1.2"}, table.get());
    ASSERT_EQ(o.reached, Reached::Complete) << o.error;
    const ColumnAnalysis a = AnalyseColumn(o);
    ASSERT_TRUE(a.minimum.found);
    EXPECT_EQ(a.minimum.kind, PinchKind::TangentEnriching);
    EXPECT_NEAR(a.minimum.x, 0.65, 0.02);
    EXPECT_NEAR(a.minimum.RminTrue, 1.07, 0.05);
    // The design shows the same minimum and keeps the q-line pinch's value for its worked solution.
    EXPECT_EQ(a.minimum.RminTrue, o.Rmin);
    EXPECT_EQ(o.pinch.kind, a.minimum.kind);
    EXPECT_EQ(a.minimum.RminQLine, o.pinch.RminQLine);
    EXPECT_EQ(FormatSignificant(o.pinch.RminQLine, 5, "."), "0.75827");
}

// The design itself states the tangent minimum and checks R against it. Independent reference: the
// tangent from (xD, xD) to the smooth NRTL curve the table's 39 points come from (the largest slope
// (xD - y) / (xD - x) over a fine grid), which the table's interpolation follows to well within 0.2 %.
TEST(TrueMinimumReflux, TheDesignStatesTheTangentMinimumAndChecksRAgainstIt) {
    const auto table = EthanolWater();
    CaseTexts fields{.q = "1", .zF = "0.3", .xD = "0.8", .xB = "0.02", .R = "1.5"};
    double slope = 0, touch = 0;
    for (int i = 0; i <= 4900; ++i) {
        const double x = 0.3 + i * 1e-4, s = (0.8 - EthanolWaterY(x)) / (0.8 - x);
        if (s > slope) slope = s, touch = x;
    }
    const DesignOutcome o = Solve(fields, table.get());
    ASSERT_EQ(o.reached, Reached::Complete) << o.error;
    EXPECT_EQ(o.pinch.kind, PinchKind::TangentEnriching);
    EXPECT_NEAR(o.Rmin, slope / (1 - slope), 0.002 * o.Rmin);
    EXPECT_NEAR(o.pinch.x, touch, 0.002);
    EXPECT_EQ(o.texts[kText7Rmin], FormatSignificant(o.Rmin, 5, "."));
    // The tangent's own identities: through (xD, xD) at the slope of Rmin, touching a point of the curve,
    // its q-point on the q-line x = zF.
    EXPECT_NEAR((0.8 - o.pinch.y) / (0.8 - o.pinch.x), o.pinch.slope, 1e-12);
    EXPECT_NEAR(o.pinch.slope, o.Rmin / (o.Rmin + 1), 1e-15);
    EXPECT_EQ(o.pinch.xq, 0.3);
    // R at the minimum is rejected with the design's message; just above it R passes that check (the
    // stepping then stalls at the table's resolution of 0.001 beside the tangent, as the reasons say), and
    // 2 % above it the case solves.
    char exact[32]; // the shortest text that reads back to exactly Rmin
    fields.R = std::string(exact, std::to_chars(exact, exact + sizeof exact, o.Rmin).ptr);
    for (const std::string lang : {"ENG", "ESP"}) {
        EXPECT_EQ(Solve(fields, table.get(), lang).error, Message(MessageId::RefluxBelowMinimum, lang));
    }
    fields.R = FormatSignificant(o.Rmin * 1.001, 6, ".");
    EXPECT_EQ(Solve(fields, table.get()).error, Message(MessageId::TooManyPlates, "ENG"));
    fields.R = FormatSignificant(o.Rmin * 1.02, 6, ".");
    EXPECT_EQ(Solve(fields, table.get()).reached, Reached::Complete);
    // Below it: the results the case reached (its lines at R = 1, the minimum), none it did not.
    fields.R = "1";
    const DesignOutcome below = Solve(fields, table.get());
    EXPECT_TRUE(below.linesReached);
    EXPECT_EQ(below.texts[kText7Rmin], o.texts[kText7Rmin]);
    EXPECT_EQ(below.texts[kText9Enriching], "y = 0.5x + 0.4");
    EXPECT_EQ(below.texts[kText13FeedPlate], "");
    EXPECT_EQ(below.texts[kText14Plates], "");
}

// Where the q-line pinch governs, the design's texts are its formulas as ever: Rmin = s / (1 - s) with s
// the slope to the q-line pinch. A concave table never has a tangent pinch; the ethanol-water table's
// bend near x = 0.65 binds a distillate of 0.85, not one of 0.6 or 0.7, nor one whose q-line (of the
// superheated feed, rising from zF) meets the curve beyond the bend.
TEST(TrueMinimumReflux, WhereTheQLinePinchGovernsRminIsItsValue) {
    const auto concave = DenseOf(Grid(0.05, 0.95, 0.05), [](double x) { return 3 * x / (1 + 2 * x); });
    const auto ethanolWater = EthanolWater();
    for (const DenseTables* table : {concave.get(), ethanolWater.get()}) {
        for (const char* q : {"-0.4", "0", "0.5", "1", "1.6"}) {
            for (const std::string xD : {"0.6", "0.7", "0.85"}) {
                SCOPED_TRACE(std::string("q ") + q + ", xD " + xD);
                const DesignOutcome o =
                    Solve({.q = q, .zF = "0.35", .xD = xD, .xB = "0.05", .R = "50"}, table);
                ASSERT_TRUE(o.slopeComputed) << o.error;
                const bool bent = table == ethanolWater.get() && xD == "0.85" && std::string(q) != "-0.4";
                EXPECT_EQ(o.pinch.kind, bent ? PinchKind::TangentEnriching : PinchKind::QLine);
                if (bent) continue;
                const double s = o.MinRefluxSlope;
                EXPECT_EQ(o.Rmin, s / (1 - s));
                if (o.reached == Reached::Complete) {
                    EXPECT_EQ(o.texts[kText7Rmin], FormatSignificant(s / (1 - s), 5, "."));
                }
            }
        }
    }
}

TEST(TrueMinimumReflux, TheMirroredTableHasATangentPinchOfTheExhaustingLine) {
    // Ethanol-water mirrored in the line x + y = 1, each point (x, y) going to (1 - y, 1 - x): the bend
    // of the curve near the top becomes one near the bottom, and the case is mirrored with it.
    std::vector<double> original = {0.002, 0.005, 0.01};
    for (double x : Grid(0.02, 0.85, 0.02)) original.push_back(x);
    std::map<double, double> mirrored;
    for (double x : original) mirrored[1 - EthanolWaterY(x)] = 1 - x;
    std::vector<double> xs;
    for (const auto& point : mirrored) xs.push_back(point.first);
    const auto table = DenseOf(xs, [&](double x) { return mirrored.at(x); });
    const DesignOutcome o = Solve({.q = "0", .zF = "0.7", .xD = "0.98", .xB = "0.2", .R = "20"}, table.get());
    ASSERT_EQ(o.reached, Reached::Complete) << o.error;
    const ColumnAnalysis a = AnalyseColumn(o);
    ASSERT_TRUE(a.minimum.found);
    EXPECT_EQ(a.minimum.kind, PinchKind::TangentExhausting);
    EXPECT_NEAR(a.minimum.x, 1 - 0.722, 0.02); // the mirror of the enriching tangent point
    EXPECT_GT(a.minimum.RminTrue, a.minimum.RminQLine);
    // The design's minimum is the same, with its construction: the exhausting line from (xB, xB) through
    // the tangent point meets the q-line (here y = zF) at the q-point that the enriching line reaches.
    EXPECT_EQ(o.Rmin, a.minimum.RminTrue);
    EXPECT_EQ(o.pinch.kind, PinchKind::TangentExhausting);
    const MinimumRefluxPinch& p = o.pinch;
    EXPECT_NEAR(p.yq, 0.7, 1e-12);
    EXPECT_NEAR((p.y - 0.2) / (p.x - 0.2), (p.yq - 0.2) / (p.xq - 0.2), 1e-9);
    EXPECT_NEAR((0.98 - p.yq) / (0.98 - p.xq), o.Rmin / (o.Rmin + 1), 1e-12);
}

TEST(TrueMinimumReflux, IsTheBorderBetweenClearAndCrossingLines) {
    const auto ethanolWater = EthanolWater();
    const auto azeotrope = AzeotropeTable();
    const auto startUpTable = DenseOf(Grid(0.05, 0.95, 0.05), [](double x) { return 2 * x / (1 + x); });
    struct Case {
        CaseTexts fields;
        const DenseTables* table;
    };
    const Case cases[] = {
        {{}, nullptr},
        {{.alpha = "1.5", .q = "1.3", .zF = "0.4", .xD = "0.9", .xB = "0.1"}, nullptr},
        {{}, startUpTable.get()},
        {{.q = "1", .zF = "0.3", .xD = "0.8", .xB = "0.02"}, ethanolWater.get()},
        {{.q = "0.5", .zF = "0.2", .xD = "0.84", .xB = "0.01"}, ethanolWater.get()},
        {{.q = "1.2", .zF = "0.1", .xD = "0.75", .xB = "0.01"}, ethanolWater.get()},
        {{.q = "0", .zF = "0.4", .xD = "0.85", .xB = "0.05"}, azeotrope.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("q " + c.fields.q + ", zF " + c.fields.zF + ", xD " + c.fields.xD +
                     (c.table ? ", table" : ", alpha"));
        const DesignOutcome o = Solve(c.fields, c.table);
        ASSERT_NE(o.reached, Reached::StreamPoints) << o.error;
        const ColumnAnalysis a = AnalyseColumn(o, {.rnCurve = false, .murphreeE = {}});
        ASSERT_TRUE(a.minimum.found);
        EXPECT_GE(a.minimum.RminTrue, a.minimum.RminQLine); // never below the q-line pinch
        EXPECT_TRUE(LinesClearTheCurve(o, a.minimum.RminTrue * 1.001));
        EXPECT_FALSE(LinesClearTheCurve(o, a.minimum.RminTrue * 0.999));
    }
}

TEST(TrueMinimumReflux, ForARejectedCaseTheQLinePinchIsFoundAsTheDesignFindsIt) {
    const auto table = EthanolWater();
    struct Case {
        CaseTexts fields;
        const DenseTables* table;
    };
    const Case cases[] = {
        {{}, nullptr},
        {{.q = "1"}, nullptr},
        {{.q = "0"}, nullptr},
        {{.q = "1.5", .zF = "0.3"}, nullptr},
        {{.q = "0.6", .zF = "0.3", .xD = "0.8", .xB = "0.02"}, table.get()},
        {{.q = "1", .zF = "0.3", .xD = "0.8", .xB = "0.02"}, table.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("q " + c.fields.q + (c.table ? ", table" : ", alpha"));
        const DesignOutcome o = Solve(c.fields, c.table);
        ASSERT_TRUE(o.slopeComputed);
        const std::optional<QLinePinch> p = FindQLinePinch(o.inputs, o.model);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->xm, o.xm);
        EXPECT_EQ(p->ym, o.ym);
        EXPECT_EQ(p->s, o.MinRefluxSlope);
        // The same case rejected at its first check (R = 0) gets the same true minimum.
        CaseTexts rejected = c.fields;
        rejected.R = "0";
        const ColumnAnalysis before =
            AnalyseColumn(Solve(rejected, c.table), {.rnCurve = false, .murphreeE = {}});
        const ColumnAnalysis after = AnalyseColumn(o, {.rnCurve = false, .murphreeE = {}});
        ASSERT_TRUE(before.computable);
        EXPECT_EQ(before.minimum.RminTrue, after.minimum.RminTrue);
    }
}

// A strongly superheated feed takes more vapour from the exhausting section than the boil-up gives below
// a reflux ratio where every pinch is already cleared: V' = (R + 1) D - (1 - q) F = 0 at R = 13 here
// (D / F = 0.5), and the operating lines meet at x = xB. The design refuses R below it, the analysis
// names it (the general column states the same limit: tests/column).
TEST(TrueMinimumReflux, ASuperheatedFeedIsBoundByTheExhaustingVapourFlow) {
    const CaseTexts fields{.alpha = "2.5", .q = "-6", .zF = "0.5", .xD = "0.95", .xB = "0.05", .R = "15"};
    const DesignOutcome o = Solve(fields);
    ASSERT_EQ(o.reached, Reached::Complete) << o.error;
    const ColumnAnalysis a = AnalyseColumn(o, {.rnCurve = true, .murphreeE = {}});
    ASSERT_TRUE(a.minimum.found);
    EXPECT_EQ(a.minimum.kind, PinchKind::Flow);
    EXPECT_NEAR(a.minimum.RminTrue, 13, 1e-12);
    EXPECT_LT(a.minimum.RminQLine, a.minimum.RminTrue); // the q-line pinch lies below xB
    EXPECT_EQ(a.minimum.x, 0.05);
    EXPECT_NEAR(a.minimum.y, (13 * 0.05 + 0.95) / 14, 1e-15);
    EXPECT_FALSE(a.rn.empty()); // the R-N curve starts above it
    EXPECT_TRUE(a.NGilliland);

    CaseTexts below = fields;
    below.R = "12.99";
    const DesignOutcome refused = Solve(below);
    ASSERT_NE(refused.reached, Reached::Complete);
    const ColumnAnalysis r = AnalyseColumn(refused, {.rnCurve = false, .murphreeE = {}});
    ASSERT_TRUE(r.minimum.found);
    EXPECT_EQ(r.minimum.kind, PinchKind::Flow);
    EXPECT_NE(r.reasonENG.find("falls to zero"), std::string::npos) << r.reasonENG;
    EXPECT_NE(r.reasonESP.find("se anula"), std::string::npos) << r.reasonESP;
}
