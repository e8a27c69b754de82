// The element bound: a typed read counts every member and list entry of the values it makes,
// each use of a shared record again, and a typed write counts the same and refuses what that
// read would refuse, so a file that reads can always be written back as one that reads.
#include <gtest/gtest.h>

#include "engine/io/nrbf/nrbf.h"

using namespace engine::nrbf;

namespace {

struct point {
    static constexpr auto nrbfClassName = "point";
    int x = 0;
    int y = 0;
    static constexpr auto nrbfMembers() {
        return std::tuple{member("x", &point::x), member("y", &point::y)};
    }
};
using Points = std::vector<point>;

// A list of `count` slots that all refer to one point: 2 + count + 3 elements in the stream,
// 3 + count + 2 * count once expanded.
std::vector<std::uint8_t> sharedPoints(int count) {
    Graph graph;
    graph.addClass(Codec<point>::layout(), {Value::ofInt32(4), Value::ofInt32(5)}, 1);
    ArrayInfo info;
    info.lengths = {count};
    info.element = Codec<point>::typeSpec();
    graph.addArray(std::move(info), std::vector<Value>(count, Value::reference(1)), 2);
    graph.addClass(Codec<Points>::layout(),
                   {Value::reference(2), Value::ofInt32(count), Value::ofInt32(0)}, 3);
    graph.rootId = 3;
    auto bytes = Writer::write(graph);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().text());
    return bytes.ok() ? bytes.value() : std::vector<std::uint8_t>{};
}

ReadOptions readLimit(std::size_t elements) {
    ReadOptions options;
    options.maxElements = elements;
    return options;
}
WriteOptions writeLimit(std::size_t elements) {
    WriteOptions options;
    options.maxElements = elements;
    return options;
}

}  // namespace

TEST(ElementLimit, SharedRecordsCountAtEveryUseOnBothSides) {
    const std::vector<std::uint8_t> shared = sharedPoints(1000);
    constexpr std::size_t expanded = 3 + 1000 + 2 * 1000;
    // The stream holds about a third of that: it passes the stream check, not the typed one.
    ASSERT_TRUE(Reader::read(shared, readLimit(expanded - 1)).ok());
    auto refused = read<Points>(shared, readLimit(expanded - 1));
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().text().find("members and entries once shared entries are expanded"),
              std::string::npos)
        << refused.error().text();

    auto points = read<Points>(shared, readLimit(expanded));
    ASSERT_TRUE(points.ok()) << points.error().text();
    ASSERT_EQ(points.value().size(), 1000u);

    // Writing it back writes every use in full: exactly the count the read made.
    auto over = write(points.value(), writeLimit(expanded - 1));
    ASSERT_FALSE(over.ok());
    EXPECT_EQ(over.error().text(),
              "the values hold 3003 members and entries, more than the limit of 3002");
    auto fits = write(points.value(), writeLimit(expanded));
    ASSERT_TRUE(fits.ok()) << fits.error().text();
    EXPECT_TRUE(read<Points>(fits.value(), readLimit(expanded)).ok());
    EXPECT_FALSE(Reader::read(fits.value(), readLimit(expanded - 1)).ok());
}

TEST(ElementLimit, TheWriterRefusesValuesOverTheMemoryBound) {
    std::vector<std::string> names(4, std::string(1000, 'n'));
    WriteOptions options;
    options.maxValueBytes = 4000 + 4 * sizeof(std::string) - 1;
    auto over = write(names, options);
    ASSERT_FALSE(over.ok());
    EXPECT_NE(over.error().text().find("the values take more memory than allowed"),
              std::string::npos);
    options.maxValueBytes += 1;
    auto fits = write(names, options);
    ASSERT_TRUE(fits.ok());
    ReadOptions read;
    read.maxValueBytes = options.maxValueBytes;
    EXPECT_TRUE(engine::nrbf::read<std::vector<std::string>>(fits.value(), read).ok());
    read.maxValueBytes -= 1;
    EXPECT_FALSE(engine::nrbf::read<std::vector<std::string>>(fits.value(), read).ok());
}
