// Every text of the energy windows in Spanish and English: the Ponchon-Savarit window, the feed
// temperature dialog, the energy fields of the analysis window and the main window's new entries.
#pragma once
#include <QString>
#include <vector>

#include "captions.h"

namespace zorvek {

enum class EnergyText {
    PonchonTitle,
    EnergyGroupTitle,
    RnCurveTab,
    FeedTemperatureTitle,
    AxisComposition, // %1: the name of A
    AxisEnthalpy,
    LegendLiquid,
    LegendVapour,
    LegendTieLines,
    LegendOperating,
    Feed,
    NoComponents, // the equilibrium does not come from components
    NeedsSolvedDesign,
    DragHint,
    FeedResult,         // %1 phase, %2 q
    FeedResultTwoPhase, // %1 vapour fraction, %2 q
    FeedBubbleDew,      // %1 bubble, %2 dew [K]
    InvalidTemperature,
    NotComputable,
    OverlayLegendEnriching,
    OverlayLegendStripping,
};

// The text in the current interface language ("" for neither "ESP" nor "ENG").
QString EnergyTextOf(EnergyText id);

// The captions of the energy windows' controls and of the main window's energy entries, by object name.
const std::vector<Caption>& EnergyCaptions();

} // namespace zorvek
