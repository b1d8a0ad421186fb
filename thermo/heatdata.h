// The heat data of the component library: each component's critical temperature, molar mass and three
// ChemSep temperature correlations (liquid heat capacity, ideal-gas heat capacity, heat of vaporisation)
// with their equation numbers and ranges; the reader of thermo/data/zorvek_heat.txt.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "thermodata.h"

namespace zorvek::thermo {

// One ChemSep correlation Y(T): equations 1 to 5 and 100 (polynomials), 16 (A + exp(B/T + C + D T +
// E T^2)) and 106 (A (1 - Tr)^(B + C Tr + D Tr^2 + E Tr^3), Tr = T / Tc), fitted for Tmin..Tmax [K].
struct HeatCorrelation {
    int eq = 0;
    double A = 0, B = 0, C = 0, D = 0, E = 0;
    double Tmin = 0, Tmax = 0;

    // Y at T [K] in the data's units (J/(kmol K) or J/kmol); tc is needed by equation 106 only.
    double Value(double T, double tc = 0) const;
    // The integral of Y from T1 to T2 [J/kmol for a heat capacity]: exact for the polynomials,
    // Gauss-Legendre on pieces of at most 20 K for equation 16.
    double Integral(double T1, double T2) const;
    bool InRange(double T) const { return T >= Tmin && T <= Tmax; }
};

struct ComponentHeat {
    std::string cas;
    double tc = 0; // critical temperature [K]
    double mw = 0; // molar mass [kg/kmol]
    HeatCorrelation cpl, cpig, hvap;
};

struct HeatData {
    std::map<std::string, ComponentHeat, std::less<>> components; // by CAS number
    const ComponentHeat* Find(std::string_view cas) const;
};

struct HeatReadResult {
    std::shared_ptr<const HeatData> data; // null on failure
    DataError error = DataError::None;
    DataProblem problem = DataProblem::None;
    int line = 0;
    std::string path;
    bool ok() const { return data != nullptr; }
    // The same failure in the form the library's messages take.
    DataReadResult AsDataResult() const;
};

// Reads a heat data text ("format zorvek-heat 1", then "heat CAS" records); any damage rejects the whole
// file.
HeatReadResult ParseHeatData(std::string_view text);
HeatReadResult ReadHeatDataFile(const std::string& path);
// zorvek_heat.txt beside the component library of a program in executableFolder.
std::string HeatDataFile(std::string_view executableFolder);

} // namespace zorvek::thermo
