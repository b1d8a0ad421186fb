// The two-liquid stretch of a table: a run of at least three points whose y rises by no more than a
// couple of millionths from point to point (what the components library writes across two liquids).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "twoliquids.h"

namespace zorvek {

namespace {

EquilibriumTable TableOf(const std::vector<std::pair<double, double>>& points) {
    EquilibriumTable t;
    for (size_t i = 0; i < points.size(); ++i) t.x[i] = points[i].first, t.y[i] = points[i].second;
    t.LastPointIndex = static_cast<int>(points.size()) - 1;
    return t;
}

} // namespace

TEST(FlatStretch, FoundOnlyWhereTheVapourStaysTheSame) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> points;
        bool found;
        double x1, x2;
    };
    const Case cases[] = {
        {"a generated flat run",
         {{0, 0}, {0.3, 0.6}, {0.5, 0.75}, {0.6, 0.750001}, {0.8, 0.750002}, {0.98, 0.750003}, {1, 1}},
         true,
         0.5,
         0.98},
        {"measured points to three decimals",
         {{0, 0}, {0.2, 0.5}, {0.5, 0.751}, {0.7, 0.752}, {0.9, 0.753}, {1, 1}},
         false,
         0,
         0},
        {"two points only", {{0, 0}, {0.4, 0.7}, {0.5, 0.700001}, {1, 1}}, false, 0, 0},
        {"the wider of two runs",
         {{0, 0},
          {0.1, 0.3},
          {0.11, 0.300001},
          {0.12, 0.300002},
          {0.4, 0.7},
          {0.5, 0.700001},
          {0.6, 0.700002},
          {0.7, 0.700003},
          {1, 1}},
         true,
         0.4,
         0.7},
        {"no table", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::optional<FlatStretch> s = FindFlatStretch(TableOf(c.points));
        ASSERT_EQ(s.has_value(), c.found) << c.what;
        if (!s) continue;
        EXPECT_EQ(s->x1, c.x1) << c.what;
        EXPECT_EQ(s->x2, c.x2) << c.what;
        EXPECT_NEAR(s->y,
                    c.points[static_cast<size_t>(std::find_if(c.points.begin(), c.points.end(),
                                                              [&](auto& p) { return p.first == c.x1; }) -
                                                 c.points.begin())]
                        .second,
                    2e-6)
            << c.what;
    }
}

} // namespace zorvek
