#include "columnfields.h"

#include <cmath>

#include "columntext.h"
#include "numtext.h"

namespace zorvek {

namespace {

struct Words {
    const std::string& language;
    std::string operator()(const char* esp, const char* eng) const {
        return language == "ESP" ? esp : language == "ENG" ? eng : "";
    }
};

} // namespace

ColumnResultTexts ColumnResultTextsOf(const ColumnOutcome& o, double E, const std::string& ds,
                                      const std::string& language) {
    ColumnResultTexts r;
    if (!o.ok || o.feeds.empty() || o.sections.empty()) return r;
    auto num = [&](double v) { return FormatSignificant(v, 5, ds); };
    auto point = [&](const char* x, const char* y, StairPoint p) {
        return std::string(x) + " = " + num(p.x) + ";   " + y + " = " + num(p.y);
    };
    const Words w{language};
    const ColumnFeedResult& f1 = o.feeds.front();
    auto& t = r.fields;
    if (o.Rmin) t[0] = num(*o.Rmin);
    t[1] = f1.q == 1 ? "x = " + num(f1.z) : Recta(f1.q / (f1.q - 1), -f1.z / (f1.q - 1), ds);
    t[2] = Recta(o.sections.front().slope, o.sections.front().intercept, ds);
    t[3] = Recta(o.sections.back().slope, o.sections.back().intercept, ds);
    if (!f1.belowLastStage) t[4] = point("xq", "yq", f1.onLines);
    if (f1.onCurve) t[5] = point("xm", "ym", *f1.onCurve);
    const double e = E > 0 ? E : 1;
    t[6] = FormatSignificant(f1.position / e, 3, ds);
    t[7] = FormatSignificant(o.N / e, 3, ds);

    std::string s;
    auto line = [&s](const std::string& text) {
        if (!s.empty()) s += "\n";
        s += text;
    };
    if (o.mode == ColumnMode::Design)
        line("N = " + num(o.N) + " (" + std::to_string(o.stagesWhole) +
             w(" pisos enteros)", " whole stages)"));
    else
        line("N = " + std::to_string(o.stagesWhole) + w(" pisos (simulación)", " stages (rating)"));
    for (size_t i = 0; i < o.feeds.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const ColumnFeedResult& f = o.feeds[i];
        line(w("Alimentación ", "Feed ") + n + ": " +
             (f.belowLastStage ? w("bajo el piso ", "below stage ") + std::to_string(f.stage - 1)
                               : w("piso ", "stage ") + std::to_string(f.stage)));
    }
    for (size_t i = 0; i < o.draws.size(); ++i) {
        const ColumnDrawResult& d = o.draws[i];
        const bool liquid = d.phase == DrawPhase::Liquid;
        line(w("Extracción ", "Draw ") + std::to_string(i + 1) + " (" +
             (liquid ? w("líquido", "liquid") : w("vapor", "vapour")) + "): " + w("piso ", "stage ") +
             std::to_string(d.stage) + ", " + (liquid ? "x = " : "y = ") + num(d.composition) +
             ", F = " + num(d.F));
    }
    if (o.mode == ColumnMode::Rating) line("xD = " + num(o.xD) + "   xB = " + num(o.xB));
    line("D = " + num(o.D) + "   B = " + num(o.B));
    if (o.steam) line(w("Vapor directo = ", "Open steam = ") + num(*o.steam));
    if (o.Rmin) line("Rmin = " + num(*o.Rmin));
    if (o.boilupMin) line(w("Relación de vapor mínima = ", "Minimum boilup ratio = ") + num(*o.boilupMin));
    if (o.pinch) {
        line(w("Fijada por ", "Set by ") + columntext::PinchPhrase(*o.pinch, ds).In(language));
    }
    r.summary = s;
    return r;
}

std::vector<RNPoint> ColumnRNCurve(const ColumnInput& plan, const ColumnOutcome& o, int points) {
    std::vector<RNPoint> rn;
    if (o.mode != ColumnMode::Design || o.condenser == CondenserKind::None || !o.Rmin || !(*o.Rmin > 0) ||
        points < 2)
        return rn;
    ColumnInput at = plan;
    at.RoverRmin.reset();
    at.boilup.reset();
    const double first = 1.02 * *o.Rmin, ratio = 10 / 1.02;
    rn.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        RNPoint p;
        p.R = first * std::pow(ratio, i / double(points - 1));
        at.R = p.R;
        const ColumnOutcome solved = SolveColumn(at);
        if (solved.ok) p.N = solved.N;
        rn.push_back(p);
    }
    return rn;
}

} // namespace zorvek
