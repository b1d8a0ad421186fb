// The column modes: the still alone without reflux is simple distillation, the balances close, the
// constant-distillate reflux is the constant-reflux one that gives that distillate, total reflux is
// Fenske's, two stages have a closed form, the integration converges, and textbook examples.
#include <gtest/gtest.h>

#include <cmath>

#include "batchfixture.h"

using namespace zorvek;
using namespace zorvek::batch;
using namespace batch_test;

namespace {

BatchInput ConstantReflux(double x0, int N, double R, StopKind stop, double value) {
    BatchInput s;
    s.mode = Mode::ConstantReflux;
    s.W0 = 100;
    s.x0 = x0;
    s.stages = N;
    s.R = R;
    s.stop = stop;
    s.stopValue = value;
    return s;
}

BatchInput ConstantDistillate(double x0, int N, double xD, StopKind stop, double value) {
    BatchInput s = ConstantReflux(x0, N, 0, stop, value);
    s.mode = Mode::ConstantDistillate;
    s.xD = xD;
    return s;
}

double EndStill(const std::vector<StairPoint>& stairs) {
    return stairs.empty() ? -1 : stairs.back().x;
}

} // namespace

TEST(BatchColumn, TheStillAloneWithoutRefluxIsSimpleDistillation) {
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    struct Case {
        const EquilibriumModel* model;
        double x0;
        StopKind stop;
        double value;
    };
    const EquilibriumModel alpha = Alpha(2.5);
    const Case cases[] = {
        {&alpha, 0.5, StopKind::StillComposition, 0.02},
        {&alpha, 0.5, StopKind::StillAmount, 30},
        {&alpha, 0.5, StopKind::AverageDistillate, 0.6},
        {&ethanolWater.model, 0.18, StopKind::StillComposition, 0.06},
        {&ethanolWater.model, 0.4, StopKind::FractionDistilled, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x0 " << c.x0 << " stop " << static_cast<int>(c.stop));
        BatchInput simple = ConstantReflux(c.x0, 1, 0, c.stop, c.value);
        simple.mode = Mode::Simple;
        const BatchResult exact = SolveBatch(simple, *c.model);
        const BatchResult integrated = SolveBatch(ConstantReflux(c.x0, 1, 0, c.stop, c.value), *c.model);
        ASSERT_TRUE(exact.ok && integrated.ok);
        EXPECT_NEAR(integrated.end.W, exact.end.W, 1e-10 * exact.end.W);
        EXPECT_NEAR(integrated.end.xW, exact.end.xW, 1e-10 * exact.end.xW);
        EXPECT_NEAR(integrated.end.xDavg, exact.end.xDavg, 1e-10);
        EXPECT_NEAR(integrated.end.vapour, exact.end.vapour, 1e-10 * exact.end.vapour);
        if (c.model == &alpha && c.stop == StopKind::StillComposition) {
            EXPECT_NEAR(std::log(100 / integrated.end.W), RayleighClosedForm(2.5, 0.5, 0.02), 1e-10);
        }
    }
}

TEST(BatchColumn, TheComponentBalanceClosesInEveryModeAndStop) {
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    const EquilibriumModel alpha = Alpha(2.2);
    struct Case {
        BatchInput plan;
        const EquilibriumModel* model;
    };
    const Case cases[] = {
        {ConstantReflux(0.5, 8, 3, StopKind::StillComposition, 0.05), &alpha},
        {ConstantReflux(0.5, 8, 3, StopKind::StillAmount, 20), &alpha},
        {ConstantReflux(0.5, 8, 3, StopKind::FractionDistilled, 0.6), &alpha},
        {ConstantReflux(0.5, 8, 3, StopKind::AverageDistillate, 0.9), &alpha},
        {ConstantReflux(0.3, 4, 2, StopKind::StillComposition, 0.02), &ethanolWater.model},
        {ConstantReflux(0.3, 4, 2, StopKind::AverageDistillate, 0.7), &ethanolWater.model},
        {ConstantDistillate(0.5, 8, 0.97, StopKind::StillComposition, 0.1), &alpha},
        {ConstantDistillate(0.5, 8, 0.97, StopKind::StillAmount, 70), &alpha},
        {ConstantDistillate(0.5, 8, 0.97, StopKind::FractionDistilled, 0.3), &alpha},
        {ConstantDistillate(0.5, 8, 0.97, StopKind::RefluxLimit, 12), &alpha},
        {ConstantDistillate(0.55, 5, 0.75, StopKind::RefluxLimit, 6), &ethanolWater.model},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.plan.mode) << " stop "
                                        << static_cast<int>(c.plan.stop) << " " << c.plan.stopValue);
        const BatchResult r = SolveBatch(c.plan, *c.model);
        ASSERT_TRUE(r.ok) << static_cast<int>(r.problem.id);
        EXPECT_LT(BalanceMiss(r), 1e-9);
        for (const BatchPoint& p : r.curve) EXPECT_NEAR(p.W + p.D, 100, 1e-9);
        // The vapour is (R + 1) dD summed: at constant reflux simply (R + 1) D.
        if (c.plan.mode == Mode::ConstantReflux) {
            EXPECT_NEAR(r.end.vapour, (c.plan.R + 1) * r.end.D, 1e-9 * r.end.vapour);
        }
        if (c.plan.mode == Mode::ConstantDistillate) {
            EXPECT_EQ(r.end.xDavg, c.plan.xD);
            EXPECT_GT(r.end.R, r.start.R); // the reflux rises as the still empties
        }
        if (c.plan.stop == StopKind::AverageDistillate) {
            EXPECT_NEAR(r.end.xDavg, c.plan.stopValue, 1e-10);
        }
        if (c.plan.stop == StopKind::RefluxLimit) {
            EXPECT_NEAR(r.end.R, c.plan.stopValue, 1e-9);
        }
    }
}

TEST(BatchColumn, EveryMomentIsTheStaircaseFromItsDistillateToItsStill) {
    // At constant distillate the reflux of each moment is the constant reflux that gives that xD; at
    // constant reflux the distillate is the one whose staircase ends on the still.
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    for (const EquilibriumModel* model : {&ethanolWater.model}) {
        for (const BatchInput& plan : {ConstantDistillate(0.55, 5, 0.75, StopKind::RefluxLimit, 6),
                                       ConstantReflux(0.3, 5, 1.5, StopKind::StillComposition, 0.03)}) {
            const BatchResult r = SolveBatch(plan, *model);
            ASSERT_TRUE(r.ok);
            for (size_t k = 0; k < r.curve.size(); k += 20) {
                const BatchPoint& p = r.curve[k];
                EXPECT_NEAR(EndStill(BatchStaircase(*model, 5, p.R, p.xD)), p.xW, 1e-12) << k;
            }
        }
    }
    // The reflux the run starts with, used as a constant reflux, gives xD at the start.
    const BatchResult held =
        SolveBatch(ConstantDistillate(0.4, 6, 0.95, StopKind::StillComposition, 0.25), Alpha(2));
    ASSERT_TRUE(held.ok);
    const BatchResult fixed =
        SolveBatch(ConstantReflux(0.4, 6, held.start.R, StopKind::StillComposition, 0.25), Alpha(2));
    ASSERT_TRUE(fixed.ok);
    EXPECT_NEAR(fixed.start.xD, 0.95, 1e-12);
}

TEST(BatchColumn, TotalRefluxIsFenske) {
    // xD / (1 - xD) = alpha^N x / (1 - x) with N stages counting the still; R = 1e10 (the largest taken)
    // sends 1e-10 of the vapour out, which moves xD by less than 1e-9.
    for (int N : {1, 3, 10}) {
        const BatchResult r =
            SolveBatch(ConstantReflux(0.3, N, 1e10, StopKind::StillComposition, 0.1), Alpha(1.8));
        ASSERT_TRUE(r.ok);
        for (const BatchPoint* p : {&r.start, &r.end}) {
            const double ratio = std::pow(1.8, N) * p->xW / (1 - p->xW);
            EXPECT_NEAR(p->xD, ratio / (1 + ratio), 1e-9) << N;
        }
    }
}

TEST(BatchColumn, TwoStagesHoldingTheDistillateHaveAClosedForm) {
    // With the still and one stage, y2 = y*(xW) and x1 = x*(xD): the slope L/V = (xD - y2) / (xD - x1).
    const double a = 2.5, x0 = 0.5, xD = 0.75;
    auto y = [&](double x) { return a * x / (1 + (a - 1) * x); };
    const double x1 = xD / (a - (a - 1) * xD);
    auto reflux = [&](double xW) {
        const double m = (xD - y(xW)) / (xD - x1);
        return m / (1 - m);
    };
    const BatchResult r =
        SolveBatch(ConstantDistillate(x0, 2, xD, StopKind::StillComposition, 0.35), Alpha(a));
    ASSERT_TRUE(r.ok);
    for (const BatchPoint& p : r.curve) EXPECT_NEAR(p.R, reflux(p.xW), 1e-10 * (1 + p.R)) << p.xW;
    // The vapour, (R + 1) dD with dD = W0 (xD - x0) / (xD - x)^2 dx, by Simpson's rule.
    const int n = 20000;
    const double h = (x0 - 0.35) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double x = 0.35 + i * h;
        const double f = (reflux(x) + 1) * 100 * (xD - x0) / ((xD - x) * (xD - x));
        sum += (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * f;
    }
    EXPECT_NEAR(r.end.vapour, sum * h / 3, 1e-10 * r.end.vapour);
}

TEST(BatchColumn, ResultsConvergeWithTheCurveAndTheTolerance) {
    // A coarse curve with a loose tolerance, the default, and a fine curve with a tight one.
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    for (const BatchInput& base : {ConstantReflux(0.35, 10, 2.5, StopKind::AverageDistillate, 0.78),
                                   ConstantDistillate(0.55, 10, 0.78, StopKind::RefluxLimit, 20)}) {
        BatchInput coarse = base, fine = base;
        coarse.intervals = 20;
        coarse.tolerance = 1e-8;
        fine.intervals = 800;
        fine.tolerance = 1e-13;
        const BatchResult a = SolveBatch(coarse, ethanolWater.model),
                          b = SolveBatch(base, ethanolWater.model), c = SolveBatch(fine, ethanolWater.model);
        ASSERT_TRUE(a.ok && b.ok && c.ok);
        EXPECT_NEAR(b.end.W, c.end.W, 1e-9 * c.end.W);
        EXPECT_NEAR(b.end.vapour, c.end.vapour, 1e-9 * c.end.vapour);
        EXPECT_NEAR(a.end.W, c.end.W, 1e-6 * c.end.W);
        EXPECT_NEAR(a.end.vapour, c.end.vapour, 1e-6 * c.end.vapour);
    }
}

// Coulson and Richardson's Chemical Engineering vol. 2 (5th ed.), Example 11.12: ethanol-water with 0.55
// mole fraction of ethanol, a distillate held at 0.75 by a column of four ideal plates (and the still),
// stopped when the reflux ratio must pass 4. The book, reading its diagram: R from 0.85, 71.4 kmol of
// product from 100 kmol and the integral of R dD 96 kmol. This program with the Carey-Lewis data: R from
// 0.820, 71.74 kmol, 93.35 kmol (the book's graphical area reads within 3 % of it).
TEST(BatchColumn, TextbookConstantDistillateEthanolWater) {
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    const BatchResult r =
        SolveBatch(ConstantDistillate(0.55, 5, 0.75, StopKind::RefluxLimit, 4), ethanolWater.model);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.start.R, 0.85, 0.04);
    EXPECT_NEAR(r.end.D, 71.4, 0.5);
    EXPECT_NEAR(r.end.vapour - r.end.D, 96, 3.5);
}

// The same book, Example 11.13: the same batch at a constant reflux ratio of 2.1 until the still holds
// 0.105: the top product starts at 0.78 and ends at 0.74 (read from the book's diagram). This program:
// 0.7843 and 0.7439.
TEST(BatchColumn, TextbookConstantRefluxEthanolWater) {
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    const BatchResult r =
        SolveBatch(ConstantReflux(0.55, 5, 2.1, StopKind::StillComposition, 0.105), ethanolWater.model);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.start.xD, 0.78, 0.006);
    EXPECT_NEAR(r.end.xD, 0.74, 0.006);
}

TEST(BatchColumn, RefusesWhatAColumnCannotDo) {
    const TableModel crossing({{0.1, 0.06},
                               {0.2, 0.14},
                               {0.3, 0.25},
                               {0.4, 0.38},
                               {0.5, 0.52},
                               {0.6, 0.66},
                               {0.7, 0.78},
                               {0.8, 0.87},
                               {0.9, 0.94}});
    const EquilibriumModel alpha = Alpha(2);
    struct Case {
        BatchInput plan;
        const EquilibriumModel* model;
        BatchMessage why;
    };
    const Case cases[] = {
        {ConstantReflux(0.3, 5, 2, StopKind::StillComposition, 0.2), &crossing.model,
         BatchMessage::NotEnriching},
        {ConstantReflux(0.7, 5, 2, StopKind::StillComposition, 0.3), &crossing.model,
         BatchMessage::StopBeyondAzeotrope},
        {ConstantReflux(0.5, 5, 2, StopKind::StillComposition, 0.6), &alpha, BatchMessage::StopWrongSide},
        {ConstantReflux(0.5, 5, 2, StopKind::AverageDistillate, 0.99), &alpha,
         BatchMessage::AverageUnreachable},
        {ConstantReflux(0.5, 5, 2, StopKind::RefluxLimit, 4), &alpha, BatchMessage::RefluxStopNeedsXD},
        {ConstantDistillate(0.5, 1, 0.9, StopKind::StillComposition, 0.3), &alpha, BatchMessage::StillAlone},
        {ConstantDistillate(0.5, 3, 0.6, StopKind::StillComposition, 0.3), &alpha,
         BatchMessage::DistillateTooLean},
        {ConstantDistillate(0.5, 3, 0.95, StopKind::StillComposition, 0.3), &alpha,
         BatchMessage::DistillateUnreachable},
        {ConstantDistillate(0.5, 5, 0.95, StopKind::StillComposition, 0.2), &alpha,
         BatchMessage::StopNeedsTotalReflux},
        {ConstantDistillate(0.5, 5, 0.95, StopKind::StillAmount, 10), &alpha,
         BatchMessage::StopNeedsTotalReflux},
        {ConstantDistillate(0.5, 5, 0.9, StopKind::RefluxLimit, 0.5), &alpha,
         BatchMessage::RefluxLimitReached},
        {ConstantDistillate(0.5, 5, 0.9, StopKind::AverageDistillate, 0.9), &alpha,
         BatchMessage::AverageAtConstantXD},
    };
    for (const Case& c : cases) {
        const BatchResult r = SolveBatch(c.plan, *c.model);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problem.id, c.why) << "mode " << static_cast<int>(c.plan.mode) << " x0 " << c.plan.x0
                                       << " stop " << c.plan.stopValue;
        EXPECT_TRUE(r.curve.empty());
    }
}
