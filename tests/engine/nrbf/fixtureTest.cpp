// Streams written by the real formatter (mono) read into graphs that print exactly as the
// formatter itself printed them after reading; and our writer's rewrite of each reads the same.
#include <gtest/gtest.h>

#include "engine/io/nrbf/nrbfReader.h"
#include "engine/io/nrbf/nrbfWriter.h"
#include "tests/engine/nrbf/canonicalText.h"
#include "tests/engine/nrbf/testFiles.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

// Each name stands for a pair of files, the .nrbf stream and the .txt the formatter printed; a new
// fixture needs both.
const char* const fixtures[] = {"masterSlotList", "keyBindings",     "scannerDatabase",
                                "weaponSection",  "elementsSection", "allTypes"};

class FixtureTest : public testing::TestWithParam<const char*> {};

TEST_P(FixtureTest, readsAsTheFormatterPrintsIt) {
    std::string name = GetParam();
    auto bytes = readFile(fixturePath(name + ".nrbf"));
    // Stops on an empty read, so that it does not show up as a parse error.
    ASSERT_FALSE(bytes.empty());
    auto graph = Reader::read(bytes);
    ASSERT_TRUE(graph.ok()) << graph.error().text();
    EXPECT_EQ(canonicalText(graph.value()), readText(fixturePath(name + ".txt")));
}

TEST_P(FixtureTest, rewriteReadsBackUnchanged) {
    std::string name = GetParam();
    auto graph = Reader::read(readFile(fixturePath(name + ".nrbf")));
    ASSERT_TRUE(graph.ok()) << graph.error().text();
    auto rewritten = Writer::write(graph.value());
    ASSERT_TRUE(rewritten.ok()) << rewritten.error().text();
    auto again = Reader::read(rewritten.value());
    ASSERT_TRUE(again.ok()) << again.error().text();
    // The rewrite is judged by its text and not its bytes, so records may be laid out differently
    // as long as values, names and sharing agree.
    EXPECT_EQ(canonicalText(again.value()), readText(fixturePath(name + ".txt")));
}

TEST_P(FixtureTest, rewriteReadsInTheRealFormatter) {
    // Without the peer this counts as skipped, not passed or failed.
    if (!monoPeer()) GTEST_SKIP() << "mono and mcs are not installed; the peer check is skipped";
    std::string name = GetParam();
    auto graph = Reader::read(readFile(fixturePath(name + ".nrbf")));
    ASSERT_TRUE(graph.ok()) << graph.error().text();
    auto rewritten = Writer::write(graph.value());
    ASSERT_TRUE(rewritten.ok()) << rewritten.error().text();
    // The dump name carries the fixture's name, such as rewrite_allTypes, so the runs stay apart.
    EXPECT_EQ(monoDump(rewritten.value(), "rewrite_" + name), readText(fixturePath(name + ".txt")));
}

// Runs the three tests above once per name, 18 in all.
INSTANTIATE_TEST_SUITE_P(Mono, FixtureTest, testing::ValuesIn(fixtures));

}  // namespace
