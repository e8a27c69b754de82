// The typed mapping on the game's record shapes: real formatter files read into records, our
// records read in the real formatter, and the schema checks that make reading strict.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/io/nrbf/nrbf.h"
#include "tests/engine/nrbf/canonicalText.h"
#include "tests/engine/nrbf/gameRecords.h"
#include "tests/engine/nrbf/testFiles.h"

using namespace engine::nrbf;
using namespace nrbftest;

namespace {

// Reads a fixture strictly into T. A failed read is recorded with EXPECT, since ASSERT needs a
// void function, and yields an empty T. That is why the tests assert a list's size before they
// index it.
template <class T>
T readFixture(const std::string& name) {
    auto result = read<T>(readFile(fixturePath(name + ".nrbf")));
    EXPECT_TRUE(result.ok()) << result.error().text();
    return result.ok() ? std::move(result).value() : T{};
}

// Our stream of `value`, read by the real formatter, prints as our own graph does.
template <class T>
void expectMonoReads(const T& value, const std::string& name) {
    // The graph is kept instead of writing `value` directly, because the same graph is both
    // written for the peer and printed for the comparison.
    Graph graph = toGraph(value);
    auto bytes = Writer::write(graph);
    // ASSERT leaves only this helper. The calling test is marked failed but goes on to its next
    // record type.
    ASSERT_TRUE(bytes.ok()) << bytes.error().text();
    EXPECT_EQ(monoDump(bytes.value(), name), canonicalText(graph));
}

TEST(TypedRecords, masterSlotListFromTheFormatter) {
    auto slots = readFixture<std::vector<saveStationInfo>>("masterSlotList");
    ASSERT_EQ(slots.size(), 3u);  // capacity 4: the null slot is not an entry
    EXPECT_EQ(slots[0].chapterNumberAndName, "Chapter 1 - The Dam");
    // A null string and an empty one must stay apart: null reads as nullopt, while the empty
    // vehicle name below reads as "".
    EXPECT_EQ(slots[1].chapterNumberAndName, std::nullopt);
    EXPECT_EQ(slots[0].currentVehicleName, "");
    EXPECT_EQ(slots[2].currentVehicleName, "Buggy");
    EXPECT_FLOAT_EQ(slots[1].saveStationPositionX, 10.75f);
    EXPECT_FLOAT_EQ(slots[2].saveStationPositionZ, 123.456f);
    EXPECT_EQ(slots[2].currentVehicleElementID, 17);
    EXPECT_EQ(slots[1].currentVehicleElementID, -1);
    EXPECT_EQ(slots[2].saveNumber, 2);
    EXPECT_FLOAT_EQ(slots[2].playTime, 7201.0f);
    EXPECT_TRUE(slots[1].isCheckpointSave);
    EXPECT_FALSE(slots[1].showSaveSlot);
    EXPECT_EQ(slots[0].saveDate.kind(), 2);  // local
    // Ticks are 100 ns units, so the last seven digits are the fraction of a second, .1234567.
    // Rounding to milliseconds or passing through a double would change them.
    EXPECT_EQ(slots[0].saveDate.ticks(), 638448930151234567);
}

TEST(TypedRecords, keyBindingsFromTheFormatter) {
    auto groups = readFixture<std::vector<multiAxes>>("keyBindings");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].axesName, "Weapons");
    ASSERT_EQ(groups[0].axes.size(), 3u);
    ASSERT_EQ(groups[1].axes.size(), 4u);
    EXPECT_TRUE(groups[2].axes.empty());
    // Index 2 is in range only because the sizes of `groups` and `groups[1].axes` were asserted
    // above. The reference points into `groups`, which must stay unchanged while it is used.
    const Axes& action = groups[1].axes[2];
    EXPECT_EQ(action.Name, "Weapons action 2");
    EXPECT_EQ(action.keyButton, "A");
    EXPECT_EQ(action.joystickButton, -1);
    EXPECT_EQ(action.touchButtonIndex, 4);
    EXPECT_EQ(action.touchButtonName, std::nullopt);
    EXPECT_EQ(groups[0].axes[0].key, 32);
    EXPECT_FALSE(groups[0].axes[1].actionEnabled);
}

TEST(TypedRecords, scannerDatabaseAndSectionsFromTheFormatter) {
    auto scanned = readFixture<std::vector<elementInfo>>("scannerDatabase");
    ASSERT_EQ(scanned.size(), 5u);  // capacity 8
    EXPECT_EQ(scanned[4].name, "Element 4");
    EXPECT_EQ(scanned[3].info, std::nullopt);
    EXPECT_TRUE(scanned[3].read);
    EXPECT_EQ(scanned[4].id, 5);

    auto weapons = readFixture<std::vector<persistanceWeaponListBySaveSlotInfo>>("weaponSection");
    ASSERT_EQ(weapons.size(), 2u);
    ASSERT_EQ(weapons[1].playerWeaponList.size(), 1u);
    // Each level's size is asserted before the next is indexed, so a short list ends the test
    // there instead of reading out of bounds.
    const auto& list = weapons[1].playerWeaponList[0].weaponList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].remainingAmmo, 60);
    ASSERT_EQ(list[1].weaponAttachmentPlaceList.size(), 1u);
    const auto& attachments = list[1].weaponAttachmentPlaceList[0].attachmentList;
    ASSERT_EQ(attachments.size(), 2u);
    EXPECT_TRUE(attachments[1].attachmentActive);

    auto elements = readFixture<std::vector<persistanceElementOnSceneInfo>>("elementsSection");
    ASSERT_EQ(elements.size(), 2u);
    // These values are exact in binary, so comparing the vectors with plain equality is sound.
    EXPECT_EQ(elements[1].floatValueStatList, (std::vector<float>{0, 0.5f, 1, 1.5f, 2}));
    EXPECT_EQ(elements[1].boolValueStatList, (std::vector<bool>{true, false, false, true, false}));
    EXPECT_EQ(elements[1].nameList[2], std::nullopt);
    EXPECT_EQ(elements[1].nameList[3], "stat 1");
    EXPECT_TRUE(elements[0].nameList.empty());
}

TEST(TypedRecords, ourStreamsReadInTheRealFormatter) {
    // This has to come before the first expectMonoReads, whose monoDump call needs the peer
    // program. Without it the test counts as skipped, not failed.
    if (!monoPeer()) GTEST_SKIP() << "mono and mcs are not installed; the peer check is skipped";
    auto slots = readFixture<std::vector<saveStationInfo>>("masterSlotList");
    // The copy becomes a fourth record, which the next two lines turn into edge cases the fixture
    // does not hold: a date with zero ticks and kind, and a long non-ASCII string.
    slots.push_back(slots[0]);
    slots.back().saveDate = DateTime::make(0, 0);
    // The last character takes two bytes in UTF-8, so the string is 5001 characters but 5002
    // bytes. The format's length prefix counts bytes, and 5002 is past 127, so the prefix itself
    // needs more than one byte.
    slots.back().chapterNumberAndName = std::string(5000, 'c') + "\xC3\xA9";
    expectMonoReads(slots, "typedMaster");
    expectMonoReads(readFixture<std::vector<multiAxes>>("keyBindings"), "typedKeys");
    expectMonoReads(readFixture<std::vector<elementInfo>>("scannerDatabase"), "typedScanner");
    expectMonoReads(readFixture<std::vector<persistanceWeaponListBySaveSlotInfo>>("weaponSection"),
                    "typedWeapons");
    expectMonoReads(readFixture<std::vector<persistanceElementOnSceneInfo>>("elementsSection"),
                    "typedElements");
    expectMonoReads(std::vector<elementInfo>{}, "typedEmpty");
}

// Checks our writer against our own reader, so it runs without mono too. It can't show that the
// real formatter agrees; the test above does that.
TEST(TypedRecords, writeThenReadKeepsEveryValue) {
    std::vector<persistanceElementOnSceneInfo> elements(2);
    elements[0].elementID = -5;
    // Hard cases for floats: negative zero, and 1e-38, which lies below the smallest normal float
    // (about 1.18e-38) and would become 0 if subnormals were flushed.
    elements[0].floatValueStatList = {-0.0f, 1e-38f, 3.5f};
    elements[0].boolValueStatList = {true};
    // Null, a repeated string and an empty one: the repeat must fill both places, and null must
    // not turn into "".
    elements[0].nameList = {std::nullopt, "x", "x", ""};
    elements[1].positionX = 99.5f;
    auto bytes = write(elements);
    ASSERT_TRUE(bytes.ok());
    auto back = read<std::vector<persistanceElementOnSceneInfo>>(bytes.value());
    ASSERT_TRUE(back.ok()) << back.error().text();
    ASSERT_EQ(back.value().size(), 2u);
    const auto& first = back.value()[0];
    EXPECT_EQ(first.elementID, -5);
    EXPECT_EQ(first.floatValueStatList, elements[0].floatValueStatList);
    // The vector comparison above can't see a lost sign, because -0.0f == 0.0f.
    EXPECT_TRUE(std::signbit(first.floatValueStatList[0]));
    EXPECT_EQ(first.boolValueStatList, elements[0].boolValueStatList);
    EXPECT_EQ(first.nameList, elements[0].nameList);
    EXPECT_EQ(back.value()[1].positionX, 99.5f);
}

// Records that disagree with the stream's classes, each with the message it must give.
struct swappedElementInfo {
    // The same class name as in the fixture, so the class itself is found and the mismatch must
    // come from the members.
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    std::string name, info;
    bool read = false;
    int id = 0;
    static constexpr auto nrbfMembers() {
        using S = swappedElementInfo;
        // The stream has "name" first. Members are matched by position and counted from 1 in the
        // message, so the error is about member 1.
        return std::tuple{member("info", &S::info), member("name", &S::name),
                          member("read", &S::read), member("id", &S::id)};
    }
};

struct shortElementInfo {
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    std::string name;
    static constexpr auto nrbfMembers() {
        // The one member agrees with the stream's first, which leaves the count, 4 against 1, as
        // the only difference.
        return std::tuple{member("name", &shortElementInfo::name)};
    }
};

struct intReadElementInfo {
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    std::string name, info;
    // Names, order and count all match the stream; only this type differs, so the error names the
    // member's path, `root._items[0].read`.
    int read = 0;
    int id = 0;
    static constexpr auto nrbfMembers() {
        using S = intReadElementInfo;
        return std::tuple{member("name", &S::name), member("info", &S::info),
                          member("read", &S::read), member("id", &S::id)};
    }
};

struct otherLibraryElementInfo {
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    // Changes the library the class is expected in. A generic list's class name includes its
    // element's library, so the mismatch already shows at the root, before the member count is
    // looked at.
    static constexpr auto nrbfLibrary = "GameData";
    std::string name;
    static constexpr auto nrbfMembers() {
        return std::tuple{member("name", &otherLibraryElementInfo::name)};
    }
};

// Returns the bare message, or on success a text that equals none of the expected messages, so an
// unexpected success shows up plainly in the failed comparison.
template <class T>
std::string schemaError() {
    auto result = read<std::vector<T>>(readFile(fixturePath("scannerDatabase.nrbf")));
    return result.ok() ? "read without error" : result.error().message;
}

TEST(TypedRecords, schemaMismatchIsAnError) {
    EXPECT_EQ(schemaError<swappedElementInfo>(),
              "root._items[0]: class scanElementInfo+elementInfo member 1 is \"name\", expected "
              "\"info\"");
    EXPECT_EQ(schemaError<shortElementInfo>(),
              "root._items[0]: class scanElementInfo+elementInfo has 4 members, expected 1");
    EXPECT_EQ(schemaError<intReadElementInfo>(),
              "root._items[0].read: expected Int32, found Boolean");
    EXPECT_EQ(
        schemaError<otherLibraryElementInfo>(),
        "root: expected class System.Collections.Generic.List`1[[scanElementInfo+elementInfo, "
        "GameData]], found class System.Collections.Generic.List`1[[scanElementInfo+elementInfo, "
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]");
    auto wrongRoot =
        read<std::vector<saveStationInfo>>(readFile(fixturePath("scannerDatabase.nrbf")));
    ASSERT_FALSE(wrongRoot.ok());
    // The 76 is 1 byte of record type, 4 of id, 1 of length and the 70 characters of the library
    // name; 17 + 76 = 93.
    EXPECT_EQ(wrongRoot.error().offset,
              93u);  // the list record: after the header (17) and library (76)
}

// A list whose capacity exceeds its size, and one whose size exceeds its capacity.
TEST(TypedRecords, listSizeIsCheckedAgainstCapacity) {
    Graph graph = toGraph(std::vector<int>{1, 2, 3});
    Object* list = graph.find(graph.rootId);
    // values[1] is the list's `_size`. The `_items` array keeps its three slots throughout, so the
    // sizes 2, 4 and -1 are each tested against capacity 3. With 2, the trailing 3 is dropped.
    list->values[1] = Value::ofInt32(2);
    auto shorter = fromGraph<std::vector<int>>(graph);
    ASSERT_TRUE(shorter.ok());
    EXPECT_EQ(shorter.value(), (std::vector<int>{1, 2}));
    // One past the capacity: it must be refused, as there is no fourth slot to read.
    list->values[1] = Value::ofInt32(4);
    auto longer = fromGraph<std::vector<int>>(graph);
    ASSERT_FALSE(longer.ok());
    EXPECT_EQ(longer.error().message, "root._items: list size 4 exceeds its capacity 3");
    list->values[1] = Value::ofInt32(-1);
    EXPECT_EQ(fromGraph<std::vector<int>>(graph).error().message,
              "root._size: list size -1 is negative");
}

enum class joystickButtons : int { A = 0, RightTrigger = 15, None = -1 };
// Found by overload on the enumeration's type; the argument's value is unused. Having this
// function makes an enumeration a boxed object of the named class, while `plainEnum`, which has
// none, is stored as a bare Int32.
constexpr const char* nrbfEnumName(joystickButtons) {
    return "inputManager+joystickButtons";
}
enum class plainEnum : int { First = 1, Second = 2 };

struct enumHolder {
    static constexpr auto nrbfClassName = "enumHolder";
    joystickButtons button = joystickButtons::None;
    plainEnum plain = plainEnum::First;
    static constexpr auto nrbfMembers() {
        return std::tuple{member("button", &enumHolder::button),
                          member("plain", &enumHolder::plain)};
    }
};

TEST(TypedRecords, enumerationsInBothForms) {
    // Both values differ from the member defaults, so a member that was never read would fail the
    // checks below.
    enumHolder holder{joystickButtons::RightTrigger, plainEnum::Second};
    Graph graph = toGraph(holder);
    const Object& root = *graph.root();
    ASSERT_TRUE(root.values[0].isReference());  // boxed, as the real formatter writes it
    // The box is a separate object, reached from the holder through a negative id.
    EXPECT_LT(root.values[0].referenceId(), 0);
    EXPECT_TRUE(root.values[1].isPrimitive(PrimitiveType::Int32));
    auto bytes = Writer::write(graph);
    ASSERT_TRUE(bytes.ok());
    auto back = read<enumHolder>(bytes.value());
    ASSERT_TRUE(back.ok()) << back.error().text();
    EXPECT_EQ(back.value().button, joystickButtons::RightTrigger);
    EXPECT_EQ(back.value().plain, plainEnum::Second);

    // A plain Int32 also reads into the named enumeration.
    graph.find(graph.rootId)->values[0] = Value::ofInt32(-1);
    // Reads the edited graph directly, without a stream: -1 now stands where the reference to the
    // box was, and it maps to None.
    auto fromInt = fromGraph<enumHolder>(graph);
    ASSERT_TRUE(fromInt.ok()) << fromInt.error().text();
    EXPECT_EQ(fromInt.value().button, joystickButtons::None);
}

}  // namespace
