// Every text of the batch distillation window in Spanish and English, in one table: the captions of its
// controls by object name, the items of its lists and the phrases its results, plots and files use.
#pragma once
#include <QString>
#include <vector>

namespace zorvek {

enum class BatchText {
    WindowTitle,
    ModeSimple,
    ModeConstantReflux,
    ModeConstantDistillate,
    StopStillComposition,
    StopStillAmount,
    StopFraction,
    StopAverage,
    StopReflux,
    AxisFraction,
    AxisTime,
    NotApplicable,
    ModelAlpha,    // %1: alpha
    ModelTable,    // %1: points
    ModelNamed,    // %1: A, %2: B, %3: points
    ModelUnusable, // the main window's model cannot serve
    Moment,        // %1 D/W0, %2 xW, %3 xD, %4 R
    MomentTime,    // %1 t
    SeriesStill,
    SeriesDistillate,
    SeriesAverage,
    SeriesReflux,
    AxisMoleFraction,
    AxisReflux,
    DiagramCaption, // %1 D/W0, %2 xW, %3 xD, %4 R
    CsvTitle,
    CsvFilter,
    PictureTitle,
    PictureFilter,
    PdfTitle,
    PdfFilter,
    FileCurves, // the names the export dialogs offer, without their extension
    FileChart,
    FileDiagram,
    FilePages,
    WriteFailed,
    PrintFailed,
    PaperTooSmall,
    PageTitle,
    PageInputs,
    PageResults,
    PageMomentHeading,
    PageStagesHeading,
    EnergyNeedsComponents, // the reboiler energy without component data
};

// The text in an interface language ("ESP" or "ENG"; "" for any other value). The plots' texts (axis
// titles, curves' names, caption, moment line) come from the pure table of batch/batchplottexts.h.
QString BatchTextOf(BatchText id, const QString& language);
// The same in the current interface language.
QString BatchTextOf(BatchText id);

// A composition or a reflux ratio as the window writes it: 4 or 5 significant digits.
QString BatchNumber(double v, int digits, const QString& decimal);

struct BatchCaption {
    const char* objectName;
    const char* esp;
    const char* eng;
};
// The captions of the window's labels, group boxes and menu entries, by object name.
const std::vector<BatchCaption>& BatchCaptions();

} // namespace zorvek
