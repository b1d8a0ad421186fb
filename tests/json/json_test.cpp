// The JSON reader: the grammar of RFC 8259 (what it accepts and what it refuses, with the place), and
// typed member reading that names the key path of a wrong type or an unknown key.
#include <gtest/gtest.h>

#include <string>

#include "json.h"
#include "jsonfields.h"

using namespace zorvek::json;

TEST(JsonParse, ReadsEveryKindWithMembersInFileOrder) {
    const ParseResult r =
        Parse("\xEF\xBB\xBF { \"b\": [1, -2.5e-3, 0, -0], \"a\": {\"t\": true, \"f\": false, "
              "\"n\": null}, \"s\": \"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\" }\n");
    ASSERT_TRUE(r.ok) << r.error;
    const Value& v = r.value;
    ASSERT_EQ(v.Members().size(), 3u);
    EXPECT_EQ(v.Members()[0].first, "b");
    EXPECT_EQ(v.Members()[1].first, "a");
    const Value* b = v.Find("b");
    ASSERT_TRUE(b && b->IsArray());
    ASSERT_EQ(b->Items().size(), 4u);
    EXPECT_EQ(b->Items()[0].AsNumber(), 1);
    EXPECT_EQ(b->Items()[1].AsNumber(), -2.5e-3);
    EXPECT_TRUE(v.Find("a")->Find("t")->AsBool());
    EXPECT_FALSE(v.Find("a")->Find("f")->AsBool());
    EXPECT_TRUE(v.Find("a")->Find("n")->IsNull());
    EXPECT_EQ(v.Find("s")->AsString(), "x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(v.Find("missing"), nullptr);
}

TEST(JsonParse, NumbersReadExactlyWithoutTheLocale) {
    for (const char* text : {"0.1", "0.45", "123456789012345678", "1e-300", "2.2250738585072014e-308"}) {
        const ParseResult r = Parse(text);
        ASSERT_TRUE(r.ok) << text;
        EXPECT_EQ(r.value.AsNumber(), std::stod(text)) << text;
    }
    const ParseResult tiny = Parse("1e-400"); // underflow reads as zero
    ASSERT_TRUE(tiny.ok);
    EXPECT_EQ(tiny.value.AsNumber(), 0.0);
}

TEST(JsonParse, RefusesWhatTheGrammarDoesNotAllowWithItsPlace) {
    struct Case {
        const char* text;
        const char* error; // the message after "line L, column C: "
        std::size_t line, column;
    };
    const Case cases[] = {
        {"", "unexpected end of the text", 1, 1},
        {"{\"a\": 1,}", "expected a key in double quotes", 1, 9},
        {"[1, 2", "expected ',' or ']'", 1, 6},
        {"{\n  \"a\": 1,\n  \"a\": 2\n}", "duplicate key \"a\"", 3, 3},
        {"{\"a\" 1}", "expected ':' after the key", 1, 6},
        {"01", "unexpected text after the JSON value", 1, 2},
        {"+1", "expected a value", 1, 1},
        {"1.", "invalid number", 1, 3},
        {".5", "expected a value", 1, 1},
        {"1e", "invalid number", 1, 3},
        {"inf", "expected a value", 1, 1},
        {"NaN", "expected a value", 1, 1},
        {"0x10", "unexpected text after the JSON value", 1, 2},
        {"1e400", "number out of range", 1, 1},
        {"-1e400", "number out of range", 1, 1},
        {"tru", "invalid literal", 1, 1},
        {"\"a\tb\"", "control character in a string", 1, 3},
        {"\"\\x\"", "bad escape in a string", 1, 3},
        {"\"\\u12g4\"", "bad \\u escape", 1, 4},
        {"\"\\ud800\"", "unpaired surrogate in \\u escape", 1, 8},
        {"\"\\udc00\"", "unpaired surrogate in \\u escape", 1, 8},
        {"\"abc", "unterminated string", 1, 5},
        {"{\"a\": 1} {}", "unexpected text after the JSON value", 1, 10},
    };
    for (const Case& c : cases) {
        const ParseResult r = Parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.error,
                  "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": " + c.error)
            << c.text;
    }
}

TEST(JsonParse, NestingIsBoundedSoAnyInputIsSafe) {
    const std::string ok = std::string(kMaxDepth, '[') + std::string(kMaxDepth, ']');
    EXPECT_TRUE(Parse(ok).ok);
    const std::string deep = std::string(kMaxDepth + 1, '[') + std::string(kMaxDepth + 1, ']');
    const ParseResult r = Parse(deep);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nesting deeper than 64"), std::string::npos);
    // A million open brackets would overflow a naive recursive reader's stack.
    EXPECT_FALSE(Parse(std::string(1000000, '[')).ok);
}

TEST(JsonFields, TypedReadingNamesTheKeyPathOfTheFirstFault) {
    const ParseResult r = Parse(
        R"({"R": 2, "name": "x", "on": true, "stages": 12, "feeds": [{"F": 100, "q": "one"}], "n": null})");
    ASSERT_TRUE(r.ok);
    Fields f(r.value, "");
    EXPECT_EQ(f.Number("R"), 2.0);
    EXPECT_EQ(f.String("name"), "x");
    EXPECT_EQ(f.Bool("on"), true);
    EXPECT_EQ(f.Integer("stages"), 12);
    EXPECT_FALSE(f.Number("absent").has_value());
    EXPECT_FALSE(f.Number("n").has_value()); // null reads as absent
    EXPECT_TRUE(f.ok());
    const Value* feeds = f.Array("feeds");
    ASSERT_NE(feeds, nullptr);
    Fields feed(feeds->Items()[0], ElementPath("feeds", 0));
    EXPECT_EQ(feed.Number("F"), 100.0);
    EXPECT_FALSE(feed.Number("q").has_value());
    EXPECT_EQ(feed.error(), "feeds[0].q: expected a number, found a string");
    f.Finish();
    EXPECT_TRUE(f.ok()) << *f.error();

    Fields wrong(r.value, "");
    EXPECT_FALSE(wrong.String("R").has_value());
    EXPECT_FALSE(wrong.Integer("name").has_value()); // the first fault is kept
    EXPECT_EQ(wrong.error(), "R: expected a string, found a number");
}

TEST(JsonFields, WholeNumbersAndUnknownKeys) {
    const ParseResult r =
        Parse(R"({"stages": 12.5, "big": 1e12, "extra": 1, "draws": [{"F": 1, "phaze": "l"}]})");
    ASSERT_TRUE(r.ok);
    Fields a(r.value, "");
    EXPECT_FALSE(a.Integer("stages").has_value());
    EXPECT_EQ(a.error(), "stages: expected a whole number");
    Fields b(r.value, "");
    EXPECT_FALSE(b.Integer("big").has_value());
    EXPECT_EQ(b.error(), "big: expected a whole number");

    Fields c(r.value, "");
    (void)c.Any("stages");
    (void)c.Any("big");
    (void)c.Array("draws");
    c.Finish();
    EXPECT_EQ(c.error(), "unknown key extra");
    Fields draw(r.value.Find("draws")->Items()[0], ElementPath("draws", 0));
    (void)draw.Number("F");
    draw.Finish();
    EXPECT_EQ(draw.error(), "unknown key draws[0].phaze");

    Fields notObject(r.value.Find("big")[0], "big");
    EXPECT_EQ(notObject.error(), "big: expected an object, found a number");
}
