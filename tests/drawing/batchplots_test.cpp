// The batch run's two plots from the drawing core: the diagram of a moment holds the staircase of its N
// steps from the distillate down to the still's liquid, the moment's points and its caption; the curves
// end at the run's last point; both are plain SVG, the same bytes on every call and in any locale, with
// the decimal symbol asked for.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "batchplots.h"
#include "batchplottexts.h"
#include "mccabediagram.h"
#include "numtext.h"
#include "svgcanvas.h"
#include "svgread.h"
#include "xmlcheck.h"

using namespace zorvek;

namespace {

// A run of five stages at R = 3 with a boil-up rate, and one at constant distillate composition.
batch::BatchInput ConstantReflux() {
    batch::BatchInput plan;
    plan.mode = batch::Mode::ConstantReflux;
    plan.x0 = 0.5;
    plan.stages = 5;
    plan.R = 3;
    plan.stop = batch::StopKind::AverageDistillate;
    plan.stopValue = 0.9;
    plan.boilup = 25;
    return plan;
}

batch::BatchInput ConstantDistillate() {
    batch::BatchInput plan;
    plan.mode = batch::Mode::ConstantDistillate;
    plan.x0 = 0.5;
    plan.stages = 6;
    plan.xD = 0.95;
    plan.stop = batch::StopKind::StillComposition;
    plan.stopValue = 0.2;
    return plan;
}

EquilibriumModel Alpha(double alpha) {
    EquilibriumModel model;
    model.alpha = alpha;
    return model;
}

// The points of every polyline drawn in a colour.
std::vector<std::vector<PointF>> Polylines(const std::string& svg, const Colour& colour) {
    return test::SvgPolylines(svg, colour.Name());
}

std::vector<std::string> Texts(const std::string& svg) {
    return test::SvgTexts(svg);
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return test::HasText(texts, text);
}

Colour ColourIn(DiagramColour which) {
    const SvgCanvas canvas(700, 700, 700, 700);
    return ColourOf(which, canvas, DiagramOptions{});
}

} // namespace

TEST(BatchPlotsSvg, TheDiagramOfAMomentStepsFromTheDistillateToTheStill) {
    const batch::BatchInput plan = ConstantReflux();
    const EquilibriumModel model = Alpha(2.5);
    const batch::BatchResult run = batch::SolveBatch(plan, model);
    ASSERT_TRUE(run.ok);
    const SvgCanvas frame(700, 700, 700, 700);
    const PlotBox box = PlotBoxOf(frame, DiagramOptions{});
    // The run's end (the pictures' default) and a moment a third of the way.
    for (const size_t moment : {run.curve.size() - 1, run.curve.size() / 3}) {
        BatchPlot plot = BatchPlotOf(run, plan, model, "", "ENG", ".");
        if (moment != run.curve.size() - 1) plot.moment = moment;
        const batch::BatchPoint& p = run.curve[moment];
        const std::string svg = BatchDiagramSvg(plot, 700, 700);
        EXPECT_EQ(test::XmlFault(svg), "");
        // One path (broken where a stage number is written) from (xD, xD): N steps across to the curve,
        // each but the last then down to the operating line; the last ends on the curve at the still.
        std::vector<PointF> s;
        for (const std::vector<PointF>& piece : Polylines(svg, ColourIn(DiagramColour::Staircase))) {
            if (!s.empty()) {
                ASSERT_NEAR(piece.front().x(), s.back().x(), 1e-9);
                ASSERT_NEAR(piece.front().y(), s.back().y(), 1e-9);
                s.pop_back();
            }
            s.insert(s.end(), piece.begin(), piece.end());
        }
        ASSERT_EQ(s.size(), size_t(2 * plan.stages)) << moment;
        const PointF top = box.Map(p.xD, p.xD);
        EXPECT_NEAR(s.front().x(), top.x(), 0.01);
        EXPECT_NEAR(s.front().y(), top.y(), 0.01);
        // The last step lands on the still's composition, which the run integrated on its own.
        EXPECT_NEAR((s.back().x() - box.e) / box.f, p.xW, 2e-3) << moment;
        const std::vector<std::string> texts = Texts(svg);
        for (int n = 1; n <= plan.stages; ++n) EXPECT_TRUE(Has(texts, std::to_string(n))) << n;
        EXPECT_FALSE(Has(texts, std::to_string(plan.stages + 1)));
        for (const char* label : {"xW", "xD", "x0"}) EXPECT_TRUE(Has(texts, label)) << label;
        EXPECT_TRUE(Has(texts, "D/W0 = " + FormatSignificant(p.fraction, 4, ".") +
                                   "   xW = " + FormatSignificant(p.xW, 4, ".") +
                                   "   xD = " + FormatSignificant(p.xD, 4, ".") + "   R = 3"));
    }
}

TEST(BatchPlotsSvg, TheCurvesEndAtTheRunsLastPoint) {
    for (const batch::BatchInput& plan : {ConstantReflux(), ConstantDistillate()}) {
        const EquilibriumModel model = Alpha(2.5);
        const batch::BatchResult run = batch::SolveBatch(plan, model);
        ASSERT_TRUE(run.ok);
        const BatchPlot plot = BatchPlotOf(run, plan, model, "", "ENG", ".");
        const std::string svg = BatchCurvesSvg(plot, 700, 700);
        EXPECT_EQ(test::XmlFault(svg), "");
        // Each series one polyline of a point per moment (and the legend's sample), all ending on the
        // moment's mark at the run's end.
        const auto moment = Polylines(svg, ColourIn(DiagramColour::Diagonal));
        ASSERT_EQ(moment.size(), 1u);
        const double endX = moment.front().front().x();
        const double bottom = std::max(moment.front()[0].y(), moment.front()[1].y());
        const double top = std::min(moment.front()[0].y(), moment.front()[1].y());
        struct Series {
            DiagramColour colour;
            double first, last; // compositions at the charge and at the end
        };
        const batch::BatchPoint& a = run.curve.front();
        const batch::BatchPoint& z = run.curve.back();
        for (const Series& series : {Series{DiagramColour::BottomsDisc, a.xW, z.xW},
                                     Series{DiagramColour::DistillateDisc, a.xD, z.xD},
                                     Series{DiagramColour::FeedDisc, a.xD, z.xDavg}}) {
            const auto lines = Polylines(svg, ColourIn(series.colour));
            const auto curve = std::max_element(
                lines.begin(), lines.end(), [](const auto& l, const auto& r) { return l.size() < r.size(); });
            ASSERT_NE(curve, lines.end());
            ASSERT_EQ(curve->size(), run.curve.size());
            EXPECT_NEAR(curve->back().x(), endX, 0.01);
            EXPECT_NEAR((bottom - curve->front().y()) / (bottom - top), series.first, 2e-3);
            EXPECT_NEAR((bottom - curve->back().y()) / (bottom - top), series.last, 2e-3);
        }
        EXPECT_TRUE(Has(Texts(svg), "Fraction distilled D/W0"));
    }
}

TEST(BatchPlotsSvg, TimeAxisLanguageDecimalSymbolAndTheSameBytesInAnyLocale) {
    const batch::BatchInput plan = ConstantReflux();
    const EquilibriumModel model = Alpha(2.5);
    const batch::BatchResult run = batch::SolveBatch(plan, model);
    ASSERT_TRUE(run.ok);
    BatchPlot plot = BatchPlotOf(run, plan, model, "Benceno", "ESP", ",");
    ASSERT_TRUE(plot.HasTimes());
    plot.timeAxis = true;
    const std::string diagram = BatchDiagramSvg(plot, 1600, 1600);
    const std::string curves = BatchCurvesSvg(plot, 900, 600);
    const std::vector<std::string> texts = Texts(diagram);
    const std::string fraction = FormatSignificant(run.end.fraction, 4, ",");
    ASSERT_NE(fraction.find(','), std::string::npos);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.rfind("D/W0 = " + fraction + "   xW = ", 0) == 0;
    }));
    EXPECT_TRUE(Has(texts, "0,5")); // the ticks
    EXPECT_FALSE(Has(texts, "0.5"));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& t) { return t.find("Benceno") != std::string::npos; }));
    const std::vector<std::string> curveTexts = Texts(curves);
    for (const char* t : {"Tiempo (h)", "xW, rehervidor", "xD,med, recogido", "R (eje derecho)"})
        EXPECT_TRUE(Has(curveTexts, t)) << t;
    EXPECT_NE(curves.find("width=\"900\" height=\"600\""), std::string::npos);
    // The moment line of the page and the window.
    EXPECT_EQ(batch::MomentLine(run.end, "ENG", "."),
              "Moment: D/W0 = " + FormatSignificant(run.end.fraction, 4, ".") + ";  xW = " +
                  FormatSignificant(run.end.xW, 4, ".") + ";  xD = " + FormatSignificant(run.end.xD, 4, ".") +
                  ";  R = 3;  t = " + FormatSignificant(*run.end.time, 4, ".") + " h");
    EXPECT_EQ(BatchDiagramSvg(plot, 1600, 1600), diagram);
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        const std::string again = BatchDiagramSvg(plot, 1600, 1600),
                          curvesAgain = BatchCurvesSvg(plot, 900, 600);
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(again, diagram) << name;
        EXPECT_EQ(curvesAgain, curves) << name;
    }
}

TEST(BatchPlotsSvg, ArgumentsFillTheirPlacesOnce) {
    struct Case {
        const char* text;
        std::vector<std::string> arguments;
        const char* expected;
    };
    for (const Case& c : {Case{"%1 and %2", {"a", "b"}, "a and b"}, Case{"%2%1", {"x", "%1"}, "%1x"},
                          Case{"%3 %1", {"a"}, "%3 a"}, Case{"100%", {"a"}, "100%"}}) {
        std::string out;
        if (c.arguments.size() == 1)
            out = batch::WithArguments(c.text, {c.arguments[0]});
        else
            out = batch::WithArguments(c.text, {c.arguments[0], c.arguments[1]});
        EXPECT_EQ(out, c.expected) << c.text;
    }
}
