// The texts of the batch run's two plots and of its moment line, in Spanish and English: the axis titles,
// the curves' names, the diagram's caption and the line that says which moment is shown. The desktop
// window, the pictures the command line writes and the browser's page read them from here.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "batch.h"

namespace zorvek::batch {

enum class PlotText {
    AxisFraction,     // the curves against the fraction distilled
    AxisTime,         // the curves against time
    Moment,           // %1 D/W0, %2 xW, %3 xD, %4 R
    MomentTime,       // %1 t (follows Moment when the run has times)
    SeriesStill,      // the curves' names
    SeriesDistillate, //
    SeriesAverage,    //
    SeriesReflux,     //
    AxisMoleFraction, // the left axis of the curves
    AxisReflux,       // the right axis of the curves
    DiagramCaption,   // %1 D/W0, %2 xW, %3 xD, %4 R
};

// The text in an interface language ("ESP" or "ENG"; "" for any other value).
std::string PlotTextOf(PlotText id, std::string_view uiLanguage);

// text with %1 .. %9 replaced by the arguments in order, in one pass (an argument holding "%2" stays as
// it is); a placeholder without an argument is left.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

// A composition or a reflux ratio as the window writes it: digits significant digits (4 or 5).
std::string PlotNumber(double v, int digits, std::string_view decimalSymbol);

// "Moment: D/W0 = ...;  xW = ...;  xD = ...;  R = ..." and ";  t = ... h" when the point has a time.
std::string MomentLine(const BatchPoint& point, std::string_view uiLanguage, std::string_view decimalSymbol);
// The diagram's caption of the moment: "D/W0 = ...   xW = ...   xD = ...   R = ...".
std::string DiagramCaption(const BatchPoint& point, std::string_view uiLanguage,
                           std::string_view decimalSymbol);

} // namespace zorvek::batch
