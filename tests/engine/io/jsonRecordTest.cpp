/*
 * Checks how records declared with ENGINE_JSON_RECORD are written as JSON and read back. Writing
 * follows the order of the field list; reading starts from a record's own defaults and replaces
 * the fields the text gives properly. A single bad field costs a warning, whereas text that cannot
 * be parsed, is not an object or is nested too deeply fails as a whole and leaves the target as it
 * was.
 */
#include "engine/io/jsonRecord.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/debug.h"

namespace {

// The struct and member names are part of the output: members become the JSON keys, and the
// struct's name appears in the messages.
struct savedButtons {
    std::vector<float> saveButtonsPosX;
    std::vector<float> saveButtonsPosY;
    ENGINE_JSON_RECORD(savedButtons, saveButtonsPosX, saveButtonsPosY)
};

// Nested in Options both alone and in an array. Its defaults differ from zero and empty, so a
// field that fell back to them can be told from one that was merely cleared.
struct Inner {
    int level = 1;
    std::string name = "inner";
    ENGINE_JSON_RECORD(Inner, level, name)
};

// Has a field of each kind the tests cover: plain values, arrays of them, a nested record and an
// array of records.
struct Options {
    bool enabled = true;
    int count = 7;
    float volume = 0.5f;
    double precise = 0.25;
    std::string title = "default";
    std::vector<int> flags{1, 2};
    std::vector<std::string> names;
    Inner inner;
    std::vector<Inner> inners;
    ENGINE_JSON_RECORD(Options, enabled, count, volume, precise, title, flags, names, inner, inners)
};

}  // namespace

namespace engine {
namespace {

TEST(JsonRecord, TouchLayoutIsWrittenInTheExactBytes) {
    // The last number is written with the digits a float needs, 0.33333334, and not with those of
    // the same value widened to double.
    const savedButtons layout{{0.1f, 0.5f, 1.0f}, {0.25f, 0.333333343f}};
    EXPECT_EQ(JsonRecord::write(layout),
              "{\n"
              "    \"saveButtonsPosX\": [\n"
              "        0.1,\n"
              "        0.5,\n"
              "        1.0\n"
              "    ],\n"
              "    \"saveButtonsPosY\": [\n"
              "        0.25,\n"
              "        0.33333334\n"
              "    ]\n"
              "}");
    // An indent of -1 puts everything on one line without spaces.
    EXPECT_EQ(JsonRecord::write(savedButtons{}, -1),
              "{\"saveButtonsPosX\":[],\"saveButtonsPosY\":[]}");
}

TEST(JsonRecord, FloatsReadBackExactly) {
    savedButtons layout;
    // Values at the edges of float: the smallest normal and subnormal ones, the largest, and
    // 16777217, which a float cannot hold and rounds to 16777216.
    layout.saveButtonsPosX = {0.1f,
                              1.0f / 3.0f,
                              16777217.0f,
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max(),
                              -0.0f,
                              123456.789f};
    // Some 73 values between 0 and 1 whose decimal forms are mostly long.
    for (float f = 0.0f; f < 1.0f; f += 0.0137f) layout.saveButtonsPosY.push_back(f);
    const auto back = JsonRecord::read<savedButtons>(JsonRecord::write(layout));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->saveButtonsPosX, layout.saveButtonsPosX);
    EXPECT_EQ(back->saveButtonsPosY, layout.saveButtonsPosY);
}

TEST(JsonRecord, RoundTripOfEveryFieldKind) {
    Options o;
    o.enabled = false;
    o.count = -3;
    o.volume = 0.7f;
    o.precise = 0.1;
    o.title = "t\"\n";
    // The default is {1, 2}, so an empty array in the text has to replace it and not count as
    // missing.
    o.flags = {};
    o.names = {"a", "b"};
    o.inner = {5, "five"};
    o.inners = {{2, "two"}, {3, "three"}};
    const auto back = JsonRecord::read<Options>(JsonRecord::write(o));
    ASSERT_TRUE(back);
    // Comparing the written text covers all the fields at once.
    EXPECT_EQ(JsonRecord::write(*back), JsonRecord::write(o));
    EXPECT_EQ(back->inners.size(), 2u);
    EXPECT_EQ(back->inners[1].name, "three");
}

TEST(JsonRecord, MissingFieldsKeepDefaultsAndUnknownFieldsAreIgnored) {
    LogCapture log;
    // Array elements start from Inner's defaults too: {"level": 4} keeps the name "inner", and {}
    // keeps level 1.
    const auto o = JsonRecord::read<Options>(
        R"({"count": 9, "unknown": [1, {"x": 2}], "inner": {"name": "n"},
            "inners": [{"level": 4}, {}]})");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->count, 9);
    EXPECT_EQ(o->title, "default");
    EXPECT_EQ(o->flags, (std::vector<int>{1, 2}));
    EXPECT_EQ(o->inner.level, 1);
    EXPECT_EQ(o->inner.name, "n");
    ASSERT_EQ(o->inners.size(), 2u);
    EXPECT_EQ(o->inners[0].level, 4);
    EXPECT_EQ(o->inners[0].name, "inner");
    EXPECT_EQ(o->inners[1].level, 1);
    EXPECT_TRUE(log.entries().empty());
}

TEST(JsonRecord, WrongTypedFieldsKeepDefaultsWithAWarning) {
    LogCapture log;
    // Some values have the right JSON type and still do not fit: 1e300 is too large for a float
    // and 4294967296 for a 32-bit int. In "flags" one string among the numbers makes the whole
    // array fall back.
    const auto o = JsonRecord::read<Options>(R"({
        "enabled": 1, "count": 2.5, "volume": 1e300, "precise": "x", "title": null,
        "flags": [1, "2"], "names": "a", "inner": {"level": 4294967296}, "inners": 3
    })");
    ASSERT_TRUE(o);
    const Options d;
    // Nothing was taken from the text, so the result is written just like an untouched Options.
    EXPECT_EQ(JsonRecord::write(*o), JsonRecord::write(d));
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{
                  "JSON field 'enabled' of Options should be a boolean, not the number 1; it "
                  "keeps its default",
                  "JSON field 'count' of Options should be an integer, not the number 2.5; it "
                  "keeps its default",
                  "JSON field 'volume' of Options should be a number, not the number 1e+300; it "
                  "keeps its default",
                  "JSON field 'precise' of Options should be a number, not a string; it keeps its "
                  "default",
                  "JSON field 'title' of Options should be a string, not a null; it keeps its "
                  "default",
                  "JSON field 'flags' of Options should be an array of integers, not an array; it "
                  "keeps its default",
                  "JSON field 'names' of Options should be an array of strings, not a string; it "
                  "keeps its default",
                  "JSON field 'inner.level' of Inner should be an integer, not the number "
                  "4294967296; it keeps its default",
                  "JSON field 'inners' of Options should be an array of objects, not the number "
                  "3; it keeps its default",
              }));
}

TEST(JsonRecord, ParseFailuresAreReturnedNotThrown) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"",
         "parse error at line 1, column 1: syntax error while parsing value - unexpected end "
         "of input; expected '[', '{', or a literal"},
        {R"({"saveButtonsPosX": [0.1,)",
         "parse error at line 1, column 26: syntax error while parsing value - unexpected end of "
         "input; expected '[', '{', or a literal"},
        {"[0.1]", "expected a JSON object, found an array"},
        {"\"text\"", "expected a JSON object, found a string"},
        {std::string(100000, '['), ""},  // deep nesting: some error, no crash
    };
    for (const Case& c : cases) {
        // Shortened because one of the texts is 100000 characters long.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        // The 9 is there to be kept: a failed read must not clear the record or fill part of it.
        savedButtons b{{9.0f}, {}};
        EXPECT_FALSE(JsonRecord::readInto(b, c.text, &error));
        // An empty expectation means the wording is left open, though there must still be an
        // error.
        if (!c.error.empty()) {
            EXPECT_EQ(error, c.error);
        }
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(b.saveButtonsPosX, std::vector<float>{9.0f});
    }
    LogCapture log;
    // Without an error string the failure is logged, with the name of the record in front.
    EXPECT_EQ(JsonRecord::read<savedButtons>("nope"), std::nullopt);
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "Could not read savedButtons from JSON: parse error at line 1, "
                                  "column 2: syntax error while parsing value - invalid literal; "
                                  "last read: 'no'"});
}

TEST(JsonRecord, TextNestedPastTheDepthBoundIsRefusedWithAWarning) {
    // A record whose unknown field nests to `levels` in all, the record itself included.
    const auto nested = [](int levels) {
        // The record is the first level and the arrays add the rest: for 64 levels, 63 opening
        // brackets and 63 closing ones.
        return R"({"saveButtonsPosX": [2], "deep": )" + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    LogCapture log;
    // Exactly at the bound the text is still read. The deep field is unknown to the record, yet
    // its levels count, as the refusal one level further shows.
    const auto under = JsonRecord::read<savedButtons>(nested(JsonRecord::maxDepth));
    ASSERT_TRUE(under);
    EXPECT_EQ(under->saveButtonsPosX, std::vector<float>{2.0f});
    EXPECT_TRUE(log.entries().empty());
    savedButtons kept{{9.0f}, {}};
    EXPECT_FALSE(JsonRecord::readInto(kept, nested(JsonRecord::maxDepth + 1)));
    EXPECT_EQ(kept.saveButtonsPosX, std::vector<float>{9.0f});
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Could not read savedButtons from JSON: "
                                                       "values are nested deeper than 64 levels"});
}

TEST(JsonRecord, NonFiniteFloatsAreWrittenAsNullWithAWarning) {
    LogCapture log;
    // JSON has no notation for NaN, so null takes its place and the array keeps its length. The
    // message names the element, "saveButtonsPosX[0]".
    const savedButtons b{{std::numeric_limits<float>::quiet_NaN()}, {}};
    EXPECT_EQ(JsonRecord::write(b, -1), R"({"saveButtonsPosX":[null],"saveButtonsPosY":[]})");
    EXPECT_EQ(log.messages(), std::vector<std::string>{"JSON field 'saveButtonsPosX[0]' is not a "
                                                       "finite number; written as null"});
}

}  // namespace
}  // namespace engine
