"""Vapour-phase dimerisation constants of the carboxylic acids, for scripts/make_thermo_data.py.

Chemical theory: 2 A = A2 in an ideal-gas vapour, K = p(A2) / p(A)^2. Each constant is written to the
data file as "dimer A B" with log10(K / Pa^-1) = A + B / T, T in K, and the source beside it.

- Acetic acid: Marek J., Standart G., Collect. Czech. Chem. Commun. 19 (1954) 1074-1084:
  log10(K / mmHg^-1) = -10.4205 + 3166 / T, i.e. -12.5454 + 3166 / T per Pa.
- Formic, propionic, n-butyric, isobutyric and n-valeric acids: Miyamoto S., Nakamura S., Iwai Y.,
  Arai Y., Measurement of vapor-phase compressibility factors of monocarboxylic acids using a flow-type
  apparatus and their association constants, J. Chem. Eng. Data 44 (1999) 48-51 (measured 30-150 degC):
  ln K = -149/R + 58500/(R T) for formic acid and ln K = -136/R + 58500/(R T) for the other acids,
  R in J/(mol K). K there is relative to the standard pressure, taken here as 100 kPa (with 101.325 kPa
  it would be 1.3 % larger, well inside the scatter between authors: for acetic acid at its boiling
  point the same correlation gives 1.4 times Marek and Standart's constant).
Cross-dimers of two acids take K12 = 2 sqrt(K1 K2) in the program.
Acids without a measured constant here (acrylic, methacrylic, aromatic acids) are left without
association: the data file does not guess one.
"""

import math

R = 8.314462618
LN10 = math.log(10.0)


def _from_entropy(entropy, enthalpy, standard_pa):
    """A, B of log10(K / Pa^-1) = A + B / T from ln(K p0) = dS/R - dH/(R T)."""
    return entropy / R / LN10 - math.log10(standard_pa), -enthalpy / R / LN10


_MIYAMOTO_OTHER = _from_entropy(-136.0, -58500.0, 1e5)
_MIYAMOTO_FORMIC = _from_entropy(-149.0, -58500.0, 1e5)
_MAREK = (-10.4205 - math.log10(101325.0 / 760.0), 3166.0)

# CAS -> (A, B, source)
DIMER = {
    "64-18-6": _MIYAMOTO_FORMIC + ("Miyamoto et al., J. Chem. Eng. Data 44 (1999) 48",),  # formic acid
    "64-19-7": _MAREK + ("Marek and Standart, Collect. Czech. Chem. Commun. 19 (1954) 1074",),  # acetic
    "79-09-4": _MIYAMOTO_OTHER + ("Miyamoto et al., J. Chem. Eng. Data 44 (1999) 48",),  # propionic
    "107-92-6": _MIYAMOTO_OTHER + ("Miyamoto et al., J. Chem. Eng. Data 44 (1999) 48",),  # n-butyric
    "79-31-2": _MIYAMOTO_OTHER + ("Miyamoto et al., J. Chem. Eng. Data 44 (1999) 48",),  # isobutyric
    "109-52-4": _MIYAMOTO_OTHER + ("Miyamoto et al., J. Chem. Eng. Data 44 (1999) 48",),  # n-valeric
}
