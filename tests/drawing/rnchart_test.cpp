// The R-N chart of the drawing core: ranges that hold every point of the curve, the true minimum and the
// case's R; the log axis's ticks; the case's point and the true minimum drawn where the analysis puts
// them through the chart's one mapping; the same bytes on every call and in any locale, the texts in
// both languages and ticks in the decimal symbol.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "columnanalysis.h"
#include "rnchartcore.h"
#include "svgcanvas.h"
#include "svgread.h"
#include "tabletext.h"
#include "xmlcheck.h"

using namespace zorvek;

namespace {

const auto& Attribute = test::SvgAttribute;

std::vector<std::string> Texts(const std::string& svg) {
    return test::SvgTexts(svg);
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return test::HasText(texts, text);
}

// Every polyline point drawn in a colour.
std::vector<PointF> PointsIn(const std::string& svg, const std::string& colour) {
    std::vector<PointF> points;
    for (const std::vector<PointF>& line : test::SvgPolylines(svg, colour))
        points.insert(points.end(), line.begin(), line.end());
    return points;
}

DesignOutcome TableCase(CaseTexts fields, DenseTables& dense) {
    const TableAcceptance accepted = AcceptTable(DefaultEquilibriumTable(), "ENG");
    FailureRecord failures;
    if (accepted.status != AcceptanceStatus::Accepted ||
        !CrearSuperTABLA_ELV(accepted.table, dense, failures))
        return {};
    CalcSettings table;
    table.TableMode = true;
    table.dense = &dense;
    return Calcular(fields, table);
}

} // namespace

TEST(RNChart, RangesHoldTheCurveTheMinimumAndTheCasesReflux) {
    DenseTables dense;
    struct Case {
        const char* name;
        DesignOutcome outcome;
    };
    const std::vector<Case> cases = {
        {"start-up case", Calcular(CaseTexts{}, CalcSettings{})},
        {"R below the minimum (rejected)", Calcular(CaseTexts{.R = "1.2"}, CalcSettings{})},
        {"R far above the curve", Calcular(CaseTexts{.R = "200"}, CalcSettings{})},
        {"table with a tangent pinch", TableCase(CaseTexts{}, dense)},
    };
    for (const Case& c : cases) {
        const ColumnAnalysis a = AnalyseColumn(c.outcome);
        ASSERT_FALSE(a.rn.empty()) << c.name;
        const RNChartRanges r = RNChartRangesOf(a);
        EXPECT_FALSE(r.empty) << c.name;
        EXPECT_LT(r.rLow, a.minimum.RminTrue) << c.name;
        for (const RNPoint& p : a.rn) {
            EXPECT_GE(p.R, r.rLow) << c.name;
            EXPECT_LE(p.R, r.rTop) << c.name;
            if (p.N) {
                EXPECT_LE(*p.N, r.nTop) << c.name;
            }
        }
        // The ends are quarter octaves, N's top a whole number of its 1-2-5 steps.
        for (double end : {r.rLow, r.rTop})
            EXPECT_NEAR(4 * std::log2(end), std::round(4 * std::log2(end)), 1e-9);
        EXPECT_NEAR(r.nTop / r.nStep, std::round(r.nTop / r.nStep), 1e-9) << c.name;
        EXPECT_EQ(NiceStep(r.nStep), r.nStep) << c.name;
        // A reflux not far off is inside the R axis, so that the chart shows the case's own point.
        if (a.R > a.minimum.RminTrue / 10 && a.R < 3 * a.rn.back().R) {
            EXPECT_GE(a.R, r.rLow) << c.name;
            EXPECT_LE(a.R, r.rTop) << c.name;
        }
    }
    EXPECT_TRUE(RNChartRangesOf(ColumnAnalysis{}).empty);
}

TEST(RNChart, TheLogAxisTicksAndItsMapping) {
    struct Case {
        double low, top;
        std::vector<double> ticks;
    };
    const double h = std::sqrt(2.0), q = std::pow(2.0, 0.25);
    for (const Case& c : std::vector<Case>{{0.84, 5.66, {1, 2, 4}},
                                           {0.5, 32, {0.5, 1, 2, 4, 8, 16, 32}},
                                           {1, 2.9, {1, h, 2, 2 * h}},
                                           {1, 1.7, {1, q, h, q * h}}}) {
        const std::vector<double> ticks = RNChartRTicks(c.low, c.top);
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.low << " " << c.top;
        for (size_t i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12);
    }
    // On a logarithmic axis the ends map to the plot's edges and their geometric mean to its middle.
    RNChartFrame f;
    f.plot = RectF(40, 30, 500, 300);
    f.ranges = {.rLow = 0.8, .rTop = 12.5, .nTop = 20, .nStep = 5, .empty = false};
    EXPECT_DOUBLE_EQ(f.X(0.8), 40);
    EXPECT_DOUBLE_EQ(f.X(12.5), 540);
    EXPECT_DOUBLE_EQ(f.X(std::sqrt(0.8 * 12.5)), 290);
    EXPECT_DOUBLE_EQ(f.Y(0), 330);
    EXPECT_DOUBLE_EQ(f.Y(10), 180);
}

TEST(RNChart, TheCasesPointAndTheTrueMinimumStandWhereTheAnalysisPutsThem) {
    const DesignOutcome o = Calcular(CaseTexts{}, CalcSettings{});
    const ColumnAnalysis a = AnalyseColumn(o);
    ASSERT_TRUE(a.N && a.minimum.found);
    const std::string svg = RNChartSvg(a, "ENG", ".", 1600, 1000);
    EXPECT_EQ(test::XmlFault(svg), "");
    EXPECT_NE(svg.find("width=\"1600\" height=\"1000\" viewBox=\"0 0 640 400\""), std::string::npos);
    SvgCanvas canvas(640, 400, 1600, 1000);
    const RNChartFrame f = RNChartFrameOf(canvas, a, "ENG", ".");
    // The frame a face turns clicks with: the same plot in the picture's pixels (2.5 of them a unit).
    RNChartFrame pixels;
    EXPECT_EQ(RNChartSvg(a, "ENG", ".", 1600, 1000, &pixels), svg);
    EXPECT_DOUBLE_EQ(pixels.plot.left(), 2.5 * f.plot.left());
    EXPECT_DOUBLE_EQ(pixels.plot.bottom(), 2.5 * f.plot.bottom());
    EXPECT_DOUBLE_EQ(pixels.X(a.R), 2.5 * f.X(a.R));
    // The case's point: the one disc, at (R, N) of the design.
    const size_t circle = svg.find("<circle");
    ASSERT_NE(circle, std::string::npos);
    EXPECT_EQ(svg.find("<circle", circle + 1), std::string::npos);
    EXPECT_EQ(Attribute(svg, circle, "cx"), SvgNumber(f.X(a.R)));
    EXPECT_EQ(Attribute(svg, circle, "cy"), SvgNumber(f.Y(*a.N)));
    EXPECT_EQ(Attribute(svg, circle, "fill"), ColourOf(RNChartColour::CurrentR).Name());
    // The true minimum's dashed line stands at its R (the legend's sample aside), the case's R line at R.
    const auto inPlot = [&](std::vector<PointF> points) {
        std::erase_if(points, [&](PointF p) { return p.y() > f.plot.bottom() + 0.001; });
        return points;
    };
    const std::vector<PointF> minimum = inPlot(PointsIn(svg, ColourOf(RNChartColour::RminTrue).Name()));
    ASSERT_GE(minimum.size(), 10u); // dashed from the axis to the top
    for (PointF p : minimum) EXPECT_EQ(SvgNumber(p.x()), SvgNumber(f.X(a.minimum.RminTrue)));
    const std::vector<PointF> current = inPlot(PointsIn(svg, ColourOf(RNChartColour::CurrentR).Name()));
    ASSERT_EQ(current.size(), 2u);
    for (PointF p : current) EXPECT_EQ(SvgNumber(p.x()), SvgNumber(f.X(a.R)));
    // The stepped curve: its hundred points, inside the plot.
    EXPECT_EQ(inPlot(PointsIn(svg, ColourOf(RNChartColour::Stepped).Name())).size(), 100u);
    for (const RNPoint& p : a.rn) {
        EXPECT_GE(f.X(p.R), f.plot.left());
        EXPECT_LE(f.X(p.R), f.plot.right());
        if (p.N) {
            EXPECT_GE(f.Y(*p.N), f.plot.top());
        }
    }
    const std::vector<std::string> texts = Texts(svg);
    for (const char* t : {"Stages against reflux (R-N curve)", "N stepped", "N by Gilliland", "Current R",
                          "True Rmin", "R = L/D", "N (with reboiler)", "2", "4"})
        EXPECT_TRUE(Has(texts, t)) << t;
}

TEST(RNChart, TheSameBytesOnEveryCallAndInAnyLocaleWithTheDecimalSymbol) {
    // A narrow curve made by hand, so that the R axis has quarter-octave ticks with decimals.
    ColumnAnalysis a;
    a.computable = true;
    a.minimum.found = true;
    a.minimum.RminTrue = 0.98;
    a.R = 1.2;
    a.N = 8;
    a.rn = {{1.0, 12, 13}, {1.2, 8, 9}, {1.5, 7, 7.5}};
    const std::string first = RNChartSvg(a, "ESP", ",", 800, 500);
    EXPECT_EQ(RNChartSvg(a, "ESP", ",", 800, 500), first);
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(RNChartSvg(a, "ESP", ",", 800, 500), first) << name;
        std::setlocale(LC_ALL, "C");
    }
    const std::vector<std::string> texts = Texts(first);
    for (const char* t :
         {"Etapas frente a reflujo (curva R-N)", "N escalonado", "N de Gilliland", "R actual", "Rmin real",
          "N (contando el rehervidor)", "0,8409", "1,189", "1,414", "1,682", "15"})
        EXPECT_TRUE(Has(texts, t)) << t;
    const std::vector<std::string> english = Texts(RNChartSvg(a, "ENG", ".", 800, 500));
    EXPECT_TRUE(Has(english, "1.189"));
    EXPECT_TRUE(Has(english, "Stages against reflux (R-N curve)"));
    // Any size a face may ask for gives a whole document, its plot inside the picture.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{50, 50}, {10000, 60}, {300, 2000}, {0, -5}}) {
        RNChartFrame pixels;
        const std::string svg = RNChartSvg(a, "ESP", ",", w, h, &pixels);
        EXPECT_EQ(test::XmlFault(svg), "") << w << "x" << h;
        EXPECT_GE(pixels.plot.width(), 1) << w << "x" << h;
        EXPECT_GE(pixels.plot.left(), 0) << w << "x" << h;
        EXPECT_LE(pixels.plot.right(), std::clamp(w, 50, 10000)) << w << "x" << h;
    }
    // Without a curve the chart is its empty axes, still whole.
    const std::string empty = RNChartSvg(ColumnAnalysis{}, "ENG", ".", 640, 400);
    EXPECT_EQ(test::XmlFault(empty), "");
    EXPECT_EQ(empty.find("<circle"), std::string::npos);
}
