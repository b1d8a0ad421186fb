// Shared pieces of the exercise tests: the program's start-up case as an exercise (its published
// numbers are the reference of the engine's own tests), and the component library of the source tree.
#pragma once
#include <memory>

#include "generator.h"
#include "thermodata.h"

namespace exercise_test {

// alpha 2, q 0.5, zF 0.46, xD 0.85, xB 0.17, R 3, E 1, F = 100 kmol/h: Rmin 1.7882, NPT 7.5471,
// NF 4.3477, 17 staircase points (8 stages).
inline zorvek::exercise::Exercise StartupExercise(const std::string& E = "1") {
    zorvek::exercise::Exercise ex;
    ex.texts.E = E;
    ex.F = 100;
    zorvek::exercise::SolveExercise(ex);
    return ex;
}

inline std::shared_ptr<const zorvek::thermo::ThermoData> Library() {
    static const auto read = zorvek::thermo::ReadThermoDataFile(ZORVEK_THERMO_DATA_FILE);
    return read.data;
}

} // namespace exercise_test
