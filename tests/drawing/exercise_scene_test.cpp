// The exercise's construction diagram composed by the drawing core and written as SVG: what the student
// has built shows step by step where the one plot mapping puts it (the stream points, the q-line, the
// operating lines with the lighter rest of the enriching line, the staircase with its stage numbers,
// where the next step starts), the wrong click's red cross, the plot box of the picture in its pixels,
// and the same bytes on every call and in any locale. The exercise is the program's start-up case
// (exercisefixture.h: 8 stages, 20 steps).
#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "exercisefixture.h"
#include "exercisescene.h"
#include "svgread.h"
#include "xmlcheck.h"

using namespace zorvek;
using exercise::Point;

namespace {

const auto& Attribute = test::SvgAttribute;

// The polylines of a colour, each as its points.
std::vector<std::vector<PointF>> Polylines(const std::string& svg, const std::string& stroke) {
    return test::SvgPolylines(svg, stroke);
}

// The discs of a colour and radius, as their centres.
std::vector<PointF> Discs(const std::string& svg, const std::string& fill, const std::string& r) {
    std::vector<PointF> discs;
    for (size_t at = svg.find("<circle"); at != std::string::npos; at = svg.find("<circle", at + 1))
        if (Attribute(svg, at, "fill") == fill && Attribute(svg, at, "r") == r)
            discs.emplace_back(std::stod(Attribute(svg, at, "cx")), std::stod(Attribute(svg, at, "cy")));
    return discs;
}

// How many times each text stands in the picture.
std::map<std::string, int> Texts(const std::string& svg) {
    std::map<std::string, int> texts;
    for (const std::string& text : test::SvgTexts(svg)) ++texts[text];
    return texts;
}

// The texts of b that a does not have.
std::map<std::string, int> Added(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
    std::map<std::string, int> added;
    for (const auto& [text, n] : b) {
        const auto found = a.find(text);
        const int more = n - (found == a.end() ? 0 : found->second);
        if (more > 0) added[text] = more;
    }
    return added;
}

bool Near(PointF a, PointF b) {
    return std::abs(a.x() - b.x()) < 0.002 && std::abs(a.y() - b.y()) < 0.002;
}

bool HasLine(const std::vector<std::vector<PointF>>& lines, PointF from, PointF to) {
    for (const auto& line : lines)
        if (line.size() >= 2 && Near(line.front(), from) && Near(line.back(), to)) return true;
    return false;
}

const char* const kQLine = "#00a000";
const char* const kEnriching = "#c80000";
const char* const kEnrichingRest = "#ff2d2d"; // (200, 0, 0) lightened by half
const char* const kStripping = "#6060f0";
const char* const kStaircase = "#c8a000";
const char* const kWrong = "#dc0000";

struct Fixture {
    exercise::Exercise ex = exercise_test::StartupExercise();
    exercise::Construction c = exercise::ExactConstruction(ex);
    ExerciseScene Scene(int done, std::optional<Point> wrong = {}) const { return {&ex, &c, done, wrong}; }
};

} // namespace

TEST(ExerciseScene, WhatIsBuiltShowsStepByStep) {
    const Fixture f;
    const int all = static_cast<int>(f.c.steps.size());
    ASSERT_EQ(all, 20);
    // At 700 x 700 the picture's pixels are the drawing's units.
    const ExercisePicture empty = ExerciseSceneSvg(f.Scene(0), "ENG", ".", 700, 700);
    const PlotBox box = empty.box;
    auto at = [&](Point p) { return box.Map(p.x, p.y); };
    const std::map<std::string, int> base = Texts(empty.svg);
    EXPECT_EQ(test::XmlFault(empty.svg), "");
    // The curve is there before any step; nothing the student builds is.
    EXPECT_FALSE(Polylines(empty.svg, "#606060").empty());
    for (const char* colour : {kQLine, kEnriching, kEnrichingRest, kStripping, kStaircase, kWrong})
        EXPECT_TRUE(Polylines(empty.svg, colour).empty()) << colour;

    struct Case {
        int done;
        std::map<std::string, int> added; // texts beside the empty diagram's
        bool qLine, operatingLines, nextDot;
    };
    std::map<std::string, int> stages = {{"xD", 1}, {"xB", 1}, {"zF", 1}, {"", 2}};
    for (int k = 1; k <= 8; ++k) ++stages[std::to_string(k)];
    const Case cases[] = {
        {1, {{"xD", 1}}, false, false, false},
        {3, {{"xD", 1}, {"xB", 1}, {"zF", 1}}, false, false, false},
        {4, {{"xD", 1}, {"xB", 1}, {"zF", 1}}, true, false, false},
        {5, {{"xD", 1}, {"xB", 1}, {"zF", 1}, {"", 2}}, true, true, true},
        {8, {{"xD", 1}, {"xB", 1}, {"zF", 1}, {"", 2}, {"1", 1}, {"2", 1}}, true, true, true},
        {all, stages, true, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("steps done: " + std::to_string(k.done));
        const ExercisePicture p = ExerciseSceneSvg(f.Scene(k.done), "ENG", ".", 700, 700);
        EXPECT_EQ(test::XmlFault(p.svg), "");
        EXPECT_EQ(Added(base, Texts(p.svg)), k.added);
        // The stream points as discs where the mapping puts them.
        const Point streams[] = {f.c.distillate, f.c.bottoms, f.c.feed};
        const char* const discs[] = {"#c00000", "#6060f0", "#ff8000"};
        for (int i = 0; i < 3; ++i) {
            const std::vector<PointF> d = Discs(p.svg, discs[i], "4");
            EXPECT_EQ(!d.empty() && Near(d[0], at(streams[i])), k.done > i) << discs[i];
        }
        EXPECT_EQ(HasLine(Polylines(p.svg, kQLine), at(f.c.feed), at(f.c.qLineEnd)), k.qLine);
        EXPECT_EQ(HasLine(Polylines(p.svg, kEnriching), at(f.c.distillate), at(f.c.qPoint)),
                  k.operatingLines);
        EXPECT_EQ(HasLine(Polylines(p.svg, kStripping), at(f.c.bottoms), at(f.c.qPoint)), k.operatingLines);
        EXPECT_EQ(HasLine(Polylines(p.svg, kEnrichingRest), at(f.c.qPoint), at(f.c.intercept)),
                  k.operatingLines);
        // The staircase from xD through each corner done (a piece to each stage number), the next
        // step's start marked.
        const auto stairs = Polylines(p.svg, kStaircase);
        if (k.done > 5) {
            ASSERT_FALSE(stairs.empty());
            EXPECT_TRUE(Near(stairs.front().front(), at(f.c.distillate)));
            for (size_t i = 1; i < stairs.size(); ++i)
                EXPECT_TRUE(Near(stairs[i].front(), stairs[i - 1].back()));
            const Point last = f.c.steps[static_cast<size_t>(k.done - 1)].target;
            EXPECT_TRUE(Near(stairs.back().back(), at(k.done == all ? f.c.finalPoint : last)));
        } else {
            EXPECT_TRUE(stairs.empty());
        }
        const std::vector<PointF> next = Discs(p.svg, kStaircase, "3");
        EXPECT_EQ(next.size(), k.nextDot ? 1u : 0u);
        if (k.nextDot && k.done > 5) {
            EXPECT_TRUE(Near(next[0], at(f.c.steps[static_cast<size_t>(k.done - 1)].target)));
        }
    }
}

TEST(ExerciseScene, AWrongClickIsARedCrossOverTheDiagram) {
    const Fixture f;
    const Point click{0.5, 0.2};
    const ExercisePicture p = ExerciseSceneSvg(f.Scene(2, click), "ENG", ".", 700, 700);
    const PointF c = p.box.Map(click.x, click.y);
    const auto lines = Polylines(p.svg, kWrong);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(HasLine(lines, c + PointF(-7, -7), c + PointF(7, 7)));
    EXPECT_TRUE(HasLine(lines, c + PointF(-7, 7), c + PointF(7, -7)));
    ASSERT_EQ(Discs(p.svg, kWrong, "3").size(), 1u);
    EXPECT_TRUE(Near(Discs(p.svg, kWrong, "3")[0], c));
    // Drawn last, over everything else.
    EXPECT_GT(p.svg.rfind(kWrong), p.svg.rfind("#c00000"));
}

TEST(ExerciseScene, ThePictureKeepsOneScaleAndItsBoxIsInItsPixels) {
    const Fixture f;
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{700, 700}, Size{900, 500}, Size{1600, 1000}, Size{10, 20000}}) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        const ExercisePicture p = ExerciseSceneSvg(f.Scene(5), "ENG", ".", s.w, s.h);
        const int w = std::clamp(s.w, 100, 10000), h = std::clamp(s.h, 100, 10000);
        EXPECT_EQ(p.width, w);
        EXPECT_EQ(p.height, h);
        EXPECT_NE(p.svg.find("width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\""),
                  std::string::npos);
        // One scale: the diagonal at 45 degrees, the plot inside the picture.
        EXPECT_NEAR(p.box.f, p.box.K, 1e-9);
        EXPECT_GE(p.box.e, 0);
        EXPECT_LE(p.box.e + p.box.f, w + 1e-9);
        EXPECT_LE(p.box.h, h + 1e-9);
        // The box in the picture's pixels meets the drawing where it puts xD: its disc, in the drawing's
        // units, scaled by the picture's width over the viewBox's.
        const size_t view = p.svg.find("viewBox=\"0 0 ");
        const double units = std::stod(p.svg.substr(view + 13));
        const double scale = w / units;
        const std::vector<PointF> d = Discs(p.svg, "#c00000", "4");
        ASSERT_EQ(d.size(), 1u);
        const PointF xD = p.box.Map(f.c.distillate.x, f.c.distillate.y);
        EXPECT_NEAR(d[0].x() * scale, xD.x(), 0.01 * scale);
        EXPECT_NEAR(d[0].y() * scale, xD.y(), 0.01 * scale);
        const PointF back = p.box.Unmap(xD.x(), xD.y());
        EXPECT_NEAR(back.x(), f.c.distillate.x, 1e-12);
    }
}

TEST(ExerciseScene, TheSameBytesOnEveryCallAndInAnyLocale) {
    const Fixture f;
    const ExerciseScene scene = f.Scene(9, Point{0.3, 0.6});
    const std::string first = ExerciseSceneSvg(scene, "ESP", ",", 640, 480).svg;
    EXPECT_EQ(ExerciseSceneSvg(scene, "ESP", ",", 640, 480).svg, first);
    for (const char* name : {"de_DE.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"}) {
        if (!std::setlocale(LC_ALL, name)) continue;
        EXPECT_EQ(ExerciseSceneSvg(scene, "ESP", ",", 640, 480).svg, first) << name;
        std::setlocale(LC_ALL, "C");
    }
    // The ticks follow the decimal symbol, the axis titles the language.
    const std::map<std::string, int> es = Texts(first),
                                     en = Texts(ExerciseSceneSvg(scene, "ENG", ".", 640, 480).svg);
    EXPECT_TRUE(es.count("0,5") && !es.count("0.5"));
    EXPECT_TRUE(en.count("0.5") && !en.count("0,5"));
    EXPECT_NE(es, en);
    // Without an exercise the diagram is empty: background and grid alone.
    const std::string blank = ExerciseSceneSvg(ExerciseScene{}, "ENG", ".", 640, 480).svg;
    EXPECT_TRUE(Polylines(blank, "#606060").size() >= 1u); // the diagonal
    EXPECT_EQ(blank.find("<circle"), std::string::npos);
}
