#include "engine/io/jsonKeyIndex.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/io/orderedJson.h"

namespace engine {
namespace {

// Adds each key as a member and to the index, as the reader does.
void fill(JsonKeyIndex& index, JsonKeyIndex::Members& members,
          const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        members.emplace_back(key, static_cast<int>(members.size()));
        index.addLast(members);
    }
}

// Keys whose standard-library hashes all fall into the first `run` slots of the index that
// `count` keys end with (64 slots doubled until at most half are in use), as an attacker who
// knows that hash would pick them.
std::vector<std::string> collidingKeys(std::size_t count, std::size_t run) {
    std::size_t slots = 64;
    while (count * 2 > slots) slots *= 2;
    std::vector<std::string> keys;
    char key[32];
    for (unsigned long long c = 0; keys.size() < count; ++c) {
        std::snprintf(key, sizeof key, "k%011llu", c);
        if ((std::hash<std::string>{}(key) & (slots - 1)) < run) keys.emplace_back(key);
    }
    return keys;
}

TEST(JsonKeyIndex, KeysThatFillOneRunOfSlotsAreFoundWithinTheProbeBound) {
    // A hash that gives every key the same slot: past the bound, keys go to the tree.
    JsonKeyIndex index([](std::string_view) { return std::uint64_t{7}; });
    JsonKeyIndex::Members members;
    std::vector<std::string> keys;
    for (int i = 0; i < 3000; ++i) keys.push_back("key" + std::to_string(i));
    fill(index, members, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(index.find(members, keys[i]), i);
    EXPECT_EQ(index.find(members, "key3000"), std::nullopt);
    EXPECT_EQ(index.find(members, ""), std::nullopt);
    EXPECT_EQ(index.longestProbe(), JsonKeyIndex::maxProbe);
    EXPECT_EQ(index.keysInTree(), keys.size() - JsonKeyIndex::maxProbe);
}

TEST(JsonKeyIndex, KeysPickedToCollideUnderTheStandardHashSpreadUnderTheSeededOne) {
    const std::vector<std::string> keys = collidingKeys(1000, 2);
    JsonKeyIndex index;
    JsonKeyIndex::Members members;
    fill(index, members, keys);
    for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(index.find(members, keys[i]), i);
    // Under the standard hash every key would probe past the bound; seeded, a run that long
    // is all but impossible at half load.
    EXPECT_LT(index.longestProbe(), JsonKeyIndex::maxProbe);
    EXPECT_EQ(index.keysInTree(), 0u);

    // The reader gives the same object for them as the library does.
    std::string text = "{";
    for (const std::string& key : keys)
        text += "\"" + key + "\":" + std::to_string(text.size()) + ",";
    text += "\"" + keys[5] + "\":-1}";
    std::string error;
    const auto json = OrderedJson::parse(text, 4, error);
    ASSERT_TRUE(json) << error;
    EXPECT_EQ(*json, nlohmann::ordered_json::parse(text));
    EXPECT_EQ((*json)[keys[5]], -1);
}

}  // namespace
}  // namespace engine
