// The enthalpy-composition (H-x-y) diagram of the Ponchon-Savarit construction drawn over any
// DiagramCanvas: saturated curves, tie lines of the stages, operating lines through the difference
// points, the feed point; its own plot box maps (x, H) the way the x-y diagram's maps (x, y).
#pragma once
#include <QString>
#include <memory>
#include <optional>

#include "energycase.h"
#include "mccabediagram.h"

namespace zorvek {

struct HxyScene {
    std::shared_ptr<const thermo::SaturationCurves> curves;
    std::optional<energy::PonchonResult> ponchon; // the construction, when it was made
    bool constructionOk = false;
    QString nameA; // for the axis title
};

// The part of the (x, H) plane shown, H in kJ/kmol: x from 0 to 1, H from below the lower of the curves
// and the bottoms difference point to above the upper of the curves and the distillate's.
ViewWindow HxyViewOf(const HxyScene& scene);

// The plot box of a picture width x height showing view: room on the left for the enthalpy labels.
PlotBox HxyPlotBox(double width, double height, const ViewWindow& view);

void DrawHxyDiagram(DiagramCanvas& canvas, const PlotBox& box, const HxyScene& scene,
                    const QString& decimalSymbol);

} // namespace zorvek
