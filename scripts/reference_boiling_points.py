"""Boiling points of the components a course uses from a second published source, for
scripts/make_thermo_data.py. Where ChemSep's vapour-pressure correlation misses one by more than
0.2 K, the data build shifts ln P so that it meets it (and the normal boiling point follows).

CAS -> (T in K, pressure in kPa, source). Only values read in the source are listed.
- Ethanol 351.44 K and acetone 329.26 K at 101.3 kPa: Ku H.-C., Tu C.-H., Fluid Phase Equilibria 231
  (2005) 99-108 (their measured pure-component boiling points). ChemSep's correlation puts ethanol at
  351.80 K: 0.36 K too high, and the ethanol-water azeotrope's temperature with it.
- Water 373.124 K at 101.325 kPa: the normal boiling point on ITS-90 (IAPWS).
- Dimethyl carbonate 324.93 K at 25 kPa: Goldberg T., Herdegen V., Braeuer A.S., J. Chem. Eng. Data
  (2026), pure dimethyl carbonate in their isobaric measurements.
"""

LIMIT_K = 0.2

REFERENCES = {
    "64-17-5": (351.44, 101.3, "Ku and Tu, Fluid Phase Equilib. 231 (2005) 99"),  # ethanol
    "67-64-1": (329.26, 101.3, "Ku and Tu, Fluid Phase Equilib. 231 (2005) 99"),  # acetone
    "7732-18-5": (373.124, 101.325, "ITS-90 normal boiling point"),  # water
    "616-38-6": (324.93, 25.0, "Goldberg, Herdegen and Braeuer, J. Chem. Eng. Data (2026)"),  # DMC
}
