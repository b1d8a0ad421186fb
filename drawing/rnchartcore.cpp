#include "rnchartcore.h"

#include <algorithm>
#include <cmath>

#include "floatchars.h"
#include "numtext.h"
#include "svgcanvas.h"

namespace zorvek {

namespace {

constexpr double kTick = 5;    // length of a tick mark
constexpr double kGap = 6;     // between a tick and its label, and between blocks
constexpr double kEdge = 10;   // the canvas's margin
constexpr double kSample = 24; // a legend entry's sample line

const char* Pick(const std::string& language, const char* esp, const char* eng) {
    if (language == "ESP") return esp;
    if (language == "ENG") return eng;
    return "";
}

// A tick label: four significant digits as %.4g writes them, in the decimal symbol (no locale).
std::string TickLabel(double v, const std::string& decimalSymbol) {
    char text[32];
    const auto [end, error] = DoubleToChars(text, text + sizeof text, v, std::chars_format::general, 4);
    if (error != std::errc()) return "";
    std::string out;
    for (const char* c = text; c != end; ++c) {
        if (*c == '.')
            out += decimalSymbol;
        else
            out += *c;
    }
    return out;
}

std::vector<double> NTicks(const RNChartRanges& r) {
    std::vector<double> ticks;
    const int count = static_cast<int>(std::lround(r.nTop / r.nStep));
    for (int k = 0; k <= std::min(count, 100); ++k) ticks.push_back(k * r.nStep);
    return ticks;
}

struct Entry {
    std::string text;
    Colour colour;
    bool dashed = false;
};

// The legend's entries: a curve without points keeps out of it, as on the desktop.
std::vector<Entry> LegendOf(const ColumnAnalysis& a, const std::string& language) {
    bool stepped = false, gilliland = false;
    for (const RNPoint& p : a.rn) {
        stepped = stepped || p.N.has_value();
        gilliland = gilliland || p.NGilliland.has_value();
    }
    std::vector<Entry> entries;
    if (stepped)
        entries.push_back({Pick(language, "N escalonado", "N stepped"), ColourOf(RNChartColour::Stepped)});
    if (gilliland)
        entries.push_back(
            {Pick(language, "N de Gilliland", "N by Gilliland"), ColourOf(RNChartColour::Gilliland), true});
    entries.push_back({Pick(language, "R actual", "Current R"), ColourOf(RNChartColour::CurrentR)});
    entries.push_back({Pick(language, "Rmin real", "True Rmin"), ColourOf(RNChartColour::RminTrue), true});
    return entries;
}

void SetLabelFont(DiagramCanvas& canvas) {
    canvas.SetFont("Arial", 8.25, false); // 11 pixels, the pictures' text
}

// Everything placed: the frame, the title's and the legend's rows.
struct Layout {
    RNChartFrame frame;
    double titleTop = kEdge, nTitleTop = 0;
    std::vector<std::vector<size_t>> legendRows; // entries of each row
    double legendTop = 0, rTitleTop = 0, lineHeight = 0;
};

double RowWidth(DiagramCanvas& canvas, const std::vector<Entry>& entries, const std::vector<size_t>& row) {
    double width = 0;
    for (size_t i : row) width += (width > 0 ? 16 : 0) + kSample + 5 + canvas.TextWidth(entries[i].text);
    return width;
}

Layout LayoutOf(DiagramCanvas& canvas, const ColumnAnalysis& a, const std::vector<Entry>& entries,
                const std::string& decimalSymbol) {
    Layout l;
    l.frame.ranges = RNChartRangesOf(a);
    const RNChartRanges& r = l.frame.ranges;
    canvas.SetFont("Arial", 9.75, true);
    const double titleHeight = canvas.TextHeight("N");
    SetLabelFont(canvas);
    l.lineHeight = canvas.TextHeight("N");
    // The legend in rows as wide as the canvas allows.
    const double room = canvas.Width() - 2 * kEdge;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!l.legendRows.empty()) {
            std::vector<size_t> wider = l.legendRows.back();
            wider.push_back(i);
            if (RowWidth(canvas, entries, wider) <= room) {
                l.legendRows.back() = wider;
                continue;
            }
        }
        l.legendRows.push_back({i});
    }
    double labelWidth = 0;
    for (double n : NTicks(r))
        labelWidth = std::max(labelWidth, canvas.TextWidth(TickLabel(n, decimalSymbol)));
    l.nTitleTop = l.titleTop + titleHeight + kGap;
    const double top = l.nTitleTop + l.lineHeight + kGap;
    const double left = kEdge + labelWidth + kGap + kTick;
    const double legendHeight = static_cast<double>(l.legendRows.size()) * (l.lineHeight + 4);
    l.legendTop = canvas.Height() - kEdge - legendHeight;
    l.rTitleTop = l.legendTop - kGap - l.lineHeight;
    const double bottom = l.rTitleTop - 2 - l.lineHeight - kGap - kTick;
    const double right = canvas.Width() - 2 * kEdge;
    l.frame.plot = RectF(left, top, std::max(1.0, right - left), std::max(1.0, bottom - top));
    return l;
}

// A polyline in canvas units with dashes of 6 and gaps of 4 along its whole length.
void DashedPath(DiagramCanvas& canvas, const std::vector<PointF>& points, const Colour& colour) {
    constexpr double kOn = 6, kOff = 4;
    double phase = 0; // how far into the current dash-and-gap the path is
    for (size_t i = 1; i < points.size(); ++i) {
        const PointF a = points[i - 1], b = points[i];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (!std::isfinite(length) || length == 0) continue;
        double done = 0;
        int pieces = 0;
        while (done < length && ++pieces < 100000) {
            const bool on = phase < kOn;
            const double step = std::min(length - done, on ? kOn - phase : kOn + kOff - phase);
            if (on) {
                const double t0 = done / length, t1 = (done + step) / length;
                canvas.Line(a.x() + t0 * (b.x() - a.x()), a.y() + t0 * (b.y() - a.y()),
                            a.x() + t1 * (b.x() - a.x()), a.y() + t1 * (b.y() - a.y()), colour);
            }
            done += step;
            phase = std::fmod(phase + step, kOn + kOff);
        }
    }
}

void Path(DiagramCanvas& canvas, const std::vector<PointF>& points, const Colour& colour) {
    for (size_t i = 1; i < points.size(); ++i)
        canvas.Line(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), colour);
}

void Text(DiagramCanvas& canvas, double left, double top, const std::string& text) {
    canvas.SetTextPosition(left, top);
    canvas.PrintText(text);
}

} // namespace

double QuarterOctaveBelow(double v) {
    return std::exp2(std::floor(4 * std::log2(v)) / 4);
}

double QuarterOctaveAbove(double v) {
    return std::exp2(std::ceil(4 * std::log2(v)) / 4);
}

double NiceStep(double v) {
    if (!(v > 0)) return 1;
    const double decade = std::pow(10, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * decade >= v) return m * decade;
    return 10 * decade;
}

RNChartRanges RNChartRangesOf(const ColumnAnalysis& a) {
    RNChartRanges r;
    if (a.rn.empty()) return r;
    r.empty = false;
    double top = 0;
    for (const RNPoint& p : a.rn)
        if (p.N) top = std::max(top, *p.N);
    const double rMin = a.minimum.RminTrue;
    r.rLow = QuarterOctaveBelow(std::min(0.97 * rMin, a.R > rMin / 10 ? 0.95 * a.R : rMin));
    r.rTop = QuarterOctaveAbove(std::max(a.rn.back().R, std::min(a.R, 3 * a.rn.back().R)) * 1.03);
    // A minimum that was not found leaves the curve's own start as the lower end.
    if (!(r.rLow > 0) || !std::isfinite(r.rLow)) r.rLow = QuarterOctaveBelow(0.97 * a.rn.front().R);
    if (!(r.rTop > r.rLow) || !std::isfinite(r.rTop)) r.rTop = 2 * r.rLow;
    r.nStep = NiceStep(top * 1.08 / 4);
    r.nTop = std::max(1.0, std::ceil(top * 1.08 / r.nStep)) * r.nStep;
    return r;
}

std::vector<double> RNChartRTicks(double rLow, double rTop) {
    std::vector<double> ticks;
    if (!(rLow > 0) || !(rTop > rLow) || !std::isfinite(rTop)) return ticks;
    for (double octaves : {1.0, 0.5, 0.25}) {
        ticks.clear();
        const double first = std::ceil(std::log2(rLow) / octaves - 1e-9);
        for (double k = first; ticks.size() < 200; ++k) {
            const double R = std::exp2(k * octaves);
            if (R > rTop * (1 + 1e-12)) break;
            ticks.push_back(R);
        }
        if (ticks.size() >= 3) break;
    }
    return ticks;
}

double RNChartFrame::X(double R) const {
    const double t = (std::log(R) - std::log(ranges.rLow)) / (std::log(ranges.rTop) - std::log(ranges.rLow));
    return plot.left() + t * plot.width();
}

double RNChartFrame::Y(double N) const {
    return plot.bottom() - N / ranges.nTop * plot.height();
}

double RNChartFrame::R(double x) const {
    const double t = (x - plot.left()) / plot.width();
    return std::exp(std::log(ranges.rLow) + t * (std::log(ranges.rTop) - std::log(ranges.rLow)));
}

std::string ChosenRefluxText(double R, const std::string& decimalSymbol) {
    return FormatSignificant(R, 3, decimalSymbol);
}

std::string RNChartRefluxText(const RNChartFrame& frame, double x, double y,
                              const std::string& decimalSymbol) {
    const RectF& p = frame.plot;
    if (!(x >= p.left() && x <= p.right() && y >= p.top() && y <= p.bottom())) return {};
    const double R = frame.R(x);
    if (!(R > 0) || !std::isfinite(R)) return {};
    return ChosenRefluxText(R, decimalSymbol);
}

Colour ColourOf(RNChartColour which) {
    switch (which) {
    case RNChartColour::Stepped:
        return {200, 0, 0};
    case RNChartColour::Gilliland:
        return {96, 96, 240};
    case RNChartColour::RminTrue:
        return {150, 0, 170};
    case RNChartColour::CurrentR:
        return {0, 160, 0};
    }
    return kBlack;
}

RNChartFrame RNChartFrameOf(DiagramCanvas& canvas, const ColumnAnalysis& analysis,
                            const std::string& language, const std::string& decimalSymbol) {
    return LayoutOf(canvas, analysis, LegendOf(analysis, language), decimalSymbol).frame;
}

void DrawRNChart(DiagramCanvas& canvas, const ColumnAnalysis& a, const std::string& language,
                 const std::string& decimalSymbol) {
    canvas.Clear();
    const std::vector<Entry> entries = LegendOf(a, language);
    const Layout l = LayoutOf(canvas, a, entries, decimalSymbol);
    const RNChartFrame& f = l.frame;
    const RectF& plot = f.plot;
    const RNChartRanges& r = f.ranges;

    // Title, centred.
    const std::string title =
        Pick(language, "Etapas frente a reflujo (curva R-N)", "Stages against reflux (R-N curve)");
    canvas.SetFont("Arial", 9.75, true);
    Text(canvas, (canvas.Width() - canvas.TextWidth(title)) / 2, l.titleTop, title);
    SetLabelFont(canvas);

    // Grid, frame, ticks and their labels.
    const Colour grid(224, 224, 224), axis(96, 96, 96);
    canvas.SetDrawWidth(1);
    const std::vector<double> rTicks = RNChartRTicks(r.rLow, r.rTop);
    for (double R : rTicks) {
        const double x = f.X(R);
        canvas.Line(x, plot.top(), x, plot.bottom(), grid);
        canvas.Line(x, plot.bottom(), x, plot.bottom() + kTick, axis);
        const std::string label = TickLabel(R, decimalSymbol);
        Text(canvas, x - canvas.TextWidth(label) / 2, plot.bottom() + kTick + 2, label);
    }
    for (double n : NTicks(r)) {
        const double y = f.Y(n);
        canvas.Line(plot.left(), y, plot.right(), y, grid);
        canvas.Line(plot.left() - kTick, y, plot.left(), y, axis);
        const std::string label = TickLabel(n, decimalSymbol);
        Text(canvas, plot.left() - kTick - 3 - canvas.TextWidth(label), y - l.lineHeight / 2, label);
    }
    canvas.Line(plot.left(), plot.top(), plot.right(), plot.top(), axis);
    canvas.Line(plot.right(), plot.top(), plot.right(), plot.bottom(), axis);
    canvas.Line(plot.right(), plot.bottom(), plot.left(), plot.bottom(), axis);
    canvas.Line(plot.left(), plot.bottom(), plot.left(), plot.top(), axis);
    // Axis titles: N above its axis, R = L/D centred below its labels.
    Text(canvas, kEdge, l.nTitleTop, Pick(language, "N (contando el rehervidor)", "N (with reboiler)"));
    const std::string rTitle = "R = L/D";
    Text(canvas, plot.left() + (plot.width() - canvas.TextWidth(rTitle)) / 2, l.rTitleTop, rTitle);

    // The curves and lines, inside the plot.
    if (!r.empty) {
        canvas.SetClipArea(plot);
        std::vector<PointF> stepped, gilliland;
        for (const RNPoint& p : a.rn) {
            if (p.N) stepped.emplace_back(f.X(p.R), f.Y(*p.N));
            if (p.NGilliland) gilliland.emplace_back(f.X(p.R), f.Y(*p.NGilliland));
        }
        canvas.SetDrawWidth(2);
        Path(canvas, stepped, ColourOf(RNChartColour::Stepped));
        canvas.SetDrawWidth(1.5);
        DashedPath(canvas, gilliland, ColourOf(RNChartColour::Gilliland));
        const double rMin = a.minimum.RminTrue;
        if (rMin > 0)
            DashedPath(canvas, {{f.X(rMin), f.Y(0)}, {f.X(rMin), f.Y(r.nTop)}},
                       ColourOf(RNChartColour::RminTrue));
        if (a.R >= r.rLow && a.R <= r.rTop)
            canvas.Line(f.X(a.R), f.Y(0), f.X(a.R), f.Y(r.nTop), ColourOf(RNChartColour::CurrentR));
        canvas.SetDrawWidth(1);
        if (a.N && a.R > 0)
            canvas.FilledCircle(f.X(a.R), f.Y(std::min(*a.N, r.nTop)), 4.5,
                                ColourOf(RNChartColour::CurrentR));
        canvas.ClearClipArea();
    }

    // The legend, each row centred.
    for (size_t row = 0; row < l.legendRows.size(); ++row) {
        const double top = l.legendTop + static_cast<double>(row) * (l.lineHeight + 4);
        double x = (canvas.Width() - RowWidth(canvas, entries, l.legendRows[row])) / 2;
        for (size_t i : l.legendRows[row]) {
            const Entry& e = entries[i];
            const double y = top + l.lineHeight / 2;
            canvas.SetDrawWidth(2);
            if (e.dashed)
                DashedPath(canvas, {{x, y}, {x + kSample, y}}, e.colour);
            else
                canvas.Line(x, y, x + kSample, y, e.colour);
            canvas.SetDrawWidth(1);
            Text(canvas, x + kSample + 5, top, e.text);
            x += kSample + 5 + canvas.TextWidth(e.text) + 16;
        }
    }
}

std::string RNChartSvg(const ColumnAnalysis& analysis, const std::string& language,
                       const std::string& decimalSymbol, int width, int height, RNChartFrame* pixelFrame) {
    const double w = std::clamp(width, 50, 10000), h = std::clamp(height, 50, 10000);
    // Drawn at about 640 x 400 units with the pictures' 11-pixel text, scaled up to the size asked for.
    const double scale = std::max(1.0, std::min(w / 640, h / 400));
    SvgCanvas canvas(w / scale, h / scale, w, h);
    DrawRNChart(canvas, analysis, language, decimalSymbol);
    if (pixelFrame) {
        *pixelFrame = RNChartFrameOf(canvas, analysis, language, decimalSymbol);
        const RectF p = pixelFrame->plot;
        pixelFrame->plot = RectF(p.x() * scale, p.y() * scale, p.width() * scale, p.height() * scale);
    }
    return canvas.Document();
}

} // namespace zorvek
