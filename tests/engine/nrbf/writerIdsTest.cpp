// Ids the writer hands out itself (library records) never collide with the graph's object ids,
// also when those reach the largest id a stream can hold.
#include <gtest/gtest.h>

#include <limits>

#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/canonicalText.h"
#include "tests/engine/nrbf/gameRecords.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

std::shared_ptr<ClassLayout> layoutOf(std::string name, std::string library) {
    auto layout = std::make_shared<ClassLayout>();
    layout->name = std::move(name);
    layout->library = std::move(library);
    layout->memberNames = {"n", "next"};
    layout->memberTypes = {TypeSpec::ofPrimitive(PrimitiveType::Int32), TypeSpec::ofObject()};
    return layout;
}

}  // namespace

TEST(WriterIds, libraryIdsStayClearOfObjectIdsUpToTheLargest) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;  // root first; each object references the next
    };
    const Case cases[] = {
        {"small ids", {1, 2, 3}},
        {"the largest id as root", {largest, 1, 3}},
        {"the largest id and the low ids taken", {2, largest, 1, 4}},
    };
    for (const Case& c : cases) {
        Graph graph;
        graph.rootId = c.ids.front();
        for (size_t i = 0; i < c.ids.size(); ++i) {
            // A library per object: each needs an id of its own.
            const Value next =
                i + 1 < c.ids.size() ? Value::reference(c.ids[i + 1]) : Value::null();
            graph.addClass(layoutOf("C" + std::to_string(i), "Library" + std::to_string(i)),
                           {Value::ofInt32(static_cast<std::int32_t>(i)), next}, c.ids[i]);
        }
        auto stream = Writer::write(graph);
        ASSERT_TRUE(stream.ok()) << c.name << ": " << stream.error().text();
        auto back = Reader::read(stream.value());
        ASSERT_TRUE(back.ok()) << c.name << ": " << back.error().text();
        EXPECT_EQ(canonicalText(back.value()), canonicalText(graph)) << c.name;
    }
}
