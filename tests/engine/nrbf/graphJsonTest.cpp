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

TEST(GraphJson, everyFixtureSurvivesJson) {
    for (const char* name : {"masterSlotList", "keyBindings", "scannerDatabase", "weaponSection",
                             "elementsSection", "allTypes"}) {
        auto graph = Reader::read(readFile(fixturePath(std::string(name) + ".nrbf")));
        ASSERT_TRUE(graph.ok()) << graph.error().text();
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

TEST(GraphJson, badValuesNameTheObject) {
    auto json = nlohmann::ordered_json::parse(R"({"root": 1, "objects": [
        {"id": 1, "kind": "class", "name": "C", "library": "L",
         "members": [{"name": "n", "type": "Byte", "value": 300}]}]})");
    auto graph = nrbftool::graphFromJson(json);
    ASSERT_FALSE(graph.ok());
    EXPECT_EQ(graph.error().message, "object 1: 300 is out of range");
}

TEST(GraphJson, lengthsAndNumbersOutOfRangeAreRefused) {
    const char* member = R"({"root": 1, "objects": [{"id": 1, "kind": "class", "name": "C",
        "library": "L", "members": [{"name": "n", "type": "%s", "value": %s}]}]})";
    const char* array = R"({"root": 1, "objects": [{"id": 1, "kind": "array", "shape": "%s",
        "element": "Int32", "%s": [%s], "lengths": [1], "values": [1]}]})";
    auto format = [](const char* pattern, const char* a, const char* b, const char* c = "") {
        std::string out(4096, '\0');
        out.resize(std::snprintf(out.data(), out.size(), pattern, a, b, c));
        return out;
    };
    struct Case {
        std::string json;
        const char* error;
    };
    const Case cases[] = {
        {format(member, "Int32", "18446744073709551615"),
         "object 1: 18446744073709551615 is out of range"},
        {format(member, "Int64", "9223372036854775808"),
         "object 1: 9223372036854775808 is out of range"},
        {format(member, "Single", "1e300"), "object 1: 1e+300 is out of range for Single"},
        {format(array, "Single", "ignored", "1"), nullptr},
        {format(array, "SingleOffset", "lowerBounds", "4294967297"),
         "object 1: 4294967297 is out of range"},
        {format(array, "SingleOffset", "lowerBounds", "1e30"), "object 1: 1e+30 is not an integer"},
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
    for (const char* lengths : {"[1e30]", "[4294967297]", "[-1.5]"}) {
        std::string json = R"({"root": 1, "objects": [{"id": 1, "kind": "array", "shape": "Single",
            "element": "Int32", "lengths": )" +
                           std::string(lengths) + R"(, "values": []}]})";
        auto graph = nrbftool::graphFromJson(nlohmann::ordered_json::parse(json));
        EXPECT_FALSE(graph.ok()) << lengths;
    }
}

}  // namespace
