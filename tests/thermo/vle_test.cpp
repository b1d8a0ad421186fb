// Bubble points, boiling points, azeotropes and generated tables against numbers from outside the code:
// the data's normal boiling points, measured azeotropes and x-y points of well-known pairs, and the
// acceptance check the table editor runs on every table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "library.h"
#include "tabletext.h"
#include "vle.h"

namespace zorvek::thermo {

namespace {

constexpr double kAtm = 101.325;

VleResult Solve(std::string_view a, std::string_view b, ModelChoice model = ModelChoice::Automatic,
                double kPa = kAtm, int points = 41) {
    VleRequest request;
    request.first = Index(a);
    request.second = Index(b);
    request.model = model;
    request.pressureKPa = kPa;
    request.tablePoints = points;
    return SolveVle(Library(), request);
}

// y at x on the system's curve (A first).
double YAt(const VleResult& r, double x) {
    BinarySystem s;
    s.first = &Library().components[r.a];
    s.second = &Library().components[r.b];
    s.model.kind = r.model;
    if (r.model == ModelKind::Nrtl) s.model.nrtl = *NrtlFor(Library(), *s.first, *s.second);
    if (r.model == ModelKind::Unifac) s.model.unifac = *UnifacFor(Library(), *s.first, *s.second);
    const BubblePoint bp = BubbleT(s, x, r.pressureKPa);
    EXPECT_TRUE(bp.ok);
    return bp.y1;
}

EquilibriumTable AsWorkingTable(const std::vector<XyPoint>& points) {
    EquilibriumTable t;
    for (size_t i = 0; i < points.size(); ++i) {
        t.x[i] = points[i].x;
        t.y[i] = points[i].y;
    }
    return t;
}

} // namespace

TEST(BoilingPoint, EveryComponentBoilsAtItsNormalBoilingPointUnderOneAtmosphere) {
    // The bubble point of a pure liquid is its boiling point: x = 1 of a pair with any partner.
    const ThermoData& data = Library();
    ASSERT_GE(data.components.size(), 200u);
    for (size_t i = 0; i < data.components.size(); ++i) {
        const Component& c = data.components[i];
        BinarySystem s;
        s.first = &c;
        s.second = &data.components[(i + 1) % data.components.size()];
        const BubblePoint bp = BubbleT(s, 1.0, kAtm);
        ASSERT_TRUE(bp.ok) << c.name;
        EXPECT_NEAR(bp.T, c.tb, 0.3) << c.name;
        EXPECT_DOUBLE_EQ(bp.y1, 1.0) << c.name;
        const PureBoiling pure = BoilingPoint(c, kAtm);
        EXPECT_TRUE(pure.ok && pure.inRange) << c.name;
        EXPECT_NEAR(pure.T, bp.T, 1e-6) << c.name;
    }
}

TEST(Azeotrope, EthanolWaterBoilsLowestNearNinetyPercentEthanol) {
    const VleResult r = Solve("ethanol", "water");
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_EQ(r.model, ModelKind::Dortmund);
    ASSERT_EQ(r.azeotropes.size(), 1u);
    const Azeotrope& az = r.azeotropes[0];
    EXPECT_TRUE(az.minimumBoiling);
    EXPECT_GT(az.x, 0.85);
    EXPECT_LT(az.x, 0.91);
    EXPECT_NEAR(az.T, 273.15 + 78.2, 0.6);
    EXPECT_NEAR(az.y, az.x, 1e-8);
    EXPECT_LT(az.T, r.tbA);
}

TEST(Azeotrope, AcetoneChloroformBoilsHighest) {
    // Measured: a maximum-boiling azeotrope near x(acetone) = 0.35 at about 64.4 degC.
    const VleResult r = Solve("chloroform", "acetone");
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_TRUE(r.swapped);
    EXPECT_EQ(Library().components[r.a].name, "Acetone");
    ASSERT_EQ(r.azeotropes.size(), 1u);
    EXPECT_FALSE(r.azeotropes[0].minimumBoiling);
    EXPECT_GT(r.azeotropes[0].T, r.tbB);
    EXPECT_NEAR(r.azeotropes[0].x, 0.35, 0.06);
    EXPECT_NEAR(r.azeotropes[0].T, 273.15 + 64.4, 1.0);
}

TEST(RelativeVolatility, IdealBenzeneTolueneLiesBetween2Point3And2Point7) {
    const VleResult r = Solve("benzene", "toluene", ModelChoice::Ideal);
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_TRUE(r.azeotropes.empty());
    for (const XyPoint& p : r.table) {
        if (p.x <= 0 || p.x >= 1) continue;
        const double alpha = p.y * (1 - p.x) / (p.x * (1 - p.y));
        EXPECT_GT(alpha, 2.3) << p.x;
        EXPECT_LT(alpha, 2.7) << p.x;
    }
}

TEST(VapourComposition, MethanolWaterAtTenPercentMethanol) {
    const VleResult r = Solve("methanol", "water");
    ASSERT_EQ(r.status, VleStatus::Ok);
    const double y = YAt(r, 0.1);
    EXPECT_GT(y, 0.39);
    EXPECT_LT(y, 0.45);
}

TEST(GeneratedTable, OneHundredPairsPassTheAcceptanceCheck) {
    // Pairs drawn at random from the whole library, each at 1 atm with the automatic model. A pair may be
    // refused only for a reason the user is told (a pressure outside a component's data, a liquid that
    // splits in two, a volatility beyond a table); every table that is generated is accepted as the editor's
    // OK would accept it.
    const ThermoData& data = Library();
    std::mt19937 random(13);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(data.components.size()) - 1);
    int accepted = 0;
    for (int n = 0; n < 100; ++n) {
        VleRequest request;
        request.first = pick(random);
        do request.second = pick(random);
        while (request.second == request.first);
        request.tablePoints = 41 + n % 59;
        const VleResult r = SolveVle(data, request);
        const std::string pair =
            data.components[request.first].name + " / " + data.components[request.second].name;
        if (r.status != VleStatus::Ok) {
            EXPECT_TRUE(r.status == VleStatus::PressureOutOfRange || r.status == VleStatus::LiquidSplit ||
                        r.status == VleStatus::TooVolatile)
                << pair;
            continue;
        }
        ASSERT_LE(r.table.size(), 99u) << pair;
        const TableAcceptance check = AcceptTable(AsWorkingTable(r.table), "ENG");
        ASSERT_EQ(check.status, AcceptanceStatus::Accepted) << pair << ": " << check.message;
        EXPECT_EQ(check.table.LastPointIndex, static_cast<int>(r.table.size()) - 1) << pair;
        ++accepted;
    }
    EXPECT_GE(accepted, 50);
}

TEST(GeneratedTable, CrowdsTowardsTheEndsAndTheAzeotrope) {
    const VleResult r = Solve("ethanol", "water", ModelChoice::Automatic, kAtm, 41);
    ASSERT_EQ(r.status, VleStatus::Ok);
    ASSERT_EQ(r.table.size(), 41u);
    const double az = r.azeotropes.at(0).x;
    double nearEnd = 1, nearAz = 1, widest = 0;
    for (size_t i = 1; i < r.table.size(); ++i) {
        const double a = r.table[i - 1].x, b = r.table[i].x, step = b - a;
        widest = std::max(widest, step);
        if (a == 0 || b == 1) nearEnd = std::min(nearEnd, step);
        if (a == az || b == az) nearAz = std::min(nearAz, step);
    }
    EXPECT_TRUE(std::any_of(r.table.begin(), r.table.end(), [&](const XyPoint& p) { return p.x == az; }));
    EXPECT_LT(nearEnd, widest / 10);
    EXPECT_LT(nearAz, widest / 10);
}

TEST(GeneratedTable, PickOrderDoesNotMatterButIsReported) {
    const VleResult ab = Solve("methanol", "water");
    const VleResult ba = Solve("water", "methanol");
    ASSERT_EQ(ab.status, VleStatus::Ok);
    ASSERT_EQ(ba.status, VleStatus::Ok);
    EXPECT_FALSE(ab.swapped);
    EXPECT_TRUE(ba.swapped);
    EXPECT_EQ(ab.a, ba.a);
    ASSERT_EQ(ab.table.size(), ba.table.size());
    for (size_t i = 0; i < ab.table.size(); ++i) {
        EXPECT_DOUBLE_EQ(ab.table[i].x, ba.table[i].x);
        EXPECT_NEAR(ab.table[i].y, ba.table[i].y, 1e-12);
    }
}

TEST(GeneratedTable, PressureMovesTheBoilingPointsTheRightWay) {
    const VleResult low = Solve("benzene", "toluene", ModelChoice::Automatic, 50);
    const VleResult high = Solve("benzene", "toluene", ModelChoice::Automatic, 200);
    ASSERT_EQ(low.status, VleStatus::Ok);
    ASSERT_EQ(high.status, VleStatus::Ok);
    EXPECT_LT(low.tbA, high.tbA);
    EXPECT_LT(low.tbB, high.tbB);
    for (const TxyPoint& p : high.txy) {
        EXPECT_GE(p.T, high.tbA - 1e-9);
        EXPECT_LE(p.T, high.tbB + 1e-9);
    }
}

TEST(SolveVle, RefusalsSayWhy) {
    struct Case {
        const char* a;
        const char* b;
        ModelChoice model;
        double kPa;
        VleStatus status;
    };
    const Case cases[] = {
        {"water", "water", ModelChoice::Automatic, kAtm, VleStatus::SameComponent},
        {"water", "ethanol", ModelChoice::Automatic, 0, VleStatus::PressureInvalid},
        {"water", "ethanol", ModelChoice::Automatic, -5, VleStatus::PressureInvalid},
        {"water", "ethanol", ModelChoice::Automatic, 1e9, VleStatus::PressureInvalid},
        // Water's correlation ends at its critical point, 22 MPa.
        {"water", "ethanol", ModelChoice::Automatic, 30000, VleStatus::PressureOutOfRange},
        {"nitrogen", "oxygen", ModelChoice::Nrtl, kAtm, VleStatus::NoNrtl},
        {"nitrogen", "oxygen", ModelChoice::Unifac, kAtm, VleStatus::NoUnifac},
        {"water", "dimethyl carbonate", ModelChoice::Dortmund, kAtm, VleStatus::NoDortmund},
    };
    for (const Case& c : cases) {
        const VleResult r = Solve(c.a, c.b, c.model, c.kPa);
        EXPECT_EQ(r.status, c.status) << c.a << " / " << c.b << " at " << c.kPa;
        EXPECT_TRUE(r.table.empty());
    }
    const VleResult out = Solve("water", "ethanol", ModelChoice::Automatic, 30000);
    EXPECT_EQ(Library().components[out.offending].name, "Water");
    EXPECT_NEAR(out.rangeHighKPa, 22064, 200);
}

TEST(SolveVle, AutomaticModelPrefersNrtlThenUnifacThenIdeal) {
    EXPECT_EQ(Solve("methanol", "water").model, ModelKind::Nrtl);
    // Ethanol and water: modified UNIFAC fits the measured sets better (the library's pair note).
    EXPECT_EQ(Solve("ethanol", "water").model, ModelKind::Dortmund);
    EXPECT_EQ(Solve("n-hexane", "n-heptane").model, ModelKind::Dortmund);
    EXPECT_EQ(Solve("nitrogen", "oxygen").model, ModelKind::Ideal);
    const VleResult air = Solve("nitrogen", "oxygen");
    ASSERT_EQ(air.status, VleStatus::Ok);
    EXPECT_NEAR(air.tbA, 77.35, 0.3);
}

TEST(SolveVle, AutomaticModelLeavesAnNrtlThatSplitsAMiscibleLiquid) {
    // DECHEMA's NRTL for n-hexane and ethanol splits the liquid, which is one phase at its boiling
    // point; measured: a minimum-boiling azeotrope of 66.8 % hexane at 58.7 degC.
    EXPECT_FALSE(Solve("n-hexane", "ethanol", ModelChoice::Nrtl).twoLiquids.empty());
    const VleResult r = Solve("n-hexane", "ethanol");
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_EQ(r.model, ModelKind::Dortmund);
    EXPECT_TRUE(r.twoLiquids.empty());
    EXPECT_TRUE(r.nrtlSplit);
    ASSERT_EQ(r.azeotropes.size(), 1u);
    EXPECT_NEAR(r.azeotropes[0].x, 0.668, 0.03);
    EXPECT_NEAR(r.azeotropes[0].T, 273.15 + 58.7, 1.0);
    EXPECT_FALSE(Solve("ethanol", "water").nrtlSplit);
}

TEST(SolveVle, UnifacAgreesWithNrtlOnAWellBehavedPair) {
    // Two models from different data must tell the same story for a nearly ideal mixture.
    const VleResult nrtl = Solve("benzene", "toluene", ModelChoice::Nrtl);
    const VleResult unifac = Solve("benzene", "toluene", ModelChoice::Unifac);
    ASSERT_EQ(nrtl.status, VleStatus::Ok);
    ASSERT_EQ(unifac.status, VleStatus::Ok);
    for (double x : {0.1, 0.3, 0.5, 0.7, 0.9}) EXPECT_NEAR(YAt(nrtl, x), YAt(unifac, x), 0.02) << x;
}

} // namespace zorvek::thermo
