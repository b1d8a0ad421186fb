// The shipped heat data, read once for all tests, and pairs of the library with it.
#pragma once
#include <gtest/gtest.h>

#include "enthalpy.h"
#include "library.h"

namespace zorvek::thermo {

inline const HeatData& Heat() {
    static const HeatReadResult read = ReadHeatDataFile(ZORVEK_HEAT_DATA_FILE);
    if (!read.ok()) {
        ADD_FAILURE() << "cannot read " << ZORVEK_HEAT_DATA_FILE;
        std::abort();
    }
    return *read.data;
}

// A and B by name with the model asked for (it must have parameters) at pressure P [kPa].
inline HeatPair PairOf(std::string_view a, std::string_view b, ModelKind kind, double pressureKPa = 101.325) {
    HeatPair p;
    p.vle.first = &Library().components[Index(a)];
    p.vle.second = &Library().components[Index(b)];
    const std::optional<ActivityModel> model = ModelFor(Library(), *p.vle.first, *p.vle.second, kind);
    EXPECT_TRUE(model.has_value()) << a << " - " << b;
    if (model) p.vle.model = *model;
    p.heat1 = Heat().Find(p.vle.first->cas);
    p.heat2 = Heat().Find(p.vle.second->cas);
    EXPECT_TRUE(p.heat1 && p.heat2) << a << " - " << b;
    p.pressureKPa = pressureKPa;
    return p;
}

} // namespace zorvek::thermo
