#include "exercisescene.h"

#include <algorithm>

#include "diagrampicture.h"
#include "svgcanvas.h"

namespace zorvek {

namespace {

using exercise::Point;
using exercise::StepKind;

// Colours are held in sixteen bits a channel while they are lightened, the hue in hundredths of a
// degree, so that the result is the desktop's to the bit.
constexpr int kFull = 65535;

// Half up, in single precision, as the colours' own conversions round.
int Round(float v) {
    return static_cast<int>(v + 0.5f);
}

// Sixteen bits back to eight, rounded.
int Eight(int v) {
    return (v + 128) / 257;
}

} // namespace

Colour Lighter(const Colour& colour, int factor) {
    if (factor <= 100) return colour;
    const float r = std::clamp(colour.r, 0, 255) * 257 / float(kFull);
    const float g = std::clamp(colour.g, 0, 255) * 257 / float(kFull);
    const float b = std::clamp(colour.b, 0, 255) * 257 / float(kFull);
    const float max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
    long value = Round(max * kFull);
    long saturation = 0;
    int hue = -1; // none: a grey
    if (delta > 0) {
        saturation = Round(delta / max * kFull);
        float h = max == r ? (g - b) / delta : max == g ? 2.0f + (b - r) / delta : 4.0f + (r - g) / delta;
        h *= 60.0f;
        if (h < 0.0f) h += 360.0f;
        hue = Round(h * 100.0f);
    }
    value = value * factor / 100;
    if (value > kFull) {
        saturation = std::max(0L, saturation - (value - kFull));
        value = kFull;
    }
    if (saturation == 0 || hue < 0) {
        const int grey = Eight(static_cast<int>(value));
        return {grey, grey, grey};
    }
    const float h = hue == 36000 ? 0.0f : hue / 6000.0f;
    const float s = saturation / float(kFull), v = value / float(kFull);
    const int i = static_cast<int>(h);
    const float f = h - static_cast<float>(i);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    float rgb[3] = {v, t, p};
    switch (i) {
    case 1:
        rgb[0] = q, rgb[1] = v, rgb[2] = p;
        break;
    case 2:
        rgb[0] = p, rgb[1] = v, rgb[2] = t;
        break;
    case 3:
        rgb[0] = p, rgb[1] = q, rgb[2] = v;
        break;
    case 4:
        rgb[0] = t, rgb[1] = p, rgb[2] = v;
        break;
    case 5:
        rgb[0] = v, rgb[1] = p, rgb[2] = q;
        break;
    default:
        break;
    }
    return {Eight(Round(rgb[0] * kFull)), Eight(Round(rgb[1] * kFull)), Eight(Round(rgb[2] * kFull))};
}

DiagramOptions ExerciseSceneOptions(const ExerciseScene& scene, const std::string& language,
                                    const std::string& decimalSymbol) {
    DiagramOptions options;
    options.UiLanguage = language;
    options.DecimalSymbol = decimalSymbol;
    options.oneScale = true;
    const bool table = scene.exercise && scene.exercise->tableMode;
    AxisTitlesFor(table ? scene.exercise->NameA(language) : std::string(), language, options.AxisTitleX,
                  options.AxisTitleY);
    return options;
}

void DrawExerciseScene(DiagramCanvas& canvas, const ExerciseScene& scene, const DiagramOptions& options) {
    canvas.Clear();
    DrawBackground(canvas, options);
    if (!scene.exercise || !scene.construction) return;
    const exercise::Exercise& ex = *scene.exercise;
    const exercise::Construction& c = *scene.construction;
    DrawEquilibriumCurve(canvas, ex.Model(), options);
    DrawAxisTitles(canvas, options);

    const PlotBox box = PlotBoxOf(canvas, options);
    auto at = [&](Point p) { return box.Map(p.x, p.y); };
    auto line = [&](Point a, Point b, const Colour& colour) {
        const PointF p = at(a), q = at(b);
        canvas.Line(p.x(), p.y(), q.x(), q.y(), colour);
    };
    auto colour = [&](DiagramColour which) { return ColourOf(which, canvas, options); };
    const int done = std::clamp(scene.done, 0, static_cast<int>(c.steps.size()));
    canvas.SetDrawWidth(2);
    if (done > 3) line(c.feed, c.qLineEnd, colour(DiagramColour::QLine));
    if (done > 4) {
        line(c.distillate, c.qPoint, colour(DiagramColour::Enriching));
        line(c.bottoms, c.qPoint, colour(DiagramColour::Exhausting));
        // The rest of the enriching line, down to the intercept the student marked.
        canvas.SetDrawWidth(1);
        line(c.qPoint, c.intercept, Lighter(colour(DiagramColour::Enriching), 150));
        canvas.SetDrawWidth(2);
    }
    // The staircase as far as it is built, with the number of each stage at its corner.
    Point current = c.distillate;
    for (int i = 5; i < done; ++i) {
        const exercise::Step& s = c.steps[static_cast<size_t>(i)];
        line(current, s.target, colour(DiagramColour::Staircase));
        current = s.target;
        if (s.kind == StepKind::Across) {
            const std::string stage = std::to_string(s.stage);
            const PointF p = at(s.target);
            canvas.SetTextPosition(p.x() - canvas.TextWidth(stage) - 2, p.y() - canvas.TextHeight(stage) - 2);
            canvas.PrintText(stage);
        }
    }
    const bool complete = done == static_cast<int>(c.steps.size());
    if (complete) line(current, c.finalPoint, colour(DiagramColour::Staircase));
    // The points, with their names.
    struct Marked {
        int step;
        Point p;
        DiagramColour disc;
        const char* name;
    };
    const Marked marked[] = {{1, c.distillate, DiagramColour::DistillateDisc, "xD"},
                             {2, c.bottoms, DiagramColour::BottomsDisc, "xB"},
                             {3, c.feed, DiagramColour::FeedDisc, "zF"},
                             {5, c.qPoint, DiagramColour::QPointDisc, ""},
                             {5, c.intercept, DiagramColour::Enriching, ""}};
    for (const Marked& m : marked) {
        if (done < m.step) continue;
        const PointF p = at(m.p);
        canvas.FilledCircle(p.x(), p.y(), 4, colour(m.disc));
        canvas.SetTextPosition(p.x() + 5, p.y() + 3);
        canvas.PrintText(m.name);
    }
    // Where the next step starts.
    if (done >= 5 && !complete) {
        const PointF p = at(current);
        canvas.FilledCircle(p.x(), p.y(), 3, colour(DiagramColour::Staircase));
    }
    if (scene.wrong) {
        const PointF p = at(*scene.wrong);
        canvas.FilledCircle(p.x(), p.y(), 3, kWrongClick);
        canvas.SetDrawWidth(2);
        canvas.Line(p.x() - 7, p.y() - 7, p.x() + 7, p.y() + 7, kWrongClick);
        canvas.Line(p.x() - 7, p.y() + 7, p.x() + 7, p.y() - 7, kWrongClick);
    }
}

ExercisePicture ExerciseSceneSvg(const ExerciseScene& scene, const std::string& language,
                                 const std::string& decimalSymbol, int width, int height) {
    ExercisePicture picture;
    picture.width = std::clamp(width, kLeastPicture, 10000);
    picture.height = std::clamp(height, kLeastPicture, 10000);
    const double w = picture.width, h = picture.height, scale = PictureScale(w, h);
    SvgCanvas canvas(w / scale, h / scale, w, h);
    const DiagramOptions options = ExerciseSceneOptions(scene, language, decimalSymbol);
    DrawExerciseScene(canvas, scene, options);
    picture.svg = canvas.Document();
    const PlotBox box = PlotBoxOf(canvas, options);
    picture.box = PlotBox(box.e * scale, box.h * scale, box.f * scale, box.K * scale, box.view);
    return picture;
}

} // namespace zorvek
