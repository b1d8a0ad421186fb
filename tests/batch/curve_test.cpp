// The smooth curve behind the batch calculation: it passes through the engine's dense points, its inverse
// and slope agree with it, a table on a constant-alpha curve is that curve, and the Rayleigh integral
// agrees with independent quadrature and with closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "batchfixture.h"
#include "curve.h"

using namespace zorvek;
using namespace zorvek::batch;
using namespace batch_test;

namespace {

// Composite Simpson's rule in long double over n panels: an independent reference for smooth stretches.
template <typename F> long double Simpson(F&& f, long double a, long double b, int n) {
    const long double h = (b - a) / n;
    long double sum = f(a) + f(b);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(a + i * h);
    return sum * h / 3;
}

// 1 / (y - x) of the curve, in long double from its own y.
long double Integrand(const EquilibriumCurve& c, long double x) {
    return 1 / (static_cast<long double>(c.Y(static_cast<double>(x))) - x);
}

} // namespace

TEST(BatchCurve, PassesThroughEveryDensePointAndInvertsExactly) {
    const TableModel table(EthanolWaterCareyLewis());
    const std::optional<EquilibriumCurve> c = EquilibriumCurve::From(table.model);
    ASSERT_TRUE(c);
    for (int k = 0; k <= 1000; ++k) EXPECT_NEAR(c->Y(k / 1000.0), table.dense->DenseY[k], 1e-14) << k;
    for (double x = 0.0003; x < 1; x += 0.00731) {
        EXPECT_NEAR(c->X(c->Y(x)), x, 1e-13) << x;
        const double h = 1e-7;
        EXPECT_NEAR(c->DY(x), (c->Y(x + h) - c->Y(x - h)) / (2 * h), 1e-6) << x;
    }
}

TEST(BatchCurve, ATableOnAConstantAlphaCurveIsThatCurve) {
    const TableModel table(AlphaPoints(2.5));
    const std::optional<EquilibriumCurve> fromTable = EquilibriumCurve::From(table.model);
    const std::optional<EquilibriumCurve> exact = EquilibriumCurve::From(Alpha(2.5));
    ASSERT_TRUE(fromTable && exact);
    for (double x = 0.0001; x < 1; x += 0.0123) {
        EXPECT_NEAR(fromTable->Volatility(x), 2.5, 1e-12) << x;
        EXPECT_NEAR(fromTable->Y(x), exact->Y(x), 1e-14) << x;
        EXPECT_NEAR(fromTable->X(x), exact->X(x), 1e-14) << x;
    }
    EXPECT_NEAR(fromTable->RayleighIntegral(0.01, 0.9), RayleighClosedForm(2.5, 0.9, 0.01), 1e-12);
    EXPECT_NEAR(exact->RayleighIntegral(0.01, 0.9), RayleighClosedForm(2.5, 0.9, 0.01), 1e-13);
    EXPECT_TRUE(fromTable->Azeotropes().empty());
}

TEST(BatchCurve, RayleighIntegralAgreesWithIndependentQuadrature) {
    const TableModel table(EthanolWaterCareyLewis());
    const std::optional<EquilibriumCurve> c = EquilibriumCurve::From(table.model);
    ASSERT_TRUE(c);
    // Within one cell and across many, including the ends of measured segments.
    const std::pair<double, double> stretches[] = {
        {0.0004, 0.0009}, {0.1234, 0.1236}, {0.06, 0.18}, {0.2, 0.75}, {0.001, 0.019}};
    for (const auto& [u, v] : stretches) {
        // Simpson cell by cell: the curve is smooth inside a cell, with kinks only at cell boundaries.
        long double reference = 0;
        long double from = u;
        for (long double b = std::floor(u * 1000) / 1000 + 0.001; from < v; b += 0.001L) {
            const long double to = std::min<long double>(b, v);
            if (to > from)
                reference += Simpson([&](long double x) { return Integrand(*c, x); }, from, to, 2000);
            from = to;
        }
        const double got = c->RayleighIntegral(u, v);
        EXPECT_NEAR(got, static_cast<double>(reference), 1e-11 * std::fabs(got)) << u << " " << v;
        EXPECT_NEAR(c->RayleighIntegral(v, u), -got, 1e-15 * std::fabs(got));
    }
}

TEST(BatchCurve, VolatilityThroughOneAtZeroUsesTheRuleWherePartialFractionsCancel) {
    // Points whose volatility is a = 1 + 5x: linear in x, so the dense build keeps it linear and, in
    // every cell, the partial fractions of 1 / ((a - 1) x (1 - x)) have two poles at x = 0. The integral
    // has the closed form (ln(x / (1 - x)) - 1 / x) / 5 - ln(1 - x).
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 19; ++i) {
        const double x = i / 20.0, a = 1 + 5 * x;
        points.emplace_back(x, x * a / (1 + x * (a - 1)));
    }
    const TableModel table(points);
    const std::optional<EquilibriumCurve> c = EquilibriumCurve::From(table.model);
    ASSERT_TRUE(c);
    auto F = [](double x) { return (std::log(x / (1 - x)) - 1 / x) / 5 - std::log(1 - x); };
    for (const auto& [u, v] : {std::pair{0.1, 0.9}, std::pair{0.2, 0.2004}, std::pair{0.3, 0.7}}) {
        const double exact = F(v) - F(u);
        EXPECT_NEAR(c->RayleighIntegral(u, v), exact, 1e-12 * std::fabs(exact)) << u << " " << v;
    }
}

TEST(BatchCurve, FindsAzeotropesWhereTheCurveMeetsTheDiagonal) {
    const TableModel ethanolWater(EthanolWaterCareyLewis());
    const std::optional<EquilibriumCurve> c = EquilibriumCurve::From(ethanolWater.model);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->Azeotropes().size(), 1u);
    EXPECT_NEAR(c->Azeotropes()[0], 0.8943, 1e-3); // on the diagonal from there to x = 1
    EXPECT_EQ(c->Y(0.95), 0.95);
    // A curve below the diagonal at low x and above it at high x (a maximum-boiling pair).
    const TableModel crossing({{0.1, 0.06},
                               {0.2, 0.14},
                               {0.3, 0.25},
                               {0.4, 0.38},
                               {0.5, 0.52},
                               {0.6, 0.66},
                               {0.7, 0.78},
                               {0.8, 0.87},
                               {0.9, 0.94}});
    const std::optional<EquilibriumCurve> d = EquilibriumCurve::From(crossing.model);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->Azeotropes().size(), 1u);
    const double az = d->Azeotropes()[0];
    EXPECT_GT(az, 0.4);
    EXPECT_LT(az, 0.5);
    EXPECT_NEAR(d->Y(az), az, 1e-9);
}

TEST(BatchCurve, RefusesModelsThatCannotServe) {
    EXPECT_FALSE(EquilibriumCurve::From(Alpha(1)));
    EXPECT_FALSE(EquilibriumCurve::From(Alpha(0.5)));
    EXPECT_FALSE(EquilibriumCurve::From(Alpha(std::nan(""))));
    EquilibriumModel noTables;
    noTables.TableMode = true;
    EXPECT_FALSE(EquilibriumCurve::From(noTables));
    // Dense tables never built (all zero) do not rise.
    DenseTables empty;
    noTables.dense = &empty;
    EXPECT_FALSE(EquilibriumCurve::From(noTables));
}
