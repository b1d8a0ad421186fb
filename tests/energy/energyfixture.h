// Pairs of the shipped library prepared for the energy balances, and the constant-latent-heat curves of a
// constant relative volatility.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "energycase.h"
#include "heatpair.h"
#include "lookup.h"

namespace zorvek::energy {

inline std::shared_ptr<const thermo::ThermoData> SharedLibrary() {
    static const std::shared_ptr<const thermo::ThermoData> data(&thermo::Library(), [](auto*) {});
    return data;
}
inline std::shared_ptr<const thermo::HeatData> SharedHeat() {
    static const std::shared_ptr<const thermo::HeatData> data(&thermo::Heat(), [](auto*) {});
    return data;
}

inline ComponentsOrigin OriginOf(std::string_view a, std::string_view b, thermo::ModelKind model,
                                 double pressureKPa = 101.325) {
    ComponentsOrigin o;
    o.casA = thermo::Library().components[thermo::Index(a)].cas;
    o.casB = thermo::Library().components[thermo::Index(b)].cas;
    o.model = model;
    o.pressureKPa = pressureKPa;
    return o;
}

inline std::shared_ptr<const PairEnergy> Prepared(std::string_view a, std::string_view b,
                                                  thermo::ModelKind model) {
    const PairResult r = PreparePair(OriginOf(a, b, model), SharedLibrary(), SharedHeat());
    EXPECT_TRUE(r.pair) << r.message.eng;
    return r.pair;
}

// H_L = 0 and H_V = lambda everywhere: the enthalpy-composition picture of constant molar overflow.
inline EnthalpyCurves ConstantLatentHeat(double alpha, double lambda) {
    return {[](double) { return 0.0; }, [lambda](double) { return lambda; },
            [alpha](double x) { return alpha * x / (1 + (alpha - 1) * x); },
            [alpha](double y) { return y / (alpha - (alpha - 1) * y); }};
}

} // namespace zorvek::energy
