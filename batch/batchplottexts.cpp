#include "batchplottexts.h"

#include <array>

#include "numtext.h"

namespace zorvek::batch {

namespace {

struct Entry {
    PlotText id;
    const char* esp;
    const char* eng;
};

constexpr std::array kTexts{
    Entry{PlotText::AxisFraction, "Fracción destilada D/W0", "Fraction distilled D/W0"},
    Entry{PlotText::AxisTime, "Tiempo (h)", "Time (h)"},
    Entry{PlotText::Moment, "Momento: D/W0 = %1;  xW = %2;  xD = %3;  R = %4",
          "Moment: D/W0 = %1;  xW = %2;  xD = %3;  R = %4"},
    Entry{PlotText::MomentTime, ";  t = %1 h", ";  t = %1 h"},
    Entry{PlotText::SeriesStill, "xW, rehervidor", "xW, still"},
    Entry{PlotText::SeriesDistillate, "xD, destilado", "xD, distillate"},
    Entry{PlotText::SeriesAverage, "xD,med, recogido", "xD,avg, collected"},
    Entry{PlotText::SeriesReflux, "R (eje derecho)", "R (right axis)"},
    Entry{PlotText::AxisMoleFraction, "Fracción molar de A", "Mole fraction of A"},
    Entry{PlotText::AxisReflux, "R", "R"},
    Entry{PlotText::DiagramCaption, "D/W0 = %1   xW = %2   xD = %3   R = %4",
          "D/W0 = %1   xW = %2   xD = %3   R = %4"},
};

} // namespace

std::string PlotTextOf(PlotText id, std::string_view uiLanguage) {
    for (const Entry& e : kTexts) {
        if (e.id != id) continue;
        if (uiLanguage == "ESP") return e.esp;
        if (uiLanguage == "ENG") return e.eng;
    }
    return {};
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t k = static_cast<size_t>(text[i + 1] - '1');
            if (k < arguments.size()) {
                out += *(arguments.begin() + k);
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string PlotNumber(double v, int digits, std::string_view decimalSymbol) {
    return FormatSignificant(v, digits, decimalSymbol);
}

std::string MomentLine(const BatchPoint& p, std::string_view uiLanguage, std::string_view decimalSymbol) {
    const std::string_view ds = decimalSymbol;
    std::string line = WithArguments(PlotTextOf(PlotText::Moment, uiLanguage),
                                     {PlotNumber(p.fraction, 4, ds), PlotNumber(p.xW, 4, ds),
                                      PlotNumber(p.xD, 4, ds), PlotNumber(p.R, 5, ds)});
    if (p.time)
        line += WithArguments(PlotTextOf(PlotText::MomentTime, uiLanguage), {PlotNumber(*p.time, 4, ds)});
    return line;
}

std::string DiagramCaption(const BatchPoint& p, std::string_view uiLanguage, std::string_view decimalSymbol) {
    const std::string_view ds = decimalSymbol;
    return WithArguments(PlotTextOf(PlotText::DiagramCaption, uiLanguage),
                         {PlotNumber(p.fraction, 4, ds), PlotNumber(p.xW, 4, ds), PlotNumber(p.xD, 4, ds),
                          PlotNumber(p.R, 5, ds)});
}

} // namespace zorvek::batch
