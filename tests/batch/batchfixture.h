// Equilibrium models for the batch tests: constant alpha, tables accepted and built as the window does,
// and the ethanol-water data of the textbook examples.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "batch.h"
#include "equilibrium.h"
#include "tabletext.h"

namespace batch_test {

inline zorvek::EquilibriumModel Alpha(double alpha) {
    zorvek::EquilibriumModel m;
    m.alpha = alpha;
    return m;
}

// A table through the acceptance check and the dense build; the model points at dense tables it owns.
struct TableModel {
    std::unique_ptr<zorvek::DenseTables> dense = std::make_unique<zorvek::DenseTables>();
    zorvek::EquilibriumModel model;
    explicit TableModel(const std::vector<std::pair<double, double>>& points) {
        zorvek::EquilibriumTable t;
        for (size_t i = 0; i < points.size(); ++i) {
            t.x[i] = points[i].first;
            t.y[i] = points[i].second;
        }
        const zorvek::TableAcceptance accepted = zorvek::AcceptTable(t, "ENG");
        EXPECT_EQ(accepted.status, zorvek::AcceptanceStatus::Accepted) << accepted.message;
        zorvek::FailureRecord failures;
        EXPECT_TRUE(zorvek::CrearSuperTABLA_ELV(accepted.table, *dense, failures));
        model.TableMode = true;
        model.dense = dense.get();
    }
};

// Points on the curve of a constant alpha, x = 0.05, 0.10, ..., 0.95.
inline std::vector<std::pair<double, double>> AlphaPoints(double alpha) {
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 19; ++i) {
        const double x = i / 20.0;
        points.emplace_back(x, alpha * x / (1 + (alpha - 1) * x));
    }
    return points;
}

// Ethanol-water at 101.325 kPa: Carey J.S., Lewis W.K., Ind. Eng. Chem. 24 (1932) 882-883, as tabulated
// in Perry's Chemical Engineers' Handbook (the azeotrope x = y = 0.8943 is the last point). Mole fractions
// of ethanol, liquid and vapour.
inline std::vector<std::pair<double, double>> EthanolWaterCareyLewis() {
    return {{0.019, 0.17},    {0.0721, 0.3891}, {0.0966, 0.4375}, {0.1238, 0.4704}, {0.1661, 0.5089},
            {0.2337, 0.5445}, {0.2608, 0.558},  {0.3273, 0.5826}, {0.3965, 0.6122}, {0.5079, 0.6564},
            {0.5198, 0.6599}, {0.5732, 0.6841}, {0.6763, 0.7385}, {0.7472, 0.7815}, {0.8943, 0.8943}};
}

// ln(W0 / W) of simple distillation at constant alpha from x0 down to x (the closed form).
inline double RayleighClosedForm(double alpha, double x0, double x) {
    return (std::log(x0 / x) + alpha * std::log((1 - x) / (1 - x0))) / (alpha - 1);
}

// The component balance's miss, relative to the A charged: W0 x0 against W xW + D xD,avg.
inline double BalanceMiss(const zorvek::batch::BatchResult& r) {
    const zorvek::batch::BatchPoint& s = r.start;
    const zorvek::batch::BatchPoint& e = r.end;
    return std::fabs(s.W * s.xW - (e.W * e.xW + e.D * e.xDavg)) / (s.W * s.xW);
}

} // namespace batch_test
