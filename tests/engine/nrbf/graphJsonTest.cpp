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

}  // namespace
