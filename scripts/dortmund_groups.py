"""Modified UNIFAC (Dortmund) groups of the components, for scripts/make_thermo_data.py.

The ChemSep file's "ModifiedUnifac" groups use the DDBST numbering of the Dortmund tables, but some of
its assignments do not fit the structure: ring carbons given the open-chain CH2/CH groups (THF,
1,4-dioxane, cis-1,2-dimethylcyclopentane), secondary and tertiary alcohols given the primary OH group
(isopropanol, tert-butanol), pyridine given the pyridinium ion. Each assignment is checked here against
the structure read from the SMILES:
- the groups' atoms add up to the formula;
- their oxygen atoms play the roles the structure gives them (hydroxyl, ether, carbonyl, ...);
- each OH group is primary, secondary or tertiary as its carbon is;
- open-chain CH3/CH2/CH/C groups are no more than the open-chain saturated carbons, and ring ethers
  are in ring groups.
Where only the ring or OH class is wrong it is mended (and reported); what still does not fit is left
without modified UNIFAC, so that the automatic model passes to the original UNIFAC for it.
"""

from collections import Counter

# Atoms of each Dortmund subgroup (DDBST number). Ionic groups are left out: no component here is an ion.
ATOMS = {
    1: "CH3", 2: "CH2", 3: "CH", 4: "C", 5: "C2H3", 6: "C2H2", 7: "C2H2", 8: "C2H", 9: "CH", 10: "C",
    11: "C2H3", 12: "C2H2", 13: "C2H", 14: "OH", 15: "CH4O", 16: "H2O", 17: "COH", 18: "C2H3O",
    19: "C2H2O", 20: "CHO", 21: "C2H3O2", 22: "C2H2O2", 23: "CHO2", 24: "CH3O", 25: "CH2O", 26: "CHO",
    27: "C2H4O", 28: "CH5N", 29: "CH4N", 30: "CH3N", 31: "CH4N", 32: "CH3N", 33: "CH2N", 34: "CH3N",
    35: "CH2N", 36: "CH2N", 37: "C2H2N", 38: "C2HN", 39: "C2N", 40: "C2H3N", 41: "C2H2N", 42: "CHO2",
    43: "CH2O2", 44: "CH2Cl", 45: "CHCl", 46: "CCl", 47: "CH2Cl2", 48: "CHCl2", 49: "CCl2",
    50: "CHCl3", 51: "CCl3", 52: "CCl4", 53: "CCl", 54: "CH3NO2", 55: "CH2NO2", 56: "CHNO2",
    57: "CNO2", 58: "CS2", 59: "CH4S", 60: "CH3S", 61: "C5H4O2", 62: "C2H6O2", 63: "I", 64: "Br",
    65: "C2H", 66: "C2", 67: "C2H6OS", 68: "C3H3N", 69: "Cl", 70: "C2", 71: "CF", 72: "C3H7NO",
    73: "C3H5NO", 74: "CF3", 75: "CF2", 76: "CF", 77: "CO2", 78: "CH2", 79: "CH", 80: "C", 81: "OH",
    82: "OH", 83: "CH2O", 84: "CH2O", 85: "CH2N", 107: "C2H3O", 108: "C2HO", 109: "C2H2O", 119: "C2H4O",
    153: "C2H2O", 101: "C3H6NO", 102: "C2H4NO", 103: "C2H3NO",
    104: "C2H2S", 105: "C2HS", 106: "C2S", 110: "C2H4O2S", 111: "C2H3O2S", 112: "C3H6O3",
    113: "C3H4O3", 114: "C3H5O3", 122: "CH3S", 123: "CH2S", 124: "CHS", 201: "S2",
}
OXYGEN = {
    14: "hydroxyl", 15: "hydroxyl", 16: "water", 17: "hydroxyl", 18: "carbonyl", 19: "carbonyl",
    20: "carbonyl", 21: "carbonyl ether", 22: "carbonyl ether", 23: "carbonyl ether", 24: "ether",
    25: "ether", 26: "ether", 27: "ether", 42: "carbonyl hydroxyl", 43: "carbonyl hydroxyl",
    54: "other other", 55: "other other", 56: "other other", 57: "other other", 61: "ether carbonyl",
    62: "hydroxyl hydroxyl", 67: "other", 72: "carbonyl", 73: "carbonyl", 77: "carbonyl ether",
    81: "hydroxyl", 82: "hydroxyl", 83: "ether", 84: "ether", 107: "ether", 108: "ether", 109: "ether",
    119: "ether", 153: "ether", 101: "carbonyl", 102: "carbonyl",
    103: "carbonyl", 110: "other other", 111: "other other", 112: "carbonyl ether ether",
    113: "carbonyl ether ether", 114: "carbonyl ether ether",
}
OPEN_CHAIN = {1: 0, 2: 1, 3: 2, 4: 3}  # CH3, CH2, CH, C -> index by hydrogens 3, 2, 1, 0
RING_BY_HYDROGENS = {2: 78, 1: 79, 0: 80}
OPEN_BY_HYDROGENS = {3: 1, 2: 2, 1: 3, 0: 4}
OH_BY_CLASS = {1: 14, 2: 81, 3: 82}  # primary, secondary, tertiary
RING_ETHERS = (27, 83, 84, 107, 108, 109, 119, 153)

# Whole assignments where the ChemSep one is not a Dortmund group of the molecule.
CORRECTIONS = {
    "110-86-1": {9: 3, 37: 1},  # pyridine: 3 ACH + AC2H2N, not the pyridinium ion
    "75-21-8": {119: 1},  # ethylene oxide: the epoxide group H2COCH2, not CH2 + CH2O
    "75-56-9": {1: 1, 107: 1},  # 1,2-propylene oxide: CH3 + H2COCH
}


def ring_atoms(atoms):
    """Indices of the atoms that lie on a ring: an atom is on a ring when one of its bonds is."""
    def connected_without(a, b):
        seen, todo = {a}, [a]
        while todo:
            u = todo.pop()
            for v, _ in atoms[u].bonds:
                if (u, v) in ((a, b), (b, a)) or v in seen:
                    continue
                if v == b:
                    return True
                seen.add(v)
                todo.append(v)
        return False

    on_ring = set()
    for a, atom in enumerate(atoms):
        for b, _ in atom.bonds:
            if a < b and connected_without(a, b):
                on_ring.update((a, b))
    return on_ring


def structure_counts(atoms, hydrogens):
    """What the checks need of a structure: saturated carbons by ring and hydrogens, ring ethers and
    the class of each alcohol's carbon."""
    ring = ring_atoms(atoms)
    out = Counter()

    def all_hydrogens(atom):  # implicit ones and hydrogen atoms written out ("[H]")
        return hydrogens(atom) + sum(1 for n, _ in atom.bonds if atoms[n].element == "H")

    def heavy(atom):
        return [(n, order) for n, order in atom.bonds if atoms[n].element != "H"]

    for i, atom in enumerate(atoms):
        if atom.element == "C" and not atom.aromatic and all(order == 1 for _, order in atom.bonds):
            out[("ring" if i in ring else "open", all_hydrogens(atom))] += 1
        if atom.element == "O" and not atom.aromatic and i in ring:
            out["ring ether"] += 1
        if atom.element == "O" and all_hydrogens(atom) == 1 and len(heavy(atom)) == 1:
            carbon = atoms[heavy(atom)[0][0]]
            if carbon.element == "C" and not carbon.aromatic and all(o == 1 for _, o in carbon.bonds):
                carbons = sum(1 for n, _ in carbon.bonds if atoms[n].element == "C")
                if carbons >= 1:  # methanol is a group of its own
                    out[("alcohol", carbons)] += 1
    return out


def mend(groups, structure):
    """The assignment with ring carbons, ring ethers and alcohol classes put as the structure has
    them; the changes made, in words."""
    groups = Counter(groups)
    changes = []
    # Open-chain groups standing for ring carbons.
    for h, ring_group in RING_BY_HYDROGENS.items():
        open_group = OPEN_BY_HYDROGENS[h]
        demand = structure[("ring", h)] - groups[ring_group]
        excess = groups[open_group] - structure[("open", h)]
        moved = min(demand, excess)
        if moved > 0:
            groups[open_group] -= moved
            groups[ring_group] += moved
            changes.append("%d x %d -> %d" % (moved, open_group, ring_group))
    # Open-chain CH2O standing for a ring ether.
    moved = min(structure["ring ether"] - sum(groups[g] for g in RING_ETHERS), groups[25])
    if moved > 0:
        groups[25] -= moved
        groups[83] += moved
        changes.append("%d x 25 -> 83" % moved)
    # Alcohol classes.
    wanted = Counter({OH_BY_CLASS[min(c, 3)]: n for (kind, c), n in
                      ((k, v) for k, v in structure.items() if isinstance(k, tuple) and k[0] == "alcohol")})
    have = Counter({g: groups[g] for g in OH_BY_CLASS.values() if groups[g]})
    if sum(wanted.values()) == sum(have.values()) and wanted != have:
        for g in OH_BY_CLASS.values():
            groups[g] = wanted[g]
        changes.append("OH %s -> %s" % (dict(have), dict(wanted)))
    return +groups, changes


def check(component, subgroups, condensed_formula, hill, hydrogens, report):
    """The component's Dortmund groups ({} when it has none or they do not fit its structure)."""
    name, cas = component["name"], component["cas"]
    groups = dict(CORRECTIONS.get(cas, component.get("modified") or {}))
    if cas in CORRECTIONS:
        report.append("modified UNIFAC groups of %s set to %s" % (name, groups))
    if not groups:
        return {}
    unknown = [g for g in groups if g not in subgroups or g not in ATOMS]
    if unknown:
        report.append("no modified UNIFAC for %s: groups %s are not in the Dortmund tables" % (name, unknown))
        return {}
    atoms = component.get("atoms")
    if atoms is not None:
        structure = structure_counts(atoms, hydrogens)
        groups, changes = mend(groups, structure)
        if changes:
            report.append("modified UNIFAC groups of %s mended: %s" % (name, "; ".join(changes)))
    total = Counter()
    for g, n in groups.items():
        for element, count in condensed_formula(ATOMS[g]).items():
            total[element] += count * n
    if +total != component["formula"]:
        report.append("no modified UNIFAC for %s: groups %s make %s, not %s"
                      % (name, dict(groups), hill(total), hill(component["formula"])))
        return {}
    if component["roles"] is not None:
        roles = Counter()
        for g, n in groups.items():
            for role in OXYGEN.get(g, "").split():
                roles[role] += n
        if +roles != component["roles"]:
            report.append("no modified UNIFAC for %s: groups %s give oxygen roles %s, the structure %s"
                          % (name, dict(groups), dict(roles), dict(component["roles"])))
            return {}
    if atoms is not None:
        open_groups = sum(groups.get(g, 0) for g in OPEN_CHAIN)
        open_carbons = sum(n for k, n in structure.items() if isinstance(k, tuple) and k[0] == "open")
        ring_ethers = sum(groups.get(g, 0) for g in RING_ETHERS)
        if open_groups > open_carbons or ring_ethers != structure["ring ether"]:
            report.append("no modified UNIFAC for %s: groups %s do not fit its rings" % (name, dict(groups)))
            return {}
    return dict(groups)


def read_subgroups(path):
    subgroups = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            sid, name, main, _main_name, r, q = line.rstrip("\n").split("\t")
            subgroups[int(sid)] = (name, int(main), r, q)
    return subgroups


def read_interactions(path):
    """(m, n) -> (a, b, c) texts: psi = exp(-(a + b T + c T^2) / T)."""
    interactions = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            m, n, a, b, c = line.split()
            interactions[(int(m), int(n))] = (a, b, c)
    return interactions
