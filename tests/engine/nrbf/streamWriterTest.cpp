// The typed writer goes straight from values to bytes; the graph writer lays out the graph the
// mapping builds. Both must give the same bytes for every shape a record can take, on graphs
// large and varied enough to reach every layout and string-sharing path.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/gameRecords.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

enum class Mood { Calm, Angry, Scared };
// Chosen by overload on the parameter's type, so the value itself goes unused. Plain has no such
// overload, which gives Leaf one enum with a declared name and one without.
const char* nrbfEnumName(Mood) {
    return "npcState+Mood";
}
enum class Plain { A, B };

// Holds single values only, no lists or optionals. Unlike Node it declares a library of its own,
// so a list of nodes mixes classes with and without one.
struct Leaf {
    static constexpr auto nrbfClassName = "streamTest+Leaf";
    static constexpr auto nrbfLibrary = "OtherLibrary, Version=1.0.0.0, Culture=neutral";
    std::int8_t s8 = 0;
    std::uint8_t u8 = 0;
    char16_t ch = 0;
    std::int16_t s16 = 0;
    std::uint16_t u16 = 0;
    std::uint32_t u32 = 0;
    std::int64_t s64 = 0;
    std::uint64_t u64 = 0;
    double d = 0;
    TimeSpan span;
    DateTime date;
    Decimal money;
    Mood mood = Mood::Calm;
    Plain plain = Plain::A;
    static constexpr auto nrbfMembers() {
        using L = Leaf;
        // Pairs each stream name with a pointer to its field. The list is kept by hand, so a new
        // field has to be added here to be named to the mapping.
        return std::tuple{
            member("s8", &L::s8),     member("u8", &L::u8),      member("ch", &L::ch),
            member("s16", &L::s16),   member("u16", &L::u16),    member("u32", &L::u32),
            member("s64", &L::s64),   member("u64", &L::u64),    member("d", &L::d),
            member("span", &L::span), member("date", &L::date),  member("money", &L::money),
            member("mood", &L::mood), member("plain", &L::plain)};
    }
};

// Uses Leaf directly, in a list and in a list of optionals, so one class turns up at several
// places of a record, and the same text can recur in name, tags and nested.
struct Node {
    static constexpr auto nrbfClassName = "streamTest+Node";
    int id = 0;
    std::string name;
    std::optional<std::string> note;
    std::optional<Leaf> leaf;
    std::vector<Leaf> leaves;
    std::vector<std::optional<std::string>> tags;  // null runs of every length
    std::vector<std::string> words;                // same layout as tags: shared metadata
    std::vector<int> numbers;
    std::vector<bool> flags;
    std::vector<Mood> moods;
    std::vector<std::optional<Leaf>> maybeLeaves;
    std::optional<std::vector<float>> maybeFloats;
    std::vector<std::vector<std::string>> nested;
    std::vector<elementInfo> elements;
    static constexpr auto nrbfMembers() {
        using N = Node;
        return std::tuple{member("id", &N::id),
                          member("name", &N::name),
                          member("note", &N::note),
                          member("leaf", &N::leaf),
                          member("leaves", &N::leaves),
                          member("tags", &N::tags),
                          member("words", &N::words),
                          member("numbers", &N::numbers),
                          member("flags", &N::flags),
                          member("moods", &N::moods),
                          member("maybeLeaves", &N::maybeLeaves),
                          member("maybeFloats", &N::maybeFloats),
                          member("nested", &N::nested),
                          member("elements", &N::elements)};
    }
};

// Depends on i alone, so equal arguments give equal leaves and a test can predict a field: the
// money text for 4 is "4".
Leaf leafFor(int i) {
    Leaf l;
    // Narrowing wraps modulo 256: i = 130 gives 126 here, and i = 300 gives 44 in u8 below.
    l.s8 = static_cast<std::int8_t>(-i);
    l.u8 = static_cast<std::uint8_t>(i);
    // The term (i % 3) * 0x400 varies the width in UTF-8: i = 3 gives 0x44 (one byte), i = 1 gives
    // 0x442 (two) and i = 2 gives 0x843 (three). Multiples of 5 give 0xD800, a surrogate without
    // its partner.
    l.ch = static_cast<char16_t>(i % 5 == 0 ? 0xD800 : 0x41 + i % 26 + (i % 3) * 0x400);
    l.s16 = static_cast<std::int16_t>(-i * 7);
    l.u16 = static_cast<std::uint16_t>(i * 11);
    // The unsigned product wraps modulo 2^32, so even small i fill all four bytes: i = 2 gives
    // 1013904226.
    l.u32 = static_cast<std::uint32_t>(i) * 2654435761u;
    l.s64 = -static_cast<std::int64_t>(i) * 1000000007;
    l.u64 = static_cast<std::uint64_t>(i) << 40;
    l.d = i * 0.1;
    l.span.ticks = -i;
    l.date = DateTime::make(638448930151234567 + i, i % 3);
    l.money.text = i % 2 ? "-12.50" : std::to_string(i);
    l.mood = static_cast<Mood>(i % 3);
    l.plain = static_cast<Plain>(i % 2);
    return l;
}

// Deterministic but irregular: strings repeat across records (shared), some are ill-formed
// UTF-8, lists are empty or long, nulls come alone and in runs of up to 300.
Node nodeFor(int i) {
    Node n;
    n.id = i;
    n.name = i % 4 == 0 ? "shared name" : "node " + std::to_string(i);
    // Null for multiples of 3 and ill-formed for i = 1, 7, 13 and so on: C3 opens a two-byte
    // sequence, but 28 is no continuation byte. The other notes repeat through i % 10.
    if (i % 3 != 0)
        n.note = i % 6 == 1 ? std::string("bad \xC3\x28 utf8") : "note " + std::to_string(i % 10);
    if (i % 2 == 0) n.leaf = leafFor(i);
    for (int k = 0; k < i % 4; ++k) n.leaves.push_back(leafFor(i + k));
    // 255 is the longest run whose count fits in one byte and 256 the first that does not, while 1
    // and 2 mark the step from a lone null to a run.
    const int runs[] = {1, 2, 255, 256, 300};
    n.tags.push_back("tag " + std::to_string(i % 5));
    n.tags.insert(n.tags.end(), static_cast<std::size_t>(runs[i % 5]), std::nullopt);
    // For even i the null run ends the list. For odd i a text follows it, and since that text
    // equals name it can be shared within the same record.
    if (i % 2) n.tags.push_back(n.name);
    for (int k = 0; k < i % 3; ++k) n.words.push_back("word " + std::to_string((i + k) % 9));
    for (int k = 0; k < i % 7; ++k) n.numbers.push_back(k * i);
    for (int k = 0; k < i % 5; ++k) n.flags.push_back((i + k) % 2 == 0);
    for (int k = 0; k < i % 3; ++k) n.moods.push_back(static_cast<Mood>((i + k) % 3));
    // Puts a lone null before the leaf and a run of two after it.
    n.maybeLeaves = {std::nullopt, leafFor(i), std::nullopt, std::nullopt};
    // -0.0f compares equal to 0.0f, so only a comparison of bytes can tell whether its sign was
    // kept.
    if (i % 5 == 2) n.maybeFloats = std::vector<float>{1.5f, -0.0f, float(i)};
    n.nested.resize(static_cast<std::size_t>(i % 3));
    for (auto& inner : n.nested) inner = {"inner", n.name};
    if (i % 4 == 1) n.elements.push_back({std::string("element"), std::nullopt, true, i});
    return n;
}

// Item i is nodeFor(i), which lets a test pick an index for its shape: even items have a leaf, and
// item 30 has 30 % 4 = 2 leaves.
std::vector<Node> nodes(int count) {
    std::vector<Node> list;
    for (int i = 0; i < count; ++i) list.push_back(nodeFor(i));
    return list;
}

template <class T>
void expectSameBytes(const T& value, const WriteOptions& options, const char* what) {
    // Both paths take the same options, or string sharing alone could make their bytes differ.
    auto viaGraph = Writer::write(toGraph(value, options));
    auto direct = write(value, options);
    // A failed ASSERT returns from this helper only, so the caller still goes on to its next
    // shape.
    ASSERT_TRUE(viaGraph.ok()) << what << ": " << viaGraph.error().text();
    ASSERT_TRUE(direct.ok()) << what << ": " << direct.error().text();
    // Sizes come first so that a difference in length is reported in numbers. The byte comparison
    // after it prints the label, not two large vectors.
    ASSERT_EQ(direct.value().size(), viaGraph.value().size()) << what;
    EXPECT_TRUE(direct.value() == viaGraph.value()) << what;
}

}  // namespace

TEST(StreamWriter, givesTheGraphWritersBytesForLargeVariedGraphs) {
    // With 600 items, i passes 255 and the narrow Leaf fields wrap, and each remainder that
    // nodeFor tests comes up many times in different combinations.
    const std::vector<Node> list = nodes(600);
    expectSameBytes(list, {}, "a list of records, strings shared");
    expectSameBytes(list, {.shareStrings = false}, "a list of records, strings unshared");
    expectSameBytes(list[7], {}, "a record as root");
    expectSameBytes(std::vector<Node>{}, {}, "an empty list");
    expectSameBytes(std::vector<std::optional<Node>>{std::nullopt, list[1], std::nullopt}, {},
                    "a list of records that may be null");
    expectSameBytes(std::vector<std::string>{"a", "b", "a", ""}, {}, "a list of strings");
    expectSameBytes(std::vector<Mood>{Mood::Angry, Mood::Calm}, {}, "a list of boxed values");
}

TEST(StreamWriter, readsBackAndReportsTheGraphWritersErrors) {
    std::vector<Node> list = nodes(40);
    auto bytes = write(list);
    ASSERT_TRUE(bytes.ok()) << bytes.error().text();
    auto back = read<std::vector<Node>>(bytes.value());
    ASSERT_TRUE(back.ok()) << back.error().text();
    ASSERT_EQ(back.value().size(), list.size());
    EXPECT_EQ(back.value()[5].name, list[5].name);
    // Item 9 holds one text, 300 nulls and its name, 302 entries in all, so nulls packed into a
    // run must come back as separate entries.
    EXPECT_EQ(back.value()[9].tags.size(), list[9].tags.size());
    EXPECT_EQ(back.value()[4].leaf->money.text, "4");

    // A Decimal that is not a number fails the same way on both paths, and nothing is written.
    list[30].leaves.at(0).money.text = "12,5";
    auto viaGraph = Writer::write(toGraph(list));
    auto direct = write(list);
    // Both results must be errors before their texts can be compared.
    ASSERT_FALSE(direct.ok());
    ASSERT_FALSE(viaGraph.ok());
    EXPECT_EQ(direct.error().text(), "Decimal text \"12,5\" is not a number");
    EXPECT_EQ(direct.error().text(), viaGraph.error().text());
}

namespace {

// The varied nodes with every text well-formed (a stream with replaced text is never kept).
std::vector<Node> wellFormedNodes(int count) {
    // Only note can hold the byte C3, as the other texts are plain ASCII. The 0xD800 in some ch
    // fields stays, and the memo tests still expect such lists to read back exactly.
    std::vector<Node> list = nodes(count);
    for (Node& n : list)
        if (n.note && n.note->find('\xC3') != std::string::npos) n.note = "note fixed";
    return list;
}

// Every fixed-width value of the nodes changed, their shape kept.
void changeValues(std::vector<Node>& list, int salt) {
    // Texts, nulls and list lengths stay as they are, and so does ch, whose UTF-8 width could
    // change. Callers rely on this when they demand a patch afterwards.
    for (Node& n : list) {
        n.id += salt;
        if (n.leaf) {
            n.leaf->s64 += salt;
            n.leaf->d = -n.leaf->d - salt;
            // This runs after id was raised, so the second argument follows the new id. It stays
            // within 0 to 2 as long as salt + id is not negative.
            n.leaf->date = DateTime::make(n.leaf->date.ticks() + salt, (salt + n.id) % 3);
            // The remainder keeps to the three enumerators: a salt of 7 turns Scared (2) into 9 %
            // 3 = 0, Calm. A salt of 3 leaves this mood as it was, while the moods list still
            // moves on by one.
            n.leaf->mood = static_cast<Mood>((static_cast<int>(n.leaf->mood) + salt) % 3);
            n.leaf->plain = n.leaf->plain == Plain::A ? Plain::B : Plain::A;
        }
        for (Leaf& l : n.leaves) l.u16 = static_cast<std::uint16_t>(l.u16 + salt);
        for (int& x : n.numbers) x = -x - salt;
        // vector<bool> hands out proxies instead of bool references, hence the index.
        for (std::size_t k = 0; k < n.flags.size(); ++k) n.flags[k] = !n.flags[k];
        for (Mood& m : n.moods) m = static_cast<Mood>((static_cast<int>(m) + 1) % 3);
        if (n.maybeFloats)
            for (float& f : *n.maybeFloats) f = f * 2 + static_cast<float>(salt);
        for (auto& e : n.elements) e.id += salt;
    }
}

template <class T>
std::vector<std::uint8_t> plainBytes(const T& value, const WriteOptions& options = {}) {
    // Without a memo there is no kept stream to patch, so this result is the yardstick for the
    // memo's bytes. A failed write is recorded and gives an empty vector, which spares the callers
    // a value() on an error.
    auto bytes = write(value, options);
    EXPECT_TRUE(bytes.ok()) << bytes.error().text();
    return bytes.ok() ? bytes.value() : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(StreamMemo, patchesNewValuesIntoTheKeptStreamWithTheFullWritesBytes) {
    std::vector<Node> list = wellFormedNodes(300);
    StreamMemo memo;
    auto first = write(list, {}, memo);
    ASSERT_TRUE(first.ok()) << first.error().text();
    // A new memo holds no stream, so the first write has nothing to patch.
    EXPECT_FALSE(memo.patchedLast());
    EXPECT_TRUE(first.value() == plainBytes(list));

    // The changes add up, and each round patches the stream the round before left, so a value
    // missed earlier would still show in the bytes.
    for (int salt : {1, 7, 1000}) {
        changeValues(list, salt);
        // Starts false, so the true expected below must have been set by the patching write
        // itself.
        bool exact = false;
        auto patched = write(list, {.readsBackExactly = &exact}, memo);
        ASSERT_TRUE(patched.ok()) << patched.error().text();
        EXPECT_TRUE(memo.patchedLast()) << salt;
        EXPECT_TRUE(exact);
        EXPECT_TRUE(patched.value() == plainBytes(list)) << salt;
    }

    // A record as the root, and a list of nullable records, patch the same way.
    StreamMemo recordMemo;
    Node node = list[10];
    ASSERT_TRUE(write(node, {}, recordMemo).ok());
    // Item 10 is even and so has a leaf. Its 10 % 7 = 3 numbers are replaced by as many others,
    // which keeps the shape.
    node.leaf->u64 = 12345;
    node.numbers.assign(node.numbers.size(), 9);
    auto record = write(node, {}, recordMemo);
    EXPECT_TRUE(recordMemo.patchedLast());
    EXPECT_TRUE(record.value() == plainBytes(node));
    StreamMemo nullableMemo;
    std::vector<std::optional<Node>> nullable{std::nullopt, list[1], std::nullopt, list[2]};
    ASSERT_TRUE(write(nullable, {}, nullableMemo).ok());
    // Index 3 holds a record with nulls ahead of it in the list, and those stay null.
    nullable[3]->id = -5;
    auto nullableBytes = write(nullable, {}, nullableMemo);
    EXPECT_TRUE(nullableMemo.patchedLast());
    EXPECT_TRUE(nullableBytes.value() == plainBytes(nullable));
}

TEST(StreamMemo, writesWholeWhenTheShapeDiffersAndKeepsTheNewStream) {
    using Change = void (*)(std::vector<Node>&);
    // Lambdas that capture nothing convert to this plain function pointer.
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"a record more", [](std::vector<Node>& l) { l.push_back(nodeFor(5)); }},
        {"a record fewer", [](std::vector<Node>& l) { l.pop_back(); }},
        {"a text of the same length", [](std::vector<Node>& l) { l[13].name = "node 14"; }},
        {"a text now shared", [](std::vector<Node>& l) { l[13].name = "shared name"; }},
        {"a shared text split", [](std::vector<Node>& l) { l[8].name = "shared nam3"; }},
        {"a null filled", [](std::vector<Node>& l) { l[3].note = "note 3"; }},
        {"a value made null", [](std::vector<Node>& l) { l[4].leaf.reset(); }},
        {"a null run longer",
         [](std::vector<Node>& l) { l[2].tags.insert(l[2].tags.begin() + 1, std::nullopt); }},
        {"a null in a run filled", [](std::vector<Node>& l) { l[2].tags[3] = "x"; }},
        {"a number list longer", [](std::vector<Node>& l) { l[6].numbers.push_back(1); }},
        {"a flag list shorter", [](std::vector<Node>& l) { l[3].flags.pop_back(); }},
        {"a nested list longer", [](std::vector<Node>& l) { l[5].nested[0].push_back("more"); }},
        {"a Decimal's text", [](std::vector<Node>& l) { l[4].leaf->money.text = "5"; }},
        {"a Char of another width", [](std::vector<Node>& l) { l[4].leaf->ch = u'\u20AC'; }},
        {"an emptied list", [](std::vector<Node>& l) { l.clear(); }},
    };
    // Equal length does not earn a patch: "node 13" becomes "node 14" and a Decimal's "4" becomes
    // "5", yet both must be written whole. The longer null run goes from 255 to 256, and filling
    // tags[3] splits 255 nulls into 2 and 252.
    for (const auto& c : cases) {
        // A fresh list and memo for each case, so the cases do not depend on their order.
        std::vector<Node> list = wellFormedNodes(60);
        StreamMemo memo;
        ASSERT_TRUE(write(list, {}, memo).ok()) << c.what;
        c.change(list);
        auto bytes = write(list, {}, memo);
        ASSERT_TRUE(bytes.ok()) << c.what << ": " << bytes.error().text();
        EXPECT_FALSE(memo.patchedLast()) << c.what;
        EXPECT_TRUE(bytes.value() == plainBytes(list)) << c.what;
        // The stream written whole is the one kept: a values-only change patches it.
        changeValues(list, 3);
        // For the emptied list changeValues finds nothing to change, and this write must still
        // count as a patch of the kept empty list.
        auto again = write(list, {}, memo);
        EXPECT_TRUE(memo.patchedLast()) << c.what;
        EXPECT_TRUE(again.value() == plainBytes(list)) << c.what;
    }
}

TEST(StreamMemo, keepsNoStreamForOtherOptionsReplacedTextOrErrors) {
    std::vector<Node> list = wellFormedNodes(40);
    StreamMemo memo;
    ASSERT_TRUE(write(list, {}, memo).ok());
    // Other options: written whole, with those options' bytes.
    auto unshared = write(list, {.shareStrings = false}, memo);
    // The memo came in with a stream of this same list with its strings shared, so patching that
    // one would give the wrong bytes.
    EXPECT_FALSE(memo.patchedLast());
    EXPECT_TRUE(unshared.value() == plainBytes(list, {.shareStrings = false}));

    // Ill-formed text is replaced on the way: such a stream is never patched.
    list[1].note = std::string("bad \xC3\x28 utf8");
    // The first round differs from the write before it in options and text. The second repeats the
    // same list and options, so only the absence of a kept stream explains that it is not patched.
    for (int round = 0; round < 2; ++round) {
        // Starts true, so the write has to clear it.
        bool exact = true;
        auto bytes = write(list, {.readsBackExactly = &exact}, memo);
        EXPECT_FALSE(memo.patchedLast());
        EXPECT_FALSE(exact);
        EXPECT_TRUE(bytes.value() == plainBytes(list));
    }

    // An error leaves nothing kept, and the next write is whole and right.
    list[1].note = "note 1";
    list[4].leaf->money.text = "12,5";
    EXPECT_FALSE(write(list, {}, memo).ok());
    // Had the earlier stream survived the error, the next write could patch bytes that no longer
    // belong to the list.
    EXPECT_TRUE(memo.empty());
    list[4].leaf->money.text = "12.5";
    auto fixed = write(list, {}, memo);
    EXPECT_FALSE(memo.patchedLast());
    EXPECT_TRUE(fixed.value() == plainBytes(list));
    // Over the element limit: refused through the memo as without it.
    EXPECT_FALSE(write(list, {.maxElements = 10}, memo).ok());
}

TEST(StreamMemo, walksOnlyTheNamedItemsOfAListOfRecordsWithTheFullWritesBytes) {
    std::vector<Node> list = wellFormedNodes(80);
    StreamMemo memo;
    // Names no items and so covers the whole list, which gives the steps a kept stream to start
    // from.
    ASSERT_TRUE(writeInto(memo, list, {}).ok());
    using Change = void (*)(std::vector<Node>&);
    // The steps share one list and one memo and build on each other, so their order matters: item
    // 13 gets its leaf in the second step, and the third changes a field of that leaf.
    const struct {
        const char* what;
        Change change;
        // Indexes of the items the caller says have changed. An index outside the list, such as
        // 500 with 80 items, leads to a whole write, and an empty list with nothing changed still
        // counts as a patch.
        std::vector<std::size_t> named;
        bool patched;
    } steps[] = {
        {"one item's values",
         [](std::vector<Node>& l) {
             // Item 13 is odd and has no leaf yet, so the step changes its id and the one entry of
             // maybeLeaves that is set.
             l[13].id = -13;
             l[13].maybeLeaves[1]->d = 2.5;
         },
         {13},
         true},
        {"a null filled in that item",
         [](std::vector<Node>& l) { l[13].leaf = leafFor(3); },
         {13},
         false},
        {"that item's values again", [](std::vector<Node>& l) { l[13].leaf->u32 = 9; }, {13}, true},
        {"another item's values",
         [](std::vector<Node>& l) {
             // The 40 % 7 = 5 numbers 0, 40, 80, 120 and 160 change sign, and their count stays.
             l[40].id = 4000;
             for (int& x : l[40].numbers) x = -x;
             for (Leaf& leaf : l[40].leaves) leaf.u64 += 3;
         },
         {40},
         true},
        {"the first and the last item",
         [](std::vector<Node>& l) {
             // Item 0 is even and so has a leaf. Item 79 has 79 % 5 = 4 flags, and assigning as
             // many again keeps the length.
             l.front().leaf->s16 = 7;
             l.back().flags.assign(l.back().flags.size(), true);
         },
         {0, 79},
         true},
        {"an item's list longer",
         [](std::vector<Node>& l) { l[21].numbers.push_back(5); },
         {21},
         false},
        {"the grown item's values",
         [](std::vector<Node>& l) { l[21].numbers.back() = 6; },
         {21},
         true},
        {"an item's text", [](std::vector<Node>& l) { l[22].name = "renamed"; }, {22}, false},
        {"a shared text in an item",
         [](std::vector<Node>& l) { l[30].name = "node 31"; },
         {30},
         false},
        {"nothing changed", [](std::vector<Node>&) {}, {}, true},
        {"an item past the end", [](std::vector<Node>& l) { l[2].id = 2; }, {500}, false},
        {"an item more", [](std::vector<Node>& l) { l.push_back(nodeFor(8)); }, {80}, false},
    };
    // Renaming item 22 from "node 22" to "renamed" keeps 7 characters and is still written whole.
    // Item 21 starts with no numbers, so its growth to one is a whole write, after which a new
    // value for that number is a patch.
    for (const auto& step : steps) {
        step.change(list);
        bool exact = false;
        auto bytes = writeInto(memo, list, {.readsBackExactly = &exact},
                               std::span<const std::size_t>(step.named));
        ASSERT_TRUE(bytes.ok()) << step.what << ": " << bytes.error().text();
        EXPECT_EQ(memo.patchedLast(), step.patched) << step.what;
        // Holds for patched and whole writes alike.
        EXPECT_TRUE(exact) << step.what;
        // A fresh whole write of the current list would expose a change that the walk over the
        // named items missed.
        const std::vector<std::uint8_t> whole = plainBytes(list);
        // The form with both end iterators compares lengths too, so a result that is only a prefix
        // fails.
        EXPECT_TRUE(
            std::equal(bytes.value().begin(), bytes.value().end(), whole.begin(), whole.end()))
            << step.what;
    }
}
