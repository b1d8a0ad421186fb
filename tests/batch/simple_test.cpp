// Simple (Rayleigh) distillation: the closed form at constant alpha for every kind of stop, a table on a
// constant-alpha curve, the balances along the curve, a handbook example, the direction of the still and
// the stops it cannot reach.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "batchfixture.h"

using namespace zorvek;
using namespace zorvek::batch;
using namespace batch_test;

namespace {

BatchInput Simple(double x0, StopKind stop, double value) {
    BatchInput s;
    s.mode = Mode::Simple;
    s.W0 = 100;
    s.x0 = x0;
    s.stop = stop;
    s.stopValue = value;
    return s;
}

struct StopCase {
    double alpha, x0;
    StopKind stop;
    double value;
};

const StopCase kStops[] = {
    {2.5, 0.5, StopKind::StillComposition, 0.1},   {1.2, 0.3, StopKind::StillComposition, 0.01},
    {8.0, 0.05, StopKind::StillComposition, 1e-6}, {2.5, 0.5, StopKind::StillAmount, 40},
    {1.5, 0.9, StopKind::StillAmount, 2},          {2.5, 0.5, StopKind::FractionDistilled, 0.4},
    {3.0, 0.2, StopKind::FractionDistilled, 0.95}, {2.5, 0.5, StopKind::AverageDistillate, 0.65},
    {1.1, 0.6, StopKind::AverageDistillate, 0.62},
};

// The end of a run against the closed form: ln(W0 / W) at its xW, and the stop it was asked for.
void ExpectClosedForm(const BatchResult& r, const StopCase& c) {
    ASSERT_TRUE(r.ok) << static_cast<int>(r.problem.id);
    const double lnW = std::log(100 / r.end.W);
    EXPECT_NEAR(lnW, RayleighClosedForm(c.alpha, c.x0, r.end.xW), 1e-10 * lnW);
    switch (c.stop) {
    case StopKind::StillComposition:
        EXPECT_EQ(r.end.xW, c.value);
        break;
    case StopKind::StillAmount:
        EXPECT_NEAR(r.end.W, c.value, 1e-10 * c.value);
        break;
    case StopKind::FractionDistilled:
        EXPECT_NEAR(r.end.fraction, c.value, 1e-10);
        break;
    default:
        EXPECT_NEAR(r.end.xDavg, c.value, 1e-10);
    }
    EXPECT_LT(BalanceMiss(r), 1e-12);
}

} // namespace

TEST(BatchSimple, ConstantAlphaFollowsTheClosedFormForEveryStop) {
    for (const StopCase& c : kStops) {
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " x0 " << c.x0 << " stop "
                                        << static_cast<int>(c.stop) << " " << c.value);
        ExpectClosedForm(SolveBatch(Simple(c.x0, c.stop, c.value), Alpha(c.alpha)), c);
    }
}

TEST(BatchSimple, ATableOnAConstantAlphaCurveGivesTheClosedForm) {
    for (const StopCase& c : kStops) {
        if (c.alpha != 2.5) continue;
        SCOPED_TRACE(testing::Message() << "stop " << static_cast<int>(c.stop) << " " << c.value);
        const TableModel table(AlphaPoints(2.5));
        ExpectClosedForm(SolveBatch(Simple(c.x0, c.stop, c.value), table.model), c);
    }
}

TEST(BatchSimple, EveryPointOfTheCurveIsAMomentOfTheSameRun) {
    BatchInput s = Simple(0.5, StopKind::StillComposition, 0.05);
    s.boilup = 20;
    const BatchResult r = SolveBatch(s, Alpha(2.5));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.curve.size(), 201u);
    EXPECT_EQ(r.curve.front().xW, 0.5);
    EXPECT_EQ(r.curve.back().xW, 0.05);
    EXPECT_NEAR(r.start.xD, 2.5 * 0.5 / 1.75, 1e-15); // the first vapour
    for (size_t k = 1; k < r.curve.size(); ++k) {
        const BatchPoint& p = r.curve[k];
        EXPECT_LT(p.xW, r.curve[k - 1].xW);
        EXPECT_GT(p.fraction, r.curve[k - 1].fraction);
        EXPECT_NEAR(std::log(100 / p.W), RayleighClosedForm(2.5, 0.5, p.xW), 1e-12);
        EXPECT_NEAR(p.W + p.D, 100, 1e-12);
        EXPECT_NEAR(p.W * p.xW + p.D * p.xDavg, 50, 1e-11);
        EXPECT_NEAR(p.xD, 2.5 * p.xW / (1 + 1.5 * p.xW), 1e-15);
        EXPECT_EQ(p.R, 0);
        EXPECT_DOUBLE_EQ(p.vapour, p.D);
        ASSERT_TRUE(p.time);
        EXPECT_DOUBLE_EQ(*p.time, p.D / 20);
    }
}

// Perry's Chemical Engineers' Handbook (7th ed., section 13, "Batch distillation", simple batch still):
// 100 mol of 18 mol% ethanol in water at 1 atm distilled until the still holds 6 mol%. The handbook
// integrates 1 / (y - x) graphically (area 0.358) and finds 70.0 mol left and 30 mol of distillate at
// 0.46. With the Carey-Lewis data this program finds 70.14 mol and 0.4619.
TEST(BatchSimple, HandbookExampleEthanolWater) {
    const TableModel table(EthanolWaterCareyLewis());
    const BatchResult r = SolveBatch(Simple(0.18, StopKind::StillComposition, 0.06), table.model);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(std::log(100 / r.end.W), 0.358, 0.005);
    EXPECT_NEAR(r.end.W, 70.0, 0.3);
    EXPECT_NEAR(r.end.xDavg, 0.46, 0.005);
}

TEST(BatchSimple, TheStillMovesAwayFromTheVapourUpToTheNearestAzeotrope) {
    // Below the diagonal at low x, above it at high x: the azeotrope lies between 0.4 and 0.5.
    const TableModel crossing({{0.1, 0.06},
                               {0.2, 0.14},
                               {0.3, 0.25},
                               {0.4, 0.38},
                               {0.5, 0.52},
                               {0.6, 0.66},
                               {0.7, 0.78},
                               {0.8, 0.87},
                               {0.9, 0.94}});
    // A lean charge gives a leaner vapour: the still grows richer.
    const BatchResult up = SolveBatch(Simple(0.3, StopKind::FractionDistilled, 0.5), crossing.model);
    ASSERT_TRUE(up.ok);
    EXPECT_GT(up.end.xW, 0.3);
    EXPECT_LT(up.end.xDavg, 0.3);
    EXPECT_LT(BalanceMiss(up), 1e-12);
    struct Refused {
        double x0;
        StopKind stop;
        double value;
        BatchMessage why;
    };
    const Refused refused[] = {
        {0.3, StopKind::StillComposition, 0.2, BatchMessage::StopWrongSide},
        {0.3, StopKind::StillComposition, 0.6, BatchMessage::StopBeyondAzeotrope},
        {0.7, StopKind::StillComposition, 0.3, BatchMessage::StopBeyondAzeotrope},
        {0.7, StopKind::AverageDistillate, 0.69, BatchMessage::AverageUnreachable}, // below x0
        {0.7, StopKind::AverageDistillate, 0.79, BatchMessage::AverageUnreachable}, // above the first vapour
    };
    for (const Refused& c : refused) {
        const BatchResult r = SolveBatch(Simple(c.x0, c.stop, c.value), crossing.model);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problem.id, c.why) << c.x0 << " " << c.value;
        EXPECT_TRUE(r.curve.empty());
    }
    // Ethanol-water from x0 = 0.95: the table's curve lies on the diagonal there.
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    EXPECT_EQ(SolveBatch(Simple(0.95, StopKind::FractionDistilled, 0.5), ethanolWater.model).problem.id,
              BatchMessage::ChargeAzeotrope);
    // Emptying the still to 1e-30 of the charge would need x below what doubles can follow.
    EXPECT_EQ(SolveBatch(Simple(0.5, StopKind::StillAmount, 1e-28), Alpha(2.5)).problem.id,
              BatchMessage::StillEmpties);
}

TEST(BatchSimple, TheCurveAsCsvReadsBackToTheSameNumbers) {
    BatchInput s = Simple(0.5, StopKind::StillComposition, 0.1);
    s.intervals = 4;
    s.boilup = 3;
    const BatchResult r = SolveBatch(s, Alpha(2.5));
    ASSERT_TRUE(r.ok);
    const std::string csv = CurveCsv(r);
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "D/W0,W,xW,xD,R,D,xDavg,V,t\r");
    for (const BatchPoint& p : r.curve) {
        ASSERT_TRUE(std::getline(in, line));
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        std::vector<double> values;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) values.push_back(std::stod(cell));
        ASSERT_EQ(values.size(), 9u) << line;
        const double expected[] = {p.fraction, p.W, p.xW, p.xD, p.R, p.D, p.xDavg, p.vapour, *p.time};
        for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i], expected[i]) << i;
    }
    EXPECT_FALSE(std::getline(in, line));
    // Without a boil-up rate the time column stays empty.
    s.boilup.reset();
    const std::string noTime = CurveCsv(SolveBatch(s, Alpha(2.5)));
    EXPECT_NE(noTime.find(",\r\n"), std::string::npos);
}
