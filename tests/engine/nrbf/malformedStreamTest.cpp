// Strict, bounded reading: malformed streams are rejected with the record offset and the
// fault, before anything large is allocated; nothing crashes or hangs.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/canonicalText.h"
#include "tests/engine/nrbf/gameRecords.h"
#include "tests/engine/nrbf/testFiles.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

// Little stream builder for hand-made cases.
struct Bytes {
    std::vector<std::uint8_t> data;
    // Keeps the low eight bits of v, so bytes such as 0xFF can be given as plain int literals.
    // Like the other appenders it returns *this, which lets a case be one chained expression.
    Bytes& u8(int v) {
        data.push_back(static_cast<std::uint8_t>(v));
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Least significant byte first, built by shifts so the host's byte order plays no part.
        // The cast to unsigned brings negatives out in two's complement: -1 gives FF FF FF FF, and
        // 65536 gives 00 00 01 00.
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& str(const std::string& s) {
        // One byte holds the whole length prefix only up to 127. From 128 on its top bit would
        // announce a further prefix byte, so longer prefixes are spelled out with u8 calls.
        u8(static_cast<int>(s.size()));  // short strings only
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    // The record byte and four Int32 fields make 17 bytes, so the first record after the header
    // sits at offset 17, the number that recurs in the expected messages. The first field names
    // the root object, the last two are the version, 1.0.
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& end() { return u8(11); }
};

// A stream that reads without error yields a text that matches no expected message, so wrong
// acceptance shows up as an ordinary mismatch and error() is not called on a success.
std::string readError(const std::vector<std::uint8_t>& bytes) {
    auto graph = Reader::read(bytes);
    return graph.ok() ? "read without error" : graph.error().text();
}

struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    // The full text with its offset, so adding or resizing a record in bytes moves the offsets of
    // what follows. A string record with id 1 and text "a" takes 1 + 4 + 1 + 1 = 7 bytes, which
    // puts the next record at 24.
    const char* error;
};

TEST(MalformedStream, eachFaultHasItsMessage) {
    // Some of the numbers, worked out: the prefix FF FF 03 is 127 + (127 << 7) + (3 << 14) =
    // 65535. The 1000 Int32 values would need 4000 bytes, while i32(0) and the end record leave 5.
    // The 65536 by 65536 array has 2^32 elements, a product that would be 0 in 32 bits. The
    // four-byte Char is a code point above U+FFFF, which needs two UTF-16 units.
    const Case cases[] = {
        {"empty",
         {},
         "offset 0: SerializedStreamHeader: stream ends inside the record (1 more bytes needed, 0 "
         "left)"},
        {"no header", Bytes().u8(6).i32(1).data,
         "offset 0: SerializedStreamHeader: the stream does not start with a header record"},
        {"version 2.0", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).data,
         "offset 0: SerializedStreamHeader: version 2.0 is not 1.0"},
        {"no message end", Bytes().header().u8(6).i32(1).str("a").data,
         "offset 24: the stream ends before its message end record"},
        {"root missing", Bytes().header(5).u8(6).i32(1).str("a").end().data,
         "offset 24: the root object 5 is not in the stream"},
        {"string longer than the stream",
         Bytes().header().u8(6).i32(1).u8(0xFF).u8(0xFF).u8(0x03).data,
         "offset 17: BinaryObjectString: string of 65535 bytes exceeds the 0 bytes left"},
        {"length prefix of six bytes",
         Bytes().header().u8(6).i32(1).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(0x80).u8(1).data,
         "offset 17: BinaryObjectString: string length prefix exceeds 2^31 - 1"},
        {"huge primitive array", Bytes().header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).data,
         "offset 17: ArraySinglePrimitive: 2147483647 more members or array slots exceed the limit "
         "of 4194304"},
        {"primitive array beyond the bytes",
         Bytes().header().u8(15).i32(1).i32(1000).u8(8).i32(0).end().data,
         "offset 17: ArraySinglePrimitive: array of 1000 Int32 values exceeds the 5 bytes left"},
        {"negative array length", Bytes().header().u8(16).i32(1).i32(-1).data,
         "offset 17: ArraySingleObject: array length -1 is negative"},
        {"null run past the array end",
         Bytes().header().u8(16).i32(1).i32(3).u8(13).u8(4).end().data,
         "offset 26: ObjectNullMultiple256: null run of 4 does not fit the 3 slots left"},
        {"null run in a member",
         Bytes().header().u8(2).i32(1).str("C").i32(1).str("m").u8(14).i32(2).end().data,
         "offset 30: ObjectNullMultiple: null run outside an array"},
        {"unknown metadata id", Bytes().header().u8(1).i32(1).i32(7).end().data,
         "offset 17: ClassWithId: metadata id 7 names no earlier class"},
        {"unknown library", Bytes().header().u8(3).i32(1).str("C").i32(0).i32(9).end().data,
         "offset 17: ClassWithMembers: unknown library id 9"},
        {"duplicate object id",
         Bytes().header().u8(6).i32(1).str("a").u8(6).i32(1).str("b").end().data,
         "offset 24: BinaryObjectString: object id 1 is used twice"},
        {"dangling reference", Bytes().header().u8(16).i32(1).i32(1).u8(9).i32(42).end().data,
         "offset 17: object 1 refers to object 42, which the stream does not hold"},
        {"cycle",
         Bytes()
             .header()
             .u8(16)
             .i32(1)
             .i32(1)
             .u8(9)
             .i32(2)
             .u8(16)
             .i32(2)
             .i32(1)
             .u8(9)
             .i32(1)
             .end()
             .data,
         "offset 17: object 1 reaches itself through references (cyclic graph)"},
        {"reference at top level", Bytes().header().u8(9).i32(1).end().data,
         "offset 17: MemberReference: not allowed outside a member value or array"},
        {"method call", Bytes().header().u8(21).end().data,
         "offset 17: MethodCall: not allowed outside a member value or array"},
        {"boolean byte 2", Bytes().header().u8(15).i32(1).i32(1).u8(1).u8(2).end().data,
         "offset 17: ArraySinglePrimitive: Boolean byte 2 is neither 0 nor 1"},
        {"invalid primitive code", Bytes().header().u8(15).i32(1).i32(1).u8(4).data,
         "offset 17: ArraySinglePrimitive: invalid primitive type code 4"},
        {"decimal that is no number",
         Bytes().header().u8(16).i32(1).i32(1).u8(8).u8(5).str("1e5").end().data,
         "offset 26: MemberPrimitiveTyped: Decimal text \"1e5\" is not a number"},
        {"char of four bytes",
         Bytes()
             .header()
             .u8(16)
             .i32(1)
             .i32(1)
             .u8(8)
             .u8(3)
             .u8(0xF0)
             .u8(0x9F)
             .u8(0x98)
             .u8(0x80)
             .end()
             .data,
         "offset 26: MemberPrimitiveTyped: Char is not a well-formed UTF-8 sequence of one code "
         "unit"},
        {"rank 0", Bytes().header().u8(7).i32(1).u8(2).i32(0).data,
         "offset 17: BinaryArray: rank 0 does not fit a Rectangular array"},
        {"rectangular total over the limit",
         Bytes().header().u8(7).i32(1).u8(2).i32(2).i32(65536).i32(65536).data,
         "offset 17: BinaryArray: array of more than 4194304 elements exceeds the limit"},
        {"member count beyond the bytes",
         Bytes().header().u8(2).i32(1).str("C").i32(100).end().data,
         "offset 17: SystemClassWithMembers: member count 100 exceeds the 1 bytes left"},
    };
    // Comparing whole texts pins the record name and the offset as well as the fault. A mismatch
    // does not stop the loop, and the case name tells which entry failed.
    for (const Case& c : cases) EXPECT_EQ(readError(c.bytes), c.error) << c.name;
}

TEST(MalformedStream, nestingDeeperThanTheLimitIsRejected) {
    // Object arrays nested inline, each the only element of the one outside it.
    Bytes b;
    b.header();
    // Each level takes 1 + 4 + 4 = 9 bytes, so the 65th array starts at 17 + 64 * 9 = 593. The
    // error thus points at the first record past the limit of 64.
    for (int i = 1; i <= 70; ++i) b.u8(16).i32(i).i32(1);
    // A null record fills the one slot of the innermost array. The stream is then complete, and
    // depth is the only ground for refusing it, as the second read with a higher limit confirms.
    b.u8(10).end();
    EXPECT_EQ(readError(b.data), "offset 593: ArraySingleObject: records nest deeper than 64");
    ReadOptions deeper;
    deeper.maxDepth = 100;
    EXPECT_TRUE(Reader::read(b.data, deeper).ok());
}

TEST(MalformedStream, everyTruncationOfARealStreamIsRejected) {
    auto bytes = readFile(fixturePath("keyBindings.nrbf"));
    // The uncut stream has to read first; otherwise a fixture that is broken or cannot be opened
    // would let the rejections below pass for the wrong reason.
    ASSERT_TRUE(Reader::read(bytes).ok());
    for (std::size_t n = 0; n + 1 < bytes.size(); ++n) {
        std::vector<std::uint8_t> cut(bytes.begin(),
                                      bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(Reader::read(cut).ok()) << "prefix of " << n << " bytes";
    }
}

TEST(MalformedStream, bytesAfterTheMessageEndAreIgnored) {
    auto bytes = readFile(fixturePath("scannerDatabase.nrbf"));
    bytes.insert(bytes.end(), {0xFF, 0x00, 0x13, 0x37});
    auto graph = Reader::read(bytes);
    ASSERT_TRUE(graph.ok()) << graph.error().text();
    // The expected text is that of the untouched fixture, so the four extra bytes may neither
    // cause an error nor add anything to the graph.
    EXPECT_EQ(canonicalText(graph.value()), readText(fixturePath("scannerDatabase.txt")));
}

TEST(MalformedStream, invalidUtf8ReadsAsReplacementCharacters) {
    // The literal is split because b is a hex digit: in one piece, \xFFb would be read as a single
    // escape. The byte FF occurs in no valid UTF-8.
    auto graph = Reader::read(Bytes()
                                  .header()
                                  .u8(6)
                                  .i32(1)
                                  .str("a\xFF"
                                       "b")
                                  .end()
                                  .data);
    ASSERT_TRUE(graph.ok()) << graph.error().text();
    // EF BF BD is U+FFFD in UTF-8, so one bad byte becomes three and the text grows from 3 to 5
    // bytes, with its neighbours a and b kept.
    EXPECT_EQ(graph.value().root()->text,
              "a\xEF\xBF\xBD"
              "b");
}

TEST(MalformedStream, writerRejectsAnInconsistentGraph) {
    Graph graph;
    graph.rootId = 1;
    EXPECT_EQ(Writer::write(graph).error().text(), "the root object 1 is not in the graph");
    auto layout = std::make_shared<ClassLayout>();
    layout->name = "C";
    layout->library = gameLibrary;
    layout->memberNames = {"n", "s"};
    layout->memberTypes = {TypeSpec::ofPrimitive(PrimitiveType::Int32), TypeSpec::ofString()};
    // Values match memberNames by position, so the Single lands on n, which is declared Int32.
    // This first object gets id 1 and so also satisfies the rootId set above.
    graph.addClass(layout, {Value::ofSingle(1), Value::null()});
    EXPECT_EQ(Writer::write(graph).error().text(),
              "object 1: member n of C is declared Int32 but holds a Single");
    // With n now of its declared type, the check gets as far as s, whose reference names an id
    // that no object was added under.
    graph.find(1)->values = {Value::ofInt32(1), Value::reference(9)};
    EXPECT_EQ(Writer::write(graph).error().text(),
              "a reference names object 9, which the graph does not hold");
}

}  // namespace
