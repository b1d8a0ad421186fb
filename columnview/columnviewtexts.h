// Every text of the general column on screen in Spanish and English: the configuration dialog's captions,
// the Column menu, the undo steps, the drag read-out's tags and the results area of a general column.
#pragma once
#include <QString>

namespace zorvek {

enum class ColumnViewText {
    MenuColumn,
    MenuConfiguration,
    MenuSimple,
    DialogTitle,
    Ends,
    Condenser,
    CondenserTotal,
    CondenserPartial,
    CondenserNone,
    Reboiler,
    ReboilerPartial,
    ReboilerTotal,
    ReboilerSteam,
    ReboilerNone,
    Calculation,
    Design,
    Rating,
    Stages,
    DistillateD,
    Feeds,
    Feed1,
    Feed1Note,
    FlowF,
    StageOrBest,
    MoreFeeds,
    Draws,
    Phase,
    Liquid,
    Vapour,
    Composition,
    Stage,
    Add,
    Remove,
    SimpleColumn,
    Ok,
    Cancel,
    FlowsNote,
    StepConfiguration,
    StepSimple,
    StepDragFeed,   // %1: feed number
    StepDragQPoint, // %1: feed number
    StepDragDraw,   // %1: draw number
    ResultsTitle,
    ResultsLabel,
};

// The text in an interface language ("ESP" or "ENG"; "" for any other value), and in the current one.
QString ColumnViewTextOf(ColumnViewText id, const QString& language);
QString ColumnViewTextOf(ColumnViewText id);

} // namespace zorvek
