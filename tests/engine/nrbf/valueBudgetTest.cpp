// Typed reads are bounded by the memory of the values they produce, not only by the stream's
// size: lists that share entries by reference expand each time they are reached.
#include <gtest/gtest.h>

#include "engine/io/nrbf/nrbf.h"

using namespace engine::nrbf;

namespace {

using Leaf = std::vector<int>;
using Middle = std::vector<Leaf>;
using Top = std::vector<Middle>;

// A list of `count` slots that all refer to the object `shared`.
template <class List>
std::int32_t sharedList(Graph& graph, std::int32_t& nextId, std::int32_t shared, int count) {
    using Element = typename List::value_type;
    ArrayInfo info;
    info.lengths = {count};
    info.element = Codec<Element>::typeSpec();
    const std::int32_t items = nextId++, list = nextId++;
    graph.addArray(std::move(info), std::vector<Value>(count, Value::reference(shared)), items);
    graph.addClass(Codec<List>::layout(),
                   {Value::reference(items), Value::ofInt32(count), Value::ofInt32(0)}, list);
    return list;
}

// 1000 x 1000 x 1000 ints (4 GB) from a stream of about 20 KB.
std::vector<std::uint8_t> expandingStream() {
    Graph graph;
    std::int32_t nextId = 1;
    ArrayInfo info;
    info.lengths = {1000};
    info.element = TypeSpec::ofPrimitive(PrimitiveType::Int32);
    const std::int32_t ints = nextId++, leaf = nextId++;
    graph.addArray(std::move(info), std::vector<Value>(1000, Value::ofInt32(7)), ints);
    graph.addClass(Codec<Leaf>::layout(),
                   {Value::reference(ints), Value::ofInt32(1000), Value::ofInt32(0)}, leaf);
    const std::int32_t middle = sharedList<Middle>(graph, nextId, leaf, 1000);
    graph.rootId = sharedList<Top>(graph, nextId, middle, 1000);
    auto bytes = Writer::write(graph);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().text());
    return bytes.ok() ? bytes.value() : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(ValueBudget, sharedListsCannotExpandPastTheBudget) {
    const std::vector<std::uint8_t> bytes = expandingStream();
    ASSERT_LT(bytes.size(), std::size_t{64} << 10);
    // The element bound would refuse it first; this test is about the memory bound.
    ReadOptions unbounded;
    unbounded.maxElements = SIZE_MAX;
    auto top = read<Top>(bytes, unbounded);
    ASSERT_FALSE(top.ok());
    EXPECT_NE(top.error().text().find("the values take more memory than allowed"),
              std::string::npos)
        << top.error().text();

    // The same shape within the budget reads in full: the bound is on memory, not on sharing.
    ReadOptions options;
    options.maxValueBytes = std::size_t{8} << 20;
    auto graph = Reader::read(bytes);
    ASSERT_TRUE(graph.ok());
    graph.value().rootId = 4;  // the middle list: 1000 x 1000 ints, 4 MB
    auto fits = fromGraph<Middle>(graph.value(), options);
    ASSERT_TRUE(fits.ok()) << fits.error().text();
    EXPECT_EQ(fits.value().size(), 1000u);
    EXPECT_EQ(fits.value()[999][999], 7);
}
