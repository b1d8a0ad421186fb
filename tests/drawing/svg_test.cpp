// The SVG writer of the drawing core: plain SVG 1.1 that parses, with the lines as polylines in the
// diagram's colours, the text as text in Liberation Sans, the staircase's corners where the one plot
// mapping puts them, the same bytes on every call and in any locale; for the start-up case, a table case
// with the true minimum drawn over it, a two-feed column with a side draw and a rated column.
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "column.h"
#include "columnanalysis.h"
#include "diagrampicture.h"
#include "numtext.h"
#include "svgcanvas.h"
#include "svgread.h"
#include "tabletext.h"
#include "xmlcheck.h"

using namespace zorvek;

namespace {

using test::HasText;
using Polyline = test::SvgPolyline;

std::vector<Polyline> Polylines(const std::string& svg) {
    return test::SvgPolylines(svg);
}

std::vector<std::string> Texts(const std::string& svg) {
    return test::SvgTexts(svg);
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return HasText(texts, text);
}

ColumnInput TwoFeedsAndADraw() {
    ColumnInput s;
    s.model.alpha = 2.5;
    s.feeds = {{.F = 100, .z = 0.6, .q = 1, .stage = {}}, {.F = 50, .z = 0.3, .q = 0.5, .stage = {}}};
    s.draws = {{.phase = DrawPhase::Liquid, .F = 10, .composition = 0.8, .stage = {}}};
    s.xD = 0.95;
    s.xB = 0.05;
    s.R = 2;
    return s;
}

} // namespace

TEST(DiagramSvg, TheStartUpCaseIsPlainSvgWithItsLinesAndTexts) {
    const DesignOutcome o = Calcular(CaseTexts{}, CalcSettings{});
    ASSERT_EQ(o.reached, Reached::Complete);
    const std::string svg = DesignDiagramSvg(&o, CaseDiagramOptions("ENG", ".", "Benzene"), 1600, 1600);
    EXPECT_EQ(test::XmlFault(svg), "");
    EXPECT_EQ(
        svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                  "version=\"1.1\" width=\"1600\" height=\"1600\" viewBox=\"0 0 700 700\">",
                  0),
        0u);
    EXPECT_EQ(svg.find("<image"), std::string::npos); // vectors and text, nothing rasterised
    std::map<std::string, int> longest;
    for (const Polyline& p : Polylines(svg))
        longest[p.stroke] = std::max(longest[p.stroke], static_cast<int>(p.points.size()));
    EXPECT_EQ(longest["#606060"], 100); // the curve: 99 segments joined into one polyline
    for (const char* colour : {"#c80000", "#6060f0", "#00a000", "#c8a000"})
        EXPECT_GE(longest[colour], 2) << colour;
    const std::vector<std::string> texts = Texts(svg);
    for (const char* t : {"Enriching operating line", "q-Line. Thermal state of feed", "(Xd, Yd)", "0.5", "1",
                          "8", "X: Mole fraction of Benzene in liquid phase"})
        EXPECT_TRUE(Has(texts, t)) << t;
    EXPECT_NE(svg.find("font-family=\"Liberation Sans, Arial, sans-serif\" font-size=\"11\""),
              std::string::npos);
    // The staircase's corners are the outcome's points through the one plot mapping, to the 0.001 written.
    const PlotBox box = PicturePlotBox(700, 700, ViewWindow{}, true);
    std::vector<PointF> corners;
    for (const Polyline& p : Polylines(svg))
        if (p.stroke == "#c8a000") corners.insert(corners.end(), p.points.begin(), p.points.end());
    size_t matched = 0;
    for (const StairPoint& s : o.stairPoints) {
        if (s.x == 0) break;
        const PointF at = box.Map(s.x, s.y);
        for (const PointF& c : corners)
            if (std::abs(c.x() - at.x()) <= 0.0005 && std::abs(c.y() - at.y()) <= 0.0005) {
                ++matched;
                break;
            }
    }
    EXPECT_EQ(matched, o.stairPoints.size() - (o.stairPoints.back().x == 0 ? 1 : 0));
}

TEST(DiagramSvg, TheSameBytesOnEveryCallAndInAnyLocale) {
    const DesignOutcome o = Calcular(CaseTexts{}, CalcSettings{});
    const DiagramOptions options = CaseDiagramOptions("ESP", ",", "");
    const std::string first = DesignDiagramSvg(&o, options, 800, 600);
    EXPECT_EQ(DesignDiagramSvg(&o, options, 800, 600), first);
    // A locale that writes numbers with a comma changes nothing (where the machine has one).
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(DesignDiagramSvg(&o, options, 800, 600), first) << name;
        std::setlocale(LC_ALL, "C");
    }
    // Spanish texts with the decimal comma; an 800 x 600 picture keeps one scale (plot padded sideways).
    const std::vector<std::string> texts = Texts(first);
    EXPECT_TRUE(Has(texts, "Recta q. Estado térmico de la alimentación"));
    EXPECT_TRUE(Has(texts, "0,5"));
    EXPECT_NE(first.find("width=\"800\" height=\"600\" viewBox=\"0 0 800 600\""), std::string::npos);
    // A blank picture (no outcome) is the white background alone.
    const std::string blank = DesignDiagramSvg(nullptr, options, 700, 700);
    EXPECT_EQ(Polylines(blank).size(), 0u);
    EXPECT_EQ(test::XmlFault(blank), "");
}

TEST(DiagramSvg, ATableCaseWithItsTrueMinimumDrawnOver) {
    const TableAcceptance accepted = AcceptTable(DefaultEquilibriumTable(), "ENG");
    ASSERT_EQ(accepted.status, AcceptanceStatus::Accepted);
    DenseTables dense;
    FailureRecord failures;
    ASSERT_TRUE(CrearSuperTABLA_ELV(accepted.table, dense, failures));
    CalcSettings table;
    table.TableMode = true;
    table.dense = &dense;
    const DesignOutcome o = Calcular(CaseTexts{}, table);
    ASSERT_EQ(o.reached, Reached::Complete) << o.error;
    const ColumnAnalysis analysis = AnalyseColumn(o);
    ASSERT_TRUE(analysis.minimum.found);
    DiagramOptions options = CaseDiagramOptions("ENG", ".", "");
    AddAnalysisOverlays(options, o, analysis, OverlayChoice{.minimumReflux = true});
    const std::string svg = DesignDiagramSvg(&o, options, 700, 700);
    EXPECT_EQ(test::XmlFault(svg), "");
    const std::string purple = ColourOf(OverlayColour::MinimumReflux).Name();
    int dashes = 0;
    for (const Polyline& p : Polylines(svg)) dashes += p.stroke == purple;
    EXPECT_GT(dashes, 10); // the two dashed lines at the true minimum
    const std::string legend =
        "True minimum reflux, Rmin = " + FormatSignificant(analysis.minimum.RminTrue, 5, ".");
    EXPECT_TRUE(Has(Texts(svg), legend)) << legend;
    EXPECT_NE(svg.find("<circle"), std::string::npos);
}

TEST(DiagramSvg, GeneralColumnsDesignedAndRated) {
    const ColumnOutcome design = SolveColumn(TwoFeedsAndADraw());
    ASSERT_TRUE(design.ok) << design.error.eng;
    ColumnInput rated = TwoFeedsAndADraw();
    rated.xD.reset();
    rated.xB.reset();
    rated.stages = static_cast<int>(design.steps.size());
    rated.D = design.D;
    for (size_t i = 0; i < rated.feeds.size(); ++i) rated.feeds[i].stage = design.feeds[i].stage;
    for (size_t i = 0; i < rated.draws.size(); ++i) {
        rated.draws[i].stage = design.draws[i].stage;
        rated.draws[i].composition.reset();
    }
    const ColumnOutcome rating = SolveColumn(rated);
    ASSERT_TRUE(rating.ok) << rating.error.eng;
    for (const ColumnOutcome* o : {&design, &rating}) {
        const std::string svg = ColumnDiagramSvg(*o, CaseDiagramOptions("ESP", ",", ""), 700, 700);
        EXPECT_EQ(test::XmlFault(svg), "");
        const std::vector<std::string> texts = Texts(svg);
        for (const char* t : {"F1", "F2", "S1", "Recta operativa del tramo 1", "Recta operativa del tramo 4",
                              "Extracciones laterales"})
            EXPECT_TRUE(Has(texts, t)) << t;
        EXPECT_EQ(svg, ColumnDiagramSvg(*o, CaseDiagramOptions("ESP", ",", ""), 700, 700));
    }
}
