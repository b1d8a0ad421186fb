// The column's JSON form: every member read into the column input, and every missing, unknown or
// mistyped member a one-line error naming its key path.
#include <gtest/gtest.h>

#include "columnjson.h"

using namespace zorvek;

namespace {

std::optional<std::string> Read(const std::string& text, ColumnRequest& request) {
    const json::ParseResult parsed = json::Parse(text);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    static json::Value keep; // the request points into the document
    keep = parsed.value;
    return ReadColumnJson(keep, request);
}

} // namespace

TEST(ColumnJson, ReadsEveryMember) {
    ColumnRequest r;
    const auto error = Read(R"({"equilibrium": {"alpha": 2.5}, "condenser": "partial", "reboiler": "steam",
        "feeds": [{"F": 100, "z": 0.45, "q": 1.2, "stage": 7}, {"F": 20, "z": 0.3}],
        "draws": [{"phase": "liquid", "F": 10, "x": 0.8}, {"phase": "vapour", "F": 5, "stage": 4},
                  {"phase": "vapor", "F": 3, "y": 0.4}],
        "xD": 0.95, "xB": 0.05, "RoverRmin": 1.3, "murphree": 0.7})",
                            r);
    ASSERT_FALSE(error) << *error;
    const ColumnInput& s = r.plan;
    ASSERT_NE(r.equilibrium, nullptr);
    EXPECT_EQ(r.equilibrium->Find("alpha")->AsNumber(), 2.5);
    EXPECT_EQ(s.condenser, CondenserKind::Partial);
    EXPECT_EQ(s.reboiler, ReboilerKind::Steam);
    ASSERT_EQ(s.feeds.size(), 2u);
    EXPECT_EQ(s.feeds[0].stage, 7);
    EXPECT_EQ(s.feeds[0].q, 1.2);
    EXPECT_EQ(s.feeds[1].q, 1); // a saturated liquid unless said
    EXPECT_FALSE(s.feeds[1].stage);
    ASSERT_EQ(s.draws.size(), 3u);
    EXPECT_EQ(s.draws[0].composition, 0.8);
    EXPECT_EQ(s.draws[1].phase, DrawPhase::Vapour);
    EXPECT_EQ(s.draws[1].stage, 4);
    EXPECT_EQ(s.draws[2].composition, 0.4);
    EXPECT_EQ(s.xD, 0.95);
    EXPECT_EQ(s.RoverRmin, 1.3);
    EXPECT_FALSE(s.R);
    EXPECT_EQ(s.murphree, 0.7);
}

TEST(ColumnJson, NamesTheKeyOfEveryFault) {
    const std::pair<const char*, const char*> faults[] = {
        {R"([1])", "the input: expected an object, found an array"},
        {R"({"feeds": [{"F": 1, "z": 0.5}]})", "missing key equilibrium"},
        {R"({"equilibrium": {"alpha": 2}})", "missing key feeds"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [{"F": 1, "z": 0.5}, {"F": 1, "z": 0.5, "q": "liquid"}]})",
         "feeds[1].q: expected a number, found a string"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "reflux": 2})", "unknown key reflux"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [{"F": 1, "z": 0.5, "qq": 1}]})",
         "unknown key feeds[0].qq"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [{"z": 0.5}]})", "feeds[0]: missing key F"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [{"F": 1, "z": 0.5, "stage": 2.5}]})",
         "feeds[0].stage: expected a whole number"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [3]})", "feeds[0]: expected an object, found a number"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "condenser": "cold"})",
         "condenser: expected total, partial or none, found \"cold\""},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "reboiler": 1})",
         "reboiler: expected a string, found a number"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "draws": [{"F": 1, "x": 0.5}]})",
         "draws[0]: missing key phase"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "draws": [{"phase": "solid", "F": 1}]})",
         "draws[0].phase: expected liquid, vapour or vapor, found \"solid\""},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "draws": [{"phase": "liquid", "F": 1, "y": 0.5}]})",
         "draws[0].y: a liquid draw's composition is x"},
        {R"({"equilibrium": {"alpha": 2}, "feeds": [], "stages": 12.5})", "stages: expected a whole number"},
        {R"({"equilibrium": 2.5, "feeds": []})", "equilibrium: expected an object, found a number"},
    };
    for (const auto& [text, message] : faults) {
        SCOPED_TRACE(text);
        ColumnRequest r;
        const auto error = Read(text, r);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(*error, message);
    }
}
