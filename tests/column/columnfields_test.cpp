// The results area of a general column: written for the engine's column it shows the engine's own result
// texts (Text7 .. Text14) in both decimal symbols and with an efficiency; for a column with two feeds, a
// draw and open steam its summary names every stage, the flows and what sets the minimum reflux.
#include <gtest/gtest.h>

#include "columnfields.h"
#include "columnfixture.h"
#include "columntext.h"
#include "numtext.h"

using namespace column_test;

TEST(ColumnFields, TheEngineColumnShowsTheEngineTexts) {
    struct Case {
        const char *alpha, *q, *zF, *xD, *xB, *R, *E;
    };
    const Case cases[] = {{"2", "0.5", "0.46", "0.85", "0.17", "3", "1"},
                          {"2.5", "1", "0.5", "0.95", "0.05", "2", "0.7"},
                          {"3", "1.3", "0.4", "0.9", "0.1", "1.5", "1"},
                          {"2", "-0.2", "0.6", "0.9", "0.2", "4", "0.5"}};
    for (const Case& c : cases) {
        for (const std::string ds : {".", ","}) {
            SCOPED_TRACE(std::string("q ") + c.q + ", E " + c.E + ", '" + ds + "'");
            CalcSettings settings;
            settings.DecimalSymbol = ds;
            const DesignOutcome e =
                Calcular({.alpha = c.alpha, .q = c.q, .zF = c.zF, .xD = c.xD, .xB = c.xB, .R = c.R, .E = c.E},
                         settings);
            ASSERT_EQ(e.reached, Reached::Complete) << e.error;
            const DesignInputs& in = e.inputs;
            ColumnInput plan = Simple(AlphaColumn(in.alpha), in.q, in.zF, in.xD, in.xB, in.R);
            plan.DecimalSymbol = ds;
            const ColumnResultTexts r = ColumnResultTextsOf(SolveColumn(plan), in.E, ds, "ENG");
            for (int t = kText7Rmin; t < kResultTextCount; ++t)
                EXPECT_EQ(r.fields[t], e.texts[t]) << "Text" << 7 + t;
        }
    }
}

TEST(ColumnFields, SummaryNamesEveryStageAndWhatSetsTheMinimum) {
    ColumnInput s = AlphaColumn(2.5);
    s.reboiler = ReboilerKind::Steam;
    s.feeds = {{100, 0.6, 1, std::nullopt}, {50, 0.3, 0.5, std::nullopt}};
    s.draws = {{DrawPhase::Liquid, 10, 0.8, std::nullopt}};
    s.xD = 0.95;
    s.xB = 0.05;
    s.R = 2;
    const ColumnOutcome o = SolveColumn(s);
    ASSERT_TRUE(o.ok) << Why(o);
    ASSERT_TRUE(o.steam && o.Rmin && o.pinch);
    for (const char* language : {"ESP", "ENG"}) {
        const std::string text = ColumnResultTextsOf(o, 1, ".", language).summary;
        const bool eng = std::string(language) == "ENG";
        for (size_t i = 0; i < o.feeds.size(); ++i)
            EXPECT_NE(text.find((eng ? "Feed " : "Alimentación ") + std::to_string(i + 1) + ": " +
                                (eng ? "stage " : "piso ") + std::to_string(o.feeds[i].stage)),
                      std::string::npos)
                << text;
        EXPECT_NE(text.find((eng ? "Draw 1 (liquid): stage " : "Extracción 1 (líquido): piso ") +
                            std::to_string(o.draws[0].stage) + ", x = 0.8, F = 10"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("D = " + FormatSignificant(o.D, 5, ".")), std::string::npos) << text;
        EXPECT_NE(
            text.find((eng ? "Open steam = " : "Vapor directo = ") + FormatSignificant(*o.steam, 5, ".")),
            std::string::npos)
            << text;
        EXPECT_NE(text.find(columntext::PinchPhrase(*o.pinch, ".").In(language)), std::string::npos) << text;
    }
    EXPECT_TRUE(ColumnResultTextsOf(o, 1, ".", "XXX").summary.find("Feed") == std::string::npos);

    ColumnInput refused = s;
    refused.R = 0.01;
    const ColumnResultTexts none = ColumnResultTextsOf(SolveColumn(refused), 1, ".", "ENG");
    EXPECT_TRUE(none.summary.empty());
    EXPECT_TRUE(none.fields[0].empty());
}

TEST(ColumnFields, TheRNCurveFallsTowardTotalReflux) {
    // Each point is the column solved at that R: N falls as R grows and stays above the stages at total
    // reflux; the engine's column gives the engine's stages at the same R.
    ColumnInput s = AlphaColumn(2.5);
    s.feeds = {{100, 0.6, 1, std::nullopt}, {50, 0.3, 0.5, std::nullopt}};
    s.draws = {{DrawPhase::Liquid, 10, 0.8, std::nullopt}};
    s.xD = 0.95;
    s.xB = 0.05;
    s.R = 2;
    const ColumnOutcome o = SolveColumn(s);
    ASSERT_TRUE(o.ok && o.Rmin && o.Nmin) << Why(o);
    const std::vector<RNPoint> rn = ColumnRNCurve(s, o, 30);
    ASSERT_EQ(rn.size(), 30u);
    EXPECT_DOUBLE_EQ(rn.front().R, 1.02 * *o.Rmin);
    EXPECT_NEAR(rn.back().R, 10 * *o.Rmin, 1e-9);
    for (size_t i = 0; i < rn.size(); ++i) {
        ASSERT_TRUE(rn[i].N) << "R " << rn[i].R;
        EXPECT_GT(*rn[i].N, *o.Nmin);
        if (i > 0) {
            EXPECT_LE(*rn[i].N, *rn[i - 1].N + 1e-9) << "R " << rn[i].R;
        }
    }
    ColumnInput at = s;
    at.R = rn[7].R;
    EXPECT_EQ(*rn[7].N, SolveColumn(at).N);

    ColumnInput stripping = s;
    stripping.condenser = CondenserKind::None;
    stripping.R.reset();
    stripping.boilup = 3;
    stripping.xD.reset();
    EXPECT_TRUE(ColumnRNCurve(stripping, SolveColumn(stripping)).empty());
}
