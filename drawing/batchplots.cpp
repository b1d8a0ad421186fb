// The batch run's plots through DiagramCanvas, and the plot box of the diagram.
#include "batchplots.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "batchplottexts.h"
#include "legend.h"
#include "mccabediagram.h"
#include "svgcanvas.h"
#include "texts.h"

namespace zorvek {

using batch::PlotText;
using batch::PlotTextOf;

namespace {

// A width given in pixels on pictures and in millimetres on the page, as the canvas wants it.
double Width(const DiagramCanvas& canvas, double pixels, double mm) {
    if (!canvas.IsPage()) return pixels;
    return std::max(1.0, std::round(mm / 25.4 * canvas.Resolution()));
}

void Text(DiagramCanvas& canvas, double x, double y, const std::string& text) {
    canvas.SetTextPosition(x, y);
    canvas.PrintText(text);
}
double TextWidth(const DiagramCanvas& canvas, const std::string& text) {
    return canvas.TextWidth(text);
}

DiagramOptions OptionsOf(const BatchPlot& plot) {
    DiagramOptions o;
    o.UiLanguage = plot.language;
    o.DecimalSymbol = plot.decimal;
    o.AxisTitleX = plot.axisTitleX;
    o.AxisTitleY = plot.axisTitleY;
    o.BlackAndWhite = plot.blackAndWhite;
    return o;
}

void Polyline(DiagramCanvas& canvas, const PlotBox& box, const std::vector<PointF>& points,
              const Colour& colour) {
    for (size_t i = 1; i < points.size(); ++i) {
        const PointF a = box.Map(points[i - 1].x(), points[i - 1].y());
        const PointF b = box.Map(points[i].x(), points[i].y());
        canvas.Line(a.x(), a.y(), b.x(), b.y(), colour);
    }
}

} // namespace

void DrawBatchDiagram(DiagramCanvas& canvas, const BatchPlot& plot) {
    const DiagramOptions o = OptionsOf(plot);
    canvas.Clear();
    DrawBackground(canvas, o);
    if (!plot.modelUsable) return;
    DrawEquilibriumCurve(canvas, plot.model, o);
    const PlotBox box = PlotBoxOf(canvas, o);
    const bool page = canvas.IsPage();
    const double disc = page ? 1 : 5;
    // Labels right of and below the points, as the main diagram's; the still's left of it, in the empty
    // corner under the diagonal, away from the axis title on the right.
    auto point = [&](double x, DiagramColour colour, const std::string& label, bool leftSide = false) {
        const PointF at = box.Map(x, x);
        canvas.FilledCircle(at.x(), at.y(), disc, ColourOf(colour, canvas, o));
        PointF text = StreamLabelAt(canvas, at);
        if (leftSide) text = PointF(at.x() - (text.x() - at.x()) - TextWidth(canvas, label), text.y());
        Text(canvas, text.x(), text.y(), label);
    };
    if (plot.x0 > 0 && plot.x0 < 1) point(plot.x0, DiagramColour::FeedDisc, "x0");
    const batch::BatchPoint* p = plot.Moment();
    if (p) {
        // The operating line of the column above the still, and the steps from the condenser down.
        if (plot.stages > 1) {
            const double q = 1 / (p->R + 1);
            const PointF top = box.Map(p->xD, p->xD);
            const PointF bottom = box.Map(p->xW, p->xW + q * (p->xD - p->xW));
            canvas.SetDrawWidth(Width(canvas, 2, 0.3));
            canvas.Line(top.x(), top.y(), bottom.x(), bottom.y(),
                        ColourOf(DiagramColour::Enriching, canvas, o));
        }
        const std::vector<StairPoint> stairs = batch::BatchStaircase(plot.model, plot.stages, p->R, p->xD);
        canvas.SetDrawWidth(Width(canvas, 2, 0.3));
        const Colour stairColour = ColourOf(DiagramColour::Staircase, canvas, o);
        const double gap = page ? 0.5 : 2;
        for (size_t i = 1; i < stairs.size(); ++i) {
            const PointF a = box.Map(stairs[i - 1].x, stairs[i - 1].y), b = box.Map(stairs[i].x, stairs[i].y);
            canvas.Line(a.x(), a.y(), b.x(), b.y(), stairColour);
            if (i % 2 == 1) { // a corner on the curve ends stage (i + 1) / 2
                const std::string n = std::to_string((i + 1) / 2);
                Text(canvas, b.x() - canvas.TextWidth(n) - gap, b.y() - canvas.TextHeight(n) - gap, n);
            }
        }
        if (!stairs.empty()) { // down from the last step to the still's liquid on the diagonal
            const PointF a = box.Map(stairs.back().x, stairs.back().y), b = box.Map(p->xW, p->xW);
            canvas.SetDrawWidth(Width(canvas, 1, 0.15));
            canvas.Line(a.x(), a.y(), b.x(), b.y(), ColourOf(DiagramColour::Diagonal, canvas, o));
        }
        point(p->xW, DiagramColour::BottomsDisc, "xW", true);
        point(p->xD, DiagramColour::DistillateDisc, "xD");
    }
    DrawAxisTitles(canvas, o);
    if (p && plot.caption) {
        // Under the title of the y axis, inside the plot.
        if (page) canvas.SetFont("Arial", 9, false);
        const std::string caption = batch::DiagramCaption(*p, plot.language, plot.decimal);
        Text(canvas, box.e + (page ? 3 : 14), box.h - box.K + (page ? 8 : 36), caption);
    }
}

void DrawBatchCurves(DiagramCanvas& canvas, const BatchPlot& plot, const RectF& area) {
    const DiagramOptions o = OptionsOf(plot);
    const bool page = canvas.IsPage();
    if (page) canvas.SetFont("Arial", 8, false);
    const double th = canvas.TextHeight("0");
    const std::string& dec = plot.decimal;
    const bool solved = plot.Solved();
    const std::vector<batch::BatchPoint>* curve = solved ? &plot.result->curve : nullptr;
    const bool time = plot.timeAxis && curve && curve->back().time.has_value();
    auto xOf = [&](const batch::BatchPoint& p) { return time ? *p.time : p.fraction; };

    // The ranges: x from 0 to a round value past the run, compositions 0..1, R from 0 to a round value.
    double xMax = 1, rMax = 1;
    if (curve) {
        const double last = xOf(curve->back());
        if (last > 0) {
            const double step = ZoomedTicks(0, last, dec, 5).step;
            xMax = step > 0 ? step * std::ceil(last / step - 1e-9) : last;
        }
        double top = 0;
        for (const batch::BatchPoint& p : *curve) top = std::max(top, p.R);
        if (top > 0) { // a little room above, so that a constant R is not drawn on the frame
            const double step = ZoomedTicks(0, 1.05 * top, dec, 5).step;
            rMax = step > 0 ? step * std::ceil(1.05 * top / step - 1e-9) : top;
        }
    }
    const ZoomTicks rTicks = ZoomedTicks(0, rMax, dec, 5);
    double rLabelWidth = 0;
    for (const std::string& label : rTicks.labels)
        rLabelWidth = std::max(rLabelWidth, canvas.TextWidth(label));

    // The legend above the plot, in rows that fit the area.
    struct Series {
        std::string name;
        DiagramColour colour;
    };
    const Series series[] = {
        {PlotTextOf(PlotText::SeriesStill, plot.language), DiagramColour::BottomsDisc},
        {PlotTextOf(PlotText::SeriesDistillate, plot.language), DiagramColour::DistillateDisc},
        {PlotTextOf(PlotText::SeriesAverage, plot.language), DiagramColour::FeedDisc},
        {PlotTextOf(PlotText::SeriesReflux, plot.language), DiagramColour::QLine}};
    const double sample = 2 * th, pad = 0.6 * th;
    double lx = area.left() + th, ly = area.top() + 0.3 * th;
    const double lineWidth = Width(canvas, 2, 0.35);
    for (const Series& s : series) {
        const double w = sample + pad + TextWidth(canvas, s.name) + 1.5 * th;
        if (lx + w > area.right() && lx > area.left() + th) {
            lx = area.left() + th;
            ly += 1.3 * th;
        }
        canvas.SetDrawWidth(lineWidth);
        canvas.Line(lx, ly + 0.55 * th, lx + sample, ly + 0.55 * th, ColourOf(s.colour, canvas, o));
        Text(canvas, lx + sample + pad, ly, s.name);
        lx += w;
    }
    // The plot box: titles of the side axes above it, tick labels beside and below it.
    const double titleRow = ly + 1.6 * th;
    const double left = area.left() + canvas.TextWidth(Joined({"0", dec, "88"})) + th;
    const double right = area.right() - rLabelWidth - th;
    const double top = titleRow + 1.5 * th;
    const double bottom = area.bottom() - 2.6 * th;
    if (right - left < 4 * th || bottom - top < 4 * th) return; // no room
    const PlotBox fractions(left, bottom, right - left, bottom - top, ViewWindow{0, xMax, 0, 1});
    const PlotBox reflux(left, bottom, right - left, bottom - top, ViewWindow{0, xMax, 0, rMax});

    // A light grid on the page too, where the diagram's own grid is black and dashed.
    const Colour grid = page ? Colour(185, 185, 185) : ColourOf(DiagramColour::Grid, canvas, o);
    canvas.SetDrawWidth(Width(canvas, 1, 0.1));
    const ZoomTicks xTicks = FittedZoomTicks(
        0, xMax, dec, right - left, [&](const std::string& l) { return canvas.TextWidth(l); }, th);
    for (size_t i = 0; i < xTicks.values.size(); ++i) {
        const double X = fractions.Map(xTicks.values[i], 0).x();
        if (X > left + 0.5 && X < right - 0.5) canvas.Line(X, bottom, X, top, grid);
        Text(canvas, X - canvas.TextWidth(xTicks.labels[i]) / 2, bottom + 0.3 * th, xTicks.labels[i]);
    }
    const ZoomTicks yTicks = FittedZoomTicks(
        0, 1, dec, bottom - top, [&](const std::string&) { return th; }, 0.5 * th);
    for (size_t i = 0; i < yTicks.values.size(); ++i) {
        const double Y = fractions.Map(0, yTicks.values[i]).y();
        if (Y < bottom - 0.5 && Y > top + 0.5) canvas.Line(left, Y, right, Y, grid);
        Text(canvas, left - 0.4 * th - canvas.TextWidth(yTicks.labels[i]), Y - 0.5 * th, yTicks.labels[i]);
    }
    for (size_t i = 0; i < rTicks.values.size(); ++i) {
        const double Y = reflux.Map(0, rTicks.values[i]).y();
        Text(canvas, right + 0.4 * th, Y - 0.5 * th, rTicks.labels[i]);
    }
    canvas.Line(left, bottom, right, bottom);
    canvas.Line(left, top, right, top);
    canvas.Line(left, bottom, left, top);
    canvas.Line(right, bottom, right, top);
    Text(canvas, left - 0.4 * th - canvas.TextWidth(Joined({"0", dec, "8"})), titleRow,
         PlotTextOf(PlotText::AxisMoleFraction, plot.language));
    const std::string rTitle = PlotTextOf(PlotText::AxisReflux, plot.language);
    Text(canvas, right + 0.4 * th, titleRow, rTitle);
    const std::string xTitle = PlotTextOf(time ? PlotText::AxisTime : PlotText::AxisFraction, plot.language);
    Text(canvas, (left + right - TextWidth(canvas, xTitle)) / 2, bottom + 1.4 * th, xTitle);
    if (!curve) return;

    std::vector<PointF> still, distillate, average, refluxPoints;
    for (const batch::BatchPoint& p : *curve) {
        still.emplace_back(xOf(p), p.xW);
        distillate.emplace_back(xOf(p), p.xD);
        average.emplace_back(xOf(p), p.xDavg);
        refluxPoints.emplace_back(xOf(p), p.R);
    }
    canvas.SetDrawWidth(lineWidth);
    Polyline(canvas, reflux, refluxPoints, ColourOf(DiagramColour::QLine, canvas, o));
    Polyline(canvas, fractions, average, ColourOf(DiagramColour::FeedDisc, canvas, o));
    Polyline(canvas, fractions, distillate, ColourOf(DiagramColour::DistillateDisc, canvas, o));
    Polyline(canvas, fractions, still, ColourOf(DiagramColour::BottomsDisc, canvas, o));
    if (const batch::BatchPoint* p = plot.Moment()) {
        const double X = fractions.Map(xOf(*p), 0).x();
        canvas.SetDrawWidth(Width(canvas, 1, 0.15));
        canvas.Line(X, bottom, X, top, ColourOf(DiagramColour::Diagonal, canvas, o));
        const double r = page ? 0.8 : 3.5;
        for (const auto& [box, y, colour] : {std::tuple{&fractions, p->xW, DiagramColour::BottomsDisc},
                                             std::tuple{&fractions, p->xD, DiagramColour::DistillateDisc},
                                             std::tuple{&fractions, p->xDavg, DiagramColour::FeedDisc},
                                             std::tuple{&reflux, p->R, DiagramColour::QLine}}) {
            const PointF at = box->Map(xOf(*p), y);
            canvas.FilledCircle(at.x(), at.y(), r, ColourOf(colour, canvas, o));
        }
    }
}

BatchPlot BatchPlotOf(const batch::BatchResult& result, const batch::BatchInput& plan,
                      const EquilibriumModel& model, const std::string& nameA, const std::string& language,
                      const std::string& decimal) {
    BatchPlot plot;
    plot.result = &result;
    plot.model = model;
    plot.modelUsable = batch::EquilibriumCurve::From(model).has_value();
    plot.stages = plan.mode == batch::Mode::Simple ? 1 : plan.stages;
    plot.x0 = plan.x0;
    plot.moment = result.curve.empty() ? 0 : result.curve.size() - 1;
    plot.language = language;
    plot.decimal = decimal;
    AxisTitlesFor(nameA, language, plot.axisTitleX, plot.axisTitleY);
    plot.caption = true;
    return plot;
}

namespace {

// A picture of width x height pixels: drawn 700 pixels wide and scaled up, so that text keeps its
// proportion to the plot.
template <typename DrawFunction> std::string Svg(int width, int height, DrawFunction draw) {
    const double w = std::clamp(width, 100, 10000), h = std::clamp(height, 100, 10000);
    const double scale = std::max(1.0, w / 700);
    SvgCanvas canvas(w / scale, h / scale, w, h);
    draw(canvas);
    return canvas.Document();
}

} // namespace

std::string BatchDiagramSvg(const BatchPlot& plot, int width, int height) {
    return Svg(width, height, [&](DiagramCanvas& canvas) { DrawBatchDiagram(canvas, plot); });
}

std::string BatchCurvesSvg(const BatchPlot& plot, int width, int height) {
    return Svg(width, height, [&](DiagramCanvas& canvas) {
        canvas.Clear();
        DrawBatchCurves(canvas, plot, RectF(0, 0, canvas.Width(), canvas.Height()));
    });
}

} // namespace zorvek
