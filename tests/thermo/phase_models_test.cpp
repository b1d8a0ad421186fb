// Vapour dimerisation, two liquids at the boiling point and the automatic model's chain, against
// identities (equal activities in both liquids, dew points that undo bubble points, dense tables that
// keep the flat stretch) and published observations:
// - Lange's Handbook of Chemistry, 10th ed., and CRC Handbook, 44th ed., azeotrope tables (as collected
//   in Wikipedia's "Azeotrope (data)"): water + acetic acid has no azeotrope at 760 mmHg; water +
//   n-butanol boils at 92.4 degC with 55.5 % by weight n-butanol (vapour y(water) = 0.767), the
//   layers holding 79.9 and 7.7 % n-butanol (x(water) = 0.509 and 0.980).
// - Brits, Kouakou, Burger and Schwarz, J. Chem. Eng. Data (2017): 2-butanone + water at 101.3 kPa
//   boils from two liquids near 346.6 K into a vapour outside their envelope (no heterogeneous
//   azeotrope).
// - Matsuda et al., J. Chem. Eng. Japan 44 (2011) 131: tetrahydrofuran + water is one liquid with a
//   homogeneous azeotrope at 101.3 kPa.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "equilibrium.h"
#include "library.h"
#include "tabletext.h"
#include "thermotexts.h"
#include "vle.h"

namespace zorvek::thermo {

namespace {

constexpr double kAtm = 101.325;
constexpr double kCelsius = 273.15;

VleResult Solve(std::string_view a, std::string_view b, ModelChoice model = ModelChoice::Automatic,
                double kPa = kAtm, bool association = true, int points = 41) {
    VleRequest request;
    request.tablePoints = points;
    request.first = Index(a);
    request.second = Index(b);
    request.model = model;
    request.pressureKPa = kPa;
    request.vapourAssociation = association;
    return SolveVle(Library(), request);
}

BinarySystem SystemOf(const VleResult& r) {
    BinarySystem s;
    s.first = &Library().components[r.a];
    s.second = &Library().components[r.b];
    s.model.kind = r.model;
    if (r.model == ModelKind::Nrtl) s.model.nrtl = *NrtlFor(Library(), *s.first, *s.second);
    if (r.model == ModelKind::Unifac) s.model.unifac = *UnifacFor(Library(), *s.first, *s.second);
    if (r.model == ModelKind::Dortmund) s.model.unifac = *DortmundFor(Library(), *s.first, *s.second);
    return s;
}

bool HasMinimum(const VleResult& r) {
    return std::any_of(r.azeotropes.begin(), r.azeotropes.end(),
                       [](const Azeotrope& az) { return az.minimumBoiling; });
}

} // namespace

TEST(VapourAssociation, RemovesTheAzeotropeOriginalUnifacPutsInWaterAndAceticAcid) {
    // Without dimers original UNIFAC boils below water near x(water) = 0.8; measured: no azeotrope.
    const VleResult plain = Solve("water", "acetic acid", ModelChoice::Unifac, kAtm, false);
    ASSERT_EQ(plain.status, VleStatus::Ok);
    EXPECT_TRUE(HasMinimum(plain));
    EXPECT_FALSE(plain.associating);
    for (ModelChoice model : {ModelChoice::Unifac, ModelChoice::Dortmund, ModelChoice::Automatic}) {
        const VleResult r = Solve("water", "acetic acid", model);
        ASSERT_EQ(r.status, VleStatus::Ok);
        EXPECT_TRUE(r.associating);
        EXPECT_TRUE(r.azeotropes.empty()) << ModelKey(r.model);
        // Every bubble point lies between the two boiling points.
        for (const TxyPoint& p : r.txy) EXPECT_GE(p.T, r.tbA - 1e-9) << p.x;
    }
    EXPECT_EQ(AssociationNotice(Solve("water", "acetic acid"), "ENG"), "vapour: associating");
    EXPECT_EQ(AssociationNotice(Solve("water", "acetic acid"), "ESP"), "vapor: asociación");
    EXPECT_EQ(AssociationNotice(Solve("ethanol", "water"), "ENG"), "");
}

TEST(VapourAssociation, DewPointUndoesTheBubblePoint) {
    // One associating acid and two (cross-dimers), one liquid and the ideal-gas vapour.
    const std::pair<const char*, const char*> pairs[] = {
        {"water", "acetic acid"}, {"acetic acid", "propionic acid"}, {"benzene", "toluene"}};
    for (const auto& [a, b] : pairs) {
        const VleResult r = Solve(a, b, ModelChoice::Unifac);
        ASSERT_EQ(r.status, VleStatus::Ok) << a << "/" << b;
        const BinarySystem s = SystemOf(r);
        for (double x : {0.05, 0.3, 0.6, 0.9}) {
            const BubblePoint bp = BubbleT(s, x, kAtm);
            ASSERT_TRUE(bp.ok);
            const DewPoint dp = DewT(s, bp.y1, kAtm, bp.T);
            ASSERT_TRUE(dp.ok) << a << "/" << b << " x " << x;
            EXPECT_NEAR(dp.x1, x, 1e-8) << a << "/" << b;
            EXPECT_NEAR(dp.T, bp.T, 1e-6) << a << "/" << b;
        }
    }
}

TEST(TwoLiquids, ButanolAndWaterBoilAsAHeterogeneousAzeotrope) {
    const VleResult r = Solve("1-butanol", "water");
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_TRUE(r.swapped); // water is A
    ASSERT_EQ(r.twoLiquids.size(), 1u);
    const TwoLiquidRegion& t = r.twoLiquids[0];
    ASSERT_EQ(r.azeotropes.size(), 1u);
    const Azeotrope& az = r.azeotropes[0];
    EXPECT_TRUE(az.heterogeneous);
    EXPECT_NEAR(az.T, kCelsius + 92.4, 1.0);
    EXPECT_NEAR(az.y, 0.767, 0.02);
    EXPECT_NEAR(t.x1, 0.509, 0.1);
    EXPECT_NEAR(t.x2, 0.980, 0.01);
    EXPECT_LT(t.x1, az.y);
    EXPECT_LT(az.y, t.x2);

    // The two liquids have equal activities, so each boils at the three-phase point into one vapour.
    const BinarySystem s = SystemOf(r);
    for (double x : {t.x1, t.x2}) {
        const BubblePoint bp = BubbleT(s, x, kAtm, t.T);
        ASSERT_TRUE(bp.ok);
        EXPECT_NEAR(bp.T, t.T, 1e-6);
        EXPECT_NEAR(bp.y1, t.y, 1e-7);
    }
    const LiquidSplit split = LiquidLiquid(s.model, t.T);
    ASSERT_TRUE(split.ok);
    EXPECT_NEAR(split.x1Lean, t.x1, 1e-8);
    EXPECT_NEAR(split.x1Rich, t.x2, 1e-8);

    // The curve is flat across the two liquids and boils higher everywhere else.
    for (const TxyPoint& p : r.txy) {
        if (p.x >= t.x1 && p.x <= t.x2) {
            EXPECT_DOUBLE_EQ(p.T, t.T) << p.x;
            EXPECT_DOUBLE_EQ(p.y, t.y) << p.x;
        } else {
            EXPECT_GT(p.T, t.T) << p.x;
        }
    }
}

TEST(TwoLiquids, TheTableKeepsTheFlatStretchThroughTheDenseTables) {
    // The generated table passes the editor's check, and the table model's dense tables read the
    // three-phase vapour across the whole region, and back to x inside it. The table model interpolates
    // the volatility linearly between points, which bends the flat stretch by about y (1 - y) h^2 / 8
    // for points h apart in ln(x / (1 - x)): a thousandth needs h below about 0.2, so a region that spans
    // ten units of it (a hydrocarbon and water) needs the table's 99 points rather than 41.
    struct Case {
        const char* a;
        const char* b;
        int points;
    };
    for (const auto& [a, b, points] : {Case{"1-butanol", "water", 41}, Case{"isobutanol", "water", 41},
                                       Case{"benzene", "water", 99}, Case{"water", "toluene", 99}}) {
        const VleResult r = Solve(a, b, ModelChoice::Automatic, kAtm, true, points);
        ASSERT_EQ(r.status, VleStatus::Ok) << a;
        ASSERT_EQ(r.twoLiquids.size(), 1u) << a;
        const TwoLiquidRegion& t = r.twoLiquids[0];
        EquilibriumTable working;
        for (size_t i = 0; i < r.table.size(); ++i) working.x[i] = r.table[i].x, working.y[i] = r.table[i].y;
        const TableAcceptance accepted = AcceptTable(working, "ENG");
        ASSERT_EQ(accepted.status, AcceptanceStatus::Accepted) << a << ": " << accepted.message;
        DenseTables dense;
        FailureRecord failures;
        ASSERT_TRUE(CrearSuperTABLA_ELV(accepted.table, dense, failures)) << a;
        const int from = static_cast<int>(std::ceil(std::max(t.x1, 0.001) * 1000));
        const int to = static_cast<int>(std::floor(std::min(t.x2, 0.999) * 1000));
        ASSERT_LT(from, to) << a;
        for (int k = from; k <= to; ++k) EXPECT_NEAR(dense.DenseY[k], t.y, 1e-3) << a << " x " << k / 1000.0;
        const double x = dense.DenseX[static_cast<int>(std::floor(t.y * 1000 + 0.5))];
        EXPECT_GE(x, t.x1 - 1e-3) << a;
        EXPECT_LE(x, t.x2 + 1e-3) << a;
    }
}

TEST(TwoLiquids, MeasurementsDecideForButanoneAndTetrahydrofuranWithWater) {
    // 2-Butanone: the vapour of the two liquids lies outside them, beside a homogeneous azeotrope;
    // DECHEMA's NRTL makes it a heterogeneous azeotrope, so the automatic model passes it over.
    const VleResult mek = Solve("2-butanone", "water");
    ASSERT_EQ(mek.status, VleStatus::Ok);
    EXPECT_EQ(mek.model, ModelKind::Dortmund);
    ASSERT_EQ(mek.twoLiquids.size(), 1u);
    const TwoLiquidRegion& t = mek.twoLiquids[0];
    EXPECT_GT(t.y, t.x2);
    EXPECT_NEAR(t.T, 346.6, 1.0);
    ASSERT_EQ(mek.azeotropes.size(), 1u);
    EXPECT_FALSE(mek.azeotropes[0].heterogeneous);
    EXPECT_EQ(
        VleWarning(Library(), mek, "ENG"),
        "Note: NRTL (DECHEMA) agrees less well with measurements of this pair: modified UNIFAC (Dortmund) is "
        "used");
    EXPECT_TRUE(Solve("2-butanone", "water", ModelChoice::Nrtl).azeotropes.at(0).heterogeneous);

    // Tetrahydrofuran: every model splits a liquid measured as one phase, and the result says so.
    const VleResult thf = Solve("tetrahydrofuran", "water");
    ASSERT_EQ(thf.status, VleStatus::Ok);
    EXPECT_TRUE(thf.splitNotMeasured);
    EXPECT_EQ(VleWarning(Library(), thf, "ESP").rfind("ATENCIÓN: NRTL (DECHEMA) separa el líquido", 0), 0u);
    EXPECT_FALSE(Solve("tetrahydrofuran", "water", ModelChoice::Automatic, 300).splitNotMeasured);
    EXPECT_FALSE(Solve("1-butanol", "water").splitNotMeasured);
}

TEST(AutomaticModel, EthanolAndWaterMeetTheMeasuredAzeotrope) {
    // Measured at 1 atm: x = y = 0.8943 at 351.30 K (Carey and Lewis, Ind. Eng. Chem. 24 (1932) 882),
    // between x = 0.901 and 0.914 at 351.26 K (Kamihama et al., J. Chem. Eng. Data 57 (2012)). With
    // ethanol's boiling point corrected, DECHEMA's NRTL puts it at x = 0.879, 351.22 K; modified UNIFAC,
    // which the automatic model takes for this pair, meets both sets.
    const VleResult r = Solve("ethanol", "water");
    ASSERT_EQ(r.status, VleStatus::Ok);
    EXPECT_EQ(r.model, ModelKind::Dortmund);
    ASSERT_EQ(r.azeotropes.size(), 1u);
    EXPECT_NEAR(r.azeotropes[0].x, 0.90, 0.01);
    EXPECT_NEAR(r.azeotropes[0].T, 351.28, 0.05);
    const VleResult nrtl = Solve("ethanol", "water", ModelChoice::Nrtl);
    ASSERT_EQ(nrtl.azeotropes.size(), 1u);
    EXPECT_LT(nrtl.azeotropes[0].x, 0.89);
}

TEST(AutomaticModel, FallsBackInOrderAndSaysSo) {
    struct Case {
        const char* a;
        const char* b;
        ModelKind model;
        const char* eng; // the warning, "" for none
    };
    const Case cases[] = {
        {"methanol", "water", ModelKind::Nrtl, ""},
        {"acetic acid", "water", ModelKind::Dortmund,
         "Note: no NRTL parameters for this pair: modified UNIFAC (Dortmund) is used"},
        {"nitrogen", "oxygen", ModelKind::Ideal,
         "no NRTL parameters for this pair; no modified UNIFAC (Dortmund) groups for Nitrogen; no original "
         "UNIFAC groups for Nitrogen: an ideal solution (Raoult's law) is assumed"},
        // Not alike and no model: the ideal solution is a guess, and the warning says it plainly.
        {"methanol", "dimethyl carbonate", ModelKind::Ideal,
         "WARNING: no NRTL parameters for this pair; no modified UNIFAC (Dortmund) groups for Dimethyl "
         "carbonate; no original UNIFAC groups for Dimethyl carbonate: an ideal solution (Raoult's law) is "
         "assumed, but the components are not alike and the result may be far from the truth"},
    };
    for (const Case& c : cases) {
        const VleResult r = Solve(c.a, c.b);
        ASSERT_EQ(r.status, VleStatus::Ok) << c.a;
        EXPECT_EQ(r.model, c.model) << c.a;
        EXPECT_EQ(VleWarning(Library(), r, "ENG"), c.eng) << c.a;
        EXPECT_EQ(VleWarning(Library(), r, "ESP").empty(), std::string(c.eng).empty()) << c.a;
        EXPECT_EQ(VleWarning(Library(), r, "FRA"), "");
    }
    EXPECT_EQ(VleWarning(Library(), Solve("methanol", "dimethyl carbonate"), "ESP")
                  .rfind("ATENCIÓN: no hay "
                         "parámetros NRTL",
                         0),
              0u);
}

} // namespace zorvek::thermo
