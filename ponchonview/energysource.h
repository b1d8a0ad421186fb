// The heat data as the windows read them: once, from the component library's folder beside the
// executable (or the file a test names), kept for the rest of the run once read.
#pragma once
#include <QString>

#include "heatdata.h"

namespace zorvek {

thermo::HeatReadResult WindowHeatData();
// Reads the heat data from path instead, forgetting what was read (tests); empty: beside the executable.
void SetHeatDataFileForWindows(const QString& path);

} // namespace zorvek
