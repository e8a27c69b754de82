// The nrbf tool's JSON keeps everything a rewrite needs: a stream printed as JSON and read
// back from it holds the same graph.
#include <gtest/gtest.h>

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tests/engine/nrbf/canonicalText.h"
#include "tests/engine/nrbf/testFiles.h"
#include "tools/nrbf/graphJson.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

// Goes from stream to graph to JSON text and back again to a stream, which is then read once more.
// Comparing with the formatter's own text means that a loss in either direction shows up.
TEST(GraphJson, everyFixtureSurvivesJson) {
    for (const char* name : {"masterSlotList", "keyBindings", "scannerDatabase", "weaponSection",
                             "elementsSection", "allTypes"}) {
        auto graph = Reader::read(readFile(fixturePath(std::string(name) + ".nrbf")));
        ASSERT_TRUE(graph.ok()) << graph.error().text();
        // Dumped to a string and parsed again, so that the text form is tested and not just the
        // JSON tree in memory.
        auto text = nrbftool::graphToJson(graph.value()).dump(1);
        auto back = nrbftool::graphFromJson(nlohmann::ordered_json::parse(text));
        ASSERT_TRUE(back.ok()) << name << ": " << back.error().text();
        auto bytes = Writer::write(back.value());
        ASSERT_TRUE(bytes.ok()) << name << ": " << bytes.error().text();
        auto again = Reader::read(bytes.value());
        ASSERT_TRUE(again.ok()) << name << ": " << again.error().text();
        EXPECT_EQ(canonicalText(again.value()), readText(fixturePath(std::string(name) + ".txt")))
            << name;
    }
}

TEST(GraphJson, badValuesAreNamedByObjectPathAndType) {
    // A printf pattern: the two %s take the type and the raw JSON value. The valid member ahead of
    // the tested one makes the expected index 1, so a path that always said 0 would fail.
    const char* member = R"({"root": 1, "objects": [{"id": 1, "kind": "class", "name": "C",
        "library": "L", "members": [{"name": "a", "type": "Int32", "value": 1},
        {"name": "n", "type": "%s", "value": %s}]}]})";
    // A value nested far deeper than the tool reads is named, never printed.
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    // Far longer than the message may quote; the expected error holds just the start of it,
    // followed by dots.
    const std::string longText = "\"" + std::string(1000, 'x') + "\"";
    struct Case {
        const char* type;
        std::string value;
        const char* error;
    };
    // The values are JSON text, so strings bring their own quotes. An Object member needs its
    // value wrapped by kind, and an error inside the wrapper adds the kind to the path, as in
    // value.Int16.
    const Case cases[] = {
        {"Byte", "300", "object 1: members[1].value: the number 300 is out of range"},
        {"Int32", "[[1], 2]", "object 1: members[1].value: an array of 2 values is not an integer"},
        {"Boolean", "{\"a\": 1}",
         "object 1: members[1].value: an object of 1 member is not a boolean"},
        {"Char", longText,
         "object 1: members[1].value: the string \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"... "
         "is not one char"},
        {"Object", "[1]",
         "object 1: members[1].value: an array of 1 value is neither null, {\"ref\": id} nor "
         "{\"<kind>\": value}"},
        {"Object", R"({"Int16": true})",
         "object 1: members[1].value.Int16: the boolean true is not an integer"},
        {"Int64[", "1", "object 1: members[1].type: the string \"Int64[\" is not a known type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.substr(0, 20));
        std::string json(c.value.size() + 4096, '\0');
        // snprintf returns the length without the terminator, and resizing to it cuts off the
        // unused zero bytes, which the parser would reject.
        json.resize(std::snprintf(json.data(), json.size(), member, c.type, c.value.c_str()));
        auto graph = nrbftool::graphFromJson(nlohmann::ordered_json::parse(json));
        ASSERT_FALSE(graph.ok());
        EXPECT_EQ(graph.error().message, c.error);
    }
    // Joined by hand, as the text is too long for a small buffer. It goes through graphFromJson,
    // which takes a parsed tree, and not through the text function with the depth bound tested
    // below. The error describes just the outermost array, which holds one value.
    auto deep = nrbftool::graphFromJson(nlohmann::ordered_json::parse(
        R"({"root": 1, "objects": [{"id": 1, "kind": "class", "name": "C", "library": "L",
            "members": [{"name": "n", "type": "Int32", "value": )" +
        nested + "}]}]}"));
    ASSERT_FALSE(deep.ok());
    EXPECT_EQ(deep.error().message,
              "object 1: members[0].value: an array of 1 value is not an integer");
}

TEST(GraphJson, textNestedPastTheDepthBoundIsRefused) {
    // A valid graph whose unused member nests to `levels` in all, the document included.
    const auto document = [](int levels) {
        // The enclosing object is the first level, so a document of 32 levels has 31 brackets in
        // its note.
        return R"({"root": 1, "objects": [{"id": 1, "kind": "string", "value": "s"}], "note": )" +
               std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    // Exactly at the bound passes and one more level fails, which pins the limit from both sides.
    // The message spells out 32, so a new maxDepth needs a new text here.
    auto under = nrbftool::graphFromJsonText(document(nrbftool::maxDepth));
    EXPECT_TRUE(under.ok()) << under.error().text();
    auto over = nrbftool::graphFromJsonText(document(nrbftool::maxDepth + 1));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().text(), "not valid JSON: values are nested deeper than 32 levels");
    // The text has 9 characters, so the input ends at column 10. The wording after the first colon
    // is the JSON library's and can change with it.
    auto broken = nrbftool::graphFromJsonText("{\"root\": ");
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().text(),
              "not valid JSON: parse error at line 1, column 10: syntax error while parsing value "
              "- unexpected end of input; expected '[', '{', or a literal");
}

TEST(GraphJson, lengthsAndNumbersOutOfRangeAreRefused) {
    const char* member = R"({"root": 1, "objects": [{"id": 1, "kind": "class", "name": "C",
        "library": "L", "members": [{"name": "n", "type": "%s", "value": %s}]}]})";
    // The second %s is a key, so one pattern can add either a real field or an unknown one.
    const char* array = R"({"root": 1, "objects": [{"id": 1, "kind": "array", "shape": "%s",
        "element": "Int32", "%s": [%s], "lengths": [1], "values": [1]}]})";
    // The member pattern has two %s; printf ignores the spare third argument.
    auto format = [](const char* pattern, const char* a, const char* b, const char* c = "") {
        std::string out(4096, '\0');
        out.resize(std::snprintf(out.data(), out.size(), pattern, a, b, c));
        return out;
    };
    struct Case {
        std::string json;
        const char* error;
    };
    // 9223372036854775808 is one past the Int64 maximum, and 1e300 fits a double but not a Single.
    // 4294967297 is 2^32 + 1, which would turn into a believable 1 if it were cut to 32 bits. A
    // null error marks the case that must be accepted: an unknown key does no harm.
    const Case cases[] = {
        {format(member, "Int32", "18446744073709551615"),
         "object 1: members[0].value: the number 18446744073709551615 is out of range"},
        {format(member, "Int64", "9223372036854775808"),
         "object 1: members[0].value: the number 9223372036854775808 is out of range"},
        {format(member, "Single", "1e300"),
         "object 1: members[0].value: the number 1e+300 is out of range for Single"},
        {format(array, "Single", "ignored", "1"), nullptr},
        {format(array, "SingleOffset", "lowerBounds", "4294967297"),
         "object 1: lowerBounds[0]: the number 4294967297 is out of range"},
        {format(array, "SingleOffset", "lowerBounds", "1e30"),
         "object 1: lowerBounds[0]: the number 1e+30 is not an integer"},
    };
    for (const Case& c : cases) {
        auto graph = nrbftool::graphFromJson(nlohmann::ordered_json::parse(c.json));
        if (c.error == nullptr) {
            EXPECT_TRUE(graph.ok()) << c.json;
            continue;
        }
        ASSERT_FALSE(graph.ok()) << c.json;
        EXPECT_EQ(graph.error().message, c.error) << c.json;
    }
    // Too big for an integer, too big for 32 bits, and negative with a fraction. These check the
    // refusal alone, not the message.
    for (const char* lengths : {"[1e30]", "[4294967297]", "[-1.5]"}) {
        std::string json = R"({"root": 1, "objects": [{"id": 1, "kind": "array", "shape": "Single",
            "element": "Int32", "lengths": )" +
                           std::string(lengths) + R"(, "values": []}]})";
        auto graph = nrbftool::graphFromJson(nlohmann::ordered_json::parse(json));
        EXPECT_FALSE(graph.ok()) << lengths;
    }
}

}  // namespace
