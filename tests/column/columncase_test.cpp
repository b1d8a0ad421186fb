// A case's column configuration: the line written reads back as the same configuration, a simple
// configuration is the engine's column, and a damaged line is refused with the key it names.
#include <gtest/gtest.h>

#include "columncase.h"

using namespace zorvek;

TEST(ColumnCase, EveryConfigurationReadsBackExactly) {
    ColumnConfig twoFeeds;
    twoFeeds.condenser = CondenserKind::Partial;
    twoFeeds.feed1F = 100;
    twoFeeds.feed1Stage = 6;
    twoFeeds.moreFeeds = {{.F = 1.0 / 3.0, .z = 0.1 + 0.2, .q = -0.25, .stage = {}}};
    twoFeeds.draws = {{.phase = DrawPhase::Liquid, .F = 10, .composition = 0.8, .stage = {}},
                      {.phase = DrawPhase::Vapour, .F = 2.5e-3, .composition = {}, .stage = 4}};
    ColumnConfig steam;
    steam.reboiler = ReboilerKind::Steam;
    steam.feed1F = 73.125;
    ColumnConfig rating = twoFeeds;
    rating.mode = ColumnMode::Rating;
    rating.stages = 12;
    rating.D = 41.7;
    ColumnConfig enriching;
    enriching.condenser = CondenserKind::Total;
    enriching.reboiler = ReboilerKind::None;
    ColumnConfig stripping;
    stripping.condenser = CondenserKind::None;
    stripping.reboiler = ReboilerKind::Total;

    for (const ColumnConfig& c : {ColumnConfig{}, twoFeeds, steam, rating, enriching, stripping}) {
        const std::string line = ColumnConfigJson(c, 0.46, 0.5);
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find_first_of("<>\r\n"), std::string::npos); // safe as a case value
        ColumnConfig back;
        back.feed1F = -1; // overwritten on success
        ASSERT_FALSE(ReadColumnConfigJson(line, back));
        EXPECT_EQ(back, c);
    }
    EXPECT_TRUE(ColumnConfig{}.IsSimple());
    EXPECT_FALSE(steam.IsSimple());
}

TEST(ColumnCase, TheSimpleConfigurationIsTheEnginesColumn) {
    EquilibriumModel model;
    model.alpha = 2;
    const ColumnSpec s =
        ColumnSpecFor(ColumnConfig{}, model, {.zF = 0.46, .q = 0.5, .xD = 0.85, .xB = 0.17, .R = 3}, ",");
    EXPECT_EQ(s.condenser, CondenserKind::Total);
    EXPECT_EQ(s.reboiler, ReboilerKind::Partial);
    ASSERT_EQ(s.feeds.size(), 1u);
    EXPECT_EQ(s.feeds[0].z, 0.46);
    EXPECT_EQ(s.feeds[0].q, 0.5);
    EXPECT_FALSE(s.feeds[0].stage);
    EXPECT_EQ(s.xD, 0.85);
    EXPECT_EQ(s.xB, 0.17);
    EXPECT_EQ(s.R, 3);
    EXPECT_FALSE(s.stages);
    EXPECT_EQ(s.DecimalSymbol, ",");
    const ColumnOutcome o = SolveColumn(s);
    EXPECT_TRUE(o.ok);

    ColumnConfig rating;
    rating.mode = ColumnMode::Rating;
    rating.stages = 10;
    rating.D = 40;
    rating.feed1Stage = 5;
    const ColumnSpec r =
        ColumnSpecFor(rating, model, {.zF = 0.46, .q = 0.5, .xD = 0.85, .xB = 0.17, .R = 3}, ".");
    EXPECT_FALSE(r.xD); // the solution's, not the fields'
    EXPECT_FALSE(r.xB);
    EXPECT_EQ(r.stages, 10);
    EXPECT_EQ(r.D, 40);
}

TEST(ColumnCase, DamagedLinesAreRefusedAndLeaveTheConfiguration) {
    const struct {
        const char* line;
        const char* error; // a part of the message
    } cases[] = {
        {"", "line 1"},
        {"{\"condenser\":\"total\"", "line 1"},
        {"{\"feeds\":[{\"F\":100,\"z\":0.4,\"q\":\"one\"}]}", "feeds[0].q"},
        {"{\"feeds\":[]}", "at least one feed"},
        {"{\"condenser\":\"leaky\",\"feeds\":[{\"F\":1,\"z\":0.5}]}", "condenser"},
        {"{\"feeds\":[{\"F\":1,\"z\":0.5}],\"xD\":0.9}", "xD"},
        {"{\"feeds\":[{\"F\":1,\"z\":0.5}],\"colour\":1}", "colour"},
    };
    for (const auto& c : cases) {
        ColumnConfig config;
        config.feed1F = 55;
        const auto error = ReadColumnConfigJson(c.line, config);
        ASSERT_TRUE(error) << c.line;
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        EXPECT_EQ(config.feed1F, 55);
    }
}
