#!/usr/bin/env python3
"""Builds thermo/data/zorvek_heat.txt, the heat data of the component library, from the ChemSep data.

Run by hand (python3, standard library only) when the source or the selection rules change:

    scripts/make_heat_data.py [SOURCE_FOLDER] [OUTPUT_FOLDER]

SOURCE_FOLDER defaults to ../shared/thermo-data beside the repository, OUTPUT_FOLDER to thermo/data.
For every ChemSep component with a CAS number it takes the critical temperature, the molar mass and
three temperature correlations with their ChemSep equation numbers, coefficients and ranges:
    liquid heat capacity        J/(kmol K)
    ideal-gas heat capacity     J/(kmol K)
    heat of vaporisation        J/kmol
The equations the program evaluates are
    1    A
    2    A + B T
    3    A + B T + C T^2
    4    A + B T + C T^2 + D T^3
    5    A + B T + C T^2 + D T^3 + E T^4      (100 is the same polynomial, DIPPR 100)
    16   A + exp(B/T + C + D T + E T^2)
    106  A (1 - Tr)^(B + C Tr + D Tr^2 + E Tr^3),  Tr = T / Tc   (DIPPR 106)
A component is left out (and reported) when a correlation is missing, uses another equation, has no
valid range, or gives a value that is not positive somewhere in its range; the program then says the
pair has no heat data. Kept apart from zorvek_thermo.txt so that either file can be rebuilt alone.
"""

import math
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
OUTPUT_NAME = "zorvek_heat.txt"
SOURCE_NAME = "chemsep-pure-components-8.32.xml"

CP_EQUATIONS = {1, 2, 3, 4, 5, 16, 100}
HVAP_EQUATIONS = {106}
PROPERTIES = [("cpl", "LiquidHeatCapacityCp", CP_EQUATIONS), ("cpig", "IdealGasHeatCapacityCp", CP_EQUATIONS),
              ("hvap", "HeatOfVaporization", HVAP_EQUATIONS)]


def evaluate(eq, k, T, tc):
    A, B, C, D, E = k
    if eq in (1, 2, 3, 4, 5, 100):
        return A + T * (B + T * (C + T * (D + T * E)))
    if eq == 16:
        return A + math.exp(B / T + C + D * T + E * T * T)
    if eq == 106:
        tr = T / tc
        if tr >= 1:
            return 0.0
        return A * (1 - tr) ** (B + C * tr + D * tr * tr + E * tr ** 3)
    raise ValueError(eq)


def number(element, tag):
    child = element.find(tag)
    if child is None:
        return None
    try:
        v = float(child.get("value"))
    except (TypeError, ValueError):
        return None
    return v if math.isfinite(v) else None


def correlation(compound, tag, equations, tc):
    """(eq, [A..E], Tmin, Tmax) or a reason it cannot be used."""
    e = compound.find(tag)
    if e is None:
        return "no " + tag
    eq = number(e, "eqno")
    if eq is None or int(eq) not in equations:
        return "%s in equation %s" % (tag, eq)
    eq = int(eq)
    k = [number(e, c) or 0.0 for c in "ABCDE"]
    tmin, tmax = number(e, "Tmin"), number(e, "Tmax")
    if tmin is None or tmax is None or not 0 < tmin < tmax:
        return tag + " without a valid range"
    top = tmax
    if eq == 106:
        top = min(tmax, tc)
        if tmin >= top:
            return tag + " range above the critical temperature"
    # Positive over the range (the heat of vaporisation up to just below Tc).
    for i in range(101):
        T = tmin + (top - tmin) * i / 100
        if eq == 106 and T >= tc * (1 - 1e-6):
            continue
        try:
            v = evaluate(eq, k, T, tc)
        except (OverflowError, ValueError, ZeroDivisionError):
            return tag + " cannot be evaluated at %.2f K" % T
        if not v > 0 or not math.isfinite(v):
            return tag + " not positive at %.2f K" % T
    return eq, k, tmin, tmax


def g(v):
    return repr(float(v)) if v != int(v) or abs(v) >= 1e15 else "%d" % v


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, "..", "shared", "thermo-data")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(REPO, "thermo", "data")
    root = ET.parse(os.path.join(source, SOURCE_NAME)).getroot()
    kept, seen = [], set()
    for compound in root.findall("compound"):
        name_el = compound.find("CompoundID")
        name = name_el.get("value") if name_el is not None else "?"
        cas_el = compound.find("CAS")
        cas = cas_el.get("value").strip() if cas_el is not None and cas_el.get("value") else ""
        if not cas or cas in seen:
            print("dropped %s: no CAS number or a repeated one" % name)
            continue
        tc, mw = number(compound, "CriticalTemperature"), number(compound, "MolecularWeight")
        if not tc or tc <= 0 or not mw or mw <= 0:
            print("dropped %s (%s): no critical temperature or molar mass" % (name, cas))
            continue
        record = {"cas": cas, "name": name, "tc": tc, "mw": mw}
        reason = None
        for key, tag, equations in PROPERTIES:
            c = correlation(compound, tag, equations, tc)
            if isinstance(c, str):
                reason = c
                break
            record[key] = c
        if reason:
            print("dropped %s (%s): %s" % (name, cas, reason))
            continue
        seen.add(cas)
        kept.append(record)
    os.makedirs(output, exist_ok=True)
    path = os.path.join(output, OUTPUT_NAME)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("""# ZORVEK heat data: critical temperature, molar mass and three temperature correlations of each
# component, keyed by CAS number, beside the component library zorvek_thermo.txt.
#
# A derived subset (a Modified Version in the terms of the Artistic License 2.0) of:
#   ChemSep v8.3 pure component data - Copyright (c) Harry Kooijman and Ross Taylor (2021)
#     - Artistic License 2.0 (ARTISTIC-LICENSE-2.0.txt beside this file)
#
# Generated by scripts/make_heat_data.py; edit that script, not this file. Only components whose three
# correlations use the equations below and stay positive over their ranges are kept; nothing is
# changed in the numbers taken.
#
# Records, one per line; "#" starts a comment:
#   heat CAS                  starts a component; the lines up to the next "heat" belong to it
#     tc T                    critical temperature, K
#     mw M                    molar mass, kg/kmol
#     cpl EQ A B C D E Tmin Tmax   liquid heat capacity, J/(kmol K), valid for Tmin..Tmax K
#     cpig EQ A B C D E Tmin Tmax  ideal-gas heat capacity, J/(kmol K)
#     hvap EQ A B C D E Tmin Tmax  heat of vaporisation, J/kmol
#   EQ is the ChemSep equation number:
#     1: A   2: A + B T   3: ... + C T^2   4: ... + D T^3   5 and 100: A + B T + C T^2 + D T^3 + E T^4
#     16: A + exp(B/T + C + D T + E T^2)
#     106: A (1 - Tr)^(B + C Tr + D Tr^2 + E Tr^3), Tr = T/tc

format zorvek-heat 1
""")
        for r in kept:
            out.write("\nheat %s\n# %s\ntc %s\nmw %s\n" % (r["cas"], r["name"], g(r["tc"]), g(r["mw"])))
            for key, _, _ in PROPERTIES:
                eq, k, tmin, tmax = r[key]
                out.write("%s %d %s %s %s\n" % (key, eq, " ".join(g(v) for v in k), g(tmin), g(tmax)))
    print("wrote %d components to %s" % (len(kept), path))


if __name__ == "__main__":
    main()
