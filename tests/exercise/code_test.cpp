// Exercise codes and the generator's random stream: the published splitmix64 output, codes that read
// back to themselves, forgiving reading, and every single mistyped character refused.
#include <gtest/gtest.h>

#include "exercisecode.h"
#include "rng.h"

using namespace zorvek::exercise;

TEST(SplitMix64, GivesThePublishedSequence) {
    // The reference implementation (Vigna, splitmix64.c) seeded with 0.
    SplitMix64 rng(0);
    EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(rng.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(rng.Next(), 0x06C45D188009454FULL);
}

TEST(SplitMix64, DrawsStayInTheirRangeAndReachBothEnds) {
    SplitMix64 rng(42);
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const long long v = rng.Between(-20, 130);
        ASSERT_GE(v, -20);
        ASSERT_LE(v, 130);
        low = low || v == -20;
        high = high || v == 130;
    }
    EXPECT_TRUE(low && high);
}

TEST(ExerciseCodeText, ReadsBackToTheSameCode) {
    for (int level = 1; level <= kLevelCount; ++level) {
        for (std::uint32_t seed : {0u, 1u, 31u, 32u, 7654321u, kSeedLimit - 1}) {
            const ExerciseCode code{static_cast<Level>(level), seed};
            const std::string text = CodeText(code);
            EXPECT_EQ(text.size(), 9u) << text;
            EXPECT_EQ(text[0] - '0', level);
            EXPECT_EQ(text[1], '-');
            EXPECT_EQ(ParseCode(text), code) << text;
        }
    }
    EXPECT_EQ(CodeText({Level::Basic, 0}), "1-0000001");
}

TEST(ExerciseCodeText, IsReadForgivingly) {
    const ExerciseCode code{Level::Intermediate, 7654321};
    const std::string text = CodeText(code);
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    std::string spaced = text.substr(0, 5) + " " + text.substr(5);
    spaced.erase(1, 1); // without the dash
    EXPECT_EQ(ParseCode(lower), code);
    EXPECT_EQ(ParseCode(" " + spaced + " "), code);
    // O for zero, I and L for one, as Crockford's alphabet allows.
    const std::string zeros = CodeText({Level::Basic, 0}); // "1-0000001"
    EXPECT_EQ(ParseCode("1-OOOOOOI"), ParseCode(zeros));
    EXPECT_EQ(ParseCode("1-oooooOl"), ParseCode(zeros));
}

TEST(ExerciseCodeText, RefusesEverySingleMistypedCharacter) {
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const std::string text = CodeText({Level::Advanced, 123456789});
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '-') continue;
        for (char c : alphabet) {
            if (c == text[at]) continue;
            std::string typo = text;
            typo[at] = c;
            EXPECT_FALSE(ParseCode(typo)) << typo;
        }
    }
}

TEST(ExerciseCodeText, RefusesTextsThatAreNoCode) {
    for (const char* text :
         {"", "2", "2-7KQF9M", "2-7KQF9M33", "4-0000004", "0-0000000", "2-7KQF9U3", "hello"})
        EXPECT_FALSE(ParseCode(text)) << text;
}
