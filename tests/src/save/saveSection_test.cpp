// The save section contract through the inventory section: records per slot and player in one
// file, the merge rules, the reading rules and the apply step.
#include "tests/src/save/saveScene.h"

namespace {

// Calls the section's save and load directly, past the slot menu, so a test can pick any slot and
// player number, negative ones included.
class SaveSection : public SaveScene {
  protected:
    hero h;
    void SetUp() override {
        SaveScene::SetUp();
        h = build();
    }
    // Replaces the whole inventory list before saving, so each call offers the section just the
    // items given and nothing carries over from an earlier call.
    void save(int slot, int player, std::vector<inventoryInfo> items) {
        h.inventory->inventoryList = std::move(items);
        h.section->saveGameContent(slot, player, inventoryFile(), false, false);
    }
    // Reads the section's pending list after the load, not the inventory. Each entry becomes text
    // such as "Key x1", so one comparison covers names, amounts, order and count.
    std::vector<std::string> loaded(int slot, int player) {
        h.section->loadGameContent(slot, player, inventoryFile(), false);
        std::vector<std::string> out;
        for (const inventoryListElement& e : h.section->persistanceInfoList)
            out.push_back(e.Name + " x" + std::to_string(e.amount));
        return out;
    }
};

TEST_F(SaveSection, SlotsAndPlayersMergeInPlaceAndAppendInOrder) {
    save(1, 0, {item("Medkit", 2)});
    auto file = readInventory();
    // Asserted, not expected: the indexing below would run past the end of a shorter list.
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].saveNumber, 1);
    ASSERT_EQ(file[0].playerInventoryList.size(), 1u);

    save(2, 0, {item("Ammo", 30)});
    save(3, 0, {item("Rope", 1), item("Key", 1)});
    save(3, 1, {item("Bandage", 4)});  // a second player joins slot 3
    save(3, 0, {item("Key", 1)});      // the first player's record is replaced in place
    file = readInventory();
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0].saveNumber, 1);
    EXPECT_EQ(file[1].saveNumber, 2);
    EXPECT_EQ(file[2].saveNumber, 3);
    ASSERT_EQ(file[2].playerInventoryList.size(), 2u);
    EXPECT_EQ(file[2].playerInventoryList[0].playerID, 0);
    EXPECT_EQ(file[2].playerInventoryList[1].playerID, 1);

    // The Rope is gone because the later save of slot 3, player 0 replaced that record's items
    // instead of adding to them, while player 1's record in the same slot was left alone.
    EXPECT_EQ(loaded(3, 0), (std::vector<std::string>{"Key x1"}));
    EXPECT_EQ(loaded(3, 1), (std::vector<std::string>{"Bandage x4"}));
    EXPECT_EQ(loaded(1, 0), (std::vector<std::string>{"Medkit x2"}));
}

TEST_F(SaveSection, ItemRecordsKeepWhatTheInventoryNeeds) {
    inventoryInfo pistol = item("Pistol", 1, 2, 0);
    pistol.isWeapon = true;
    pistol.projectilesInMagazine = 7;
    pistol.isEquipped = true;
    pistol.useDurability = true;
    pistol.durabilityAmount = 40;
    inventoryInfo knife = item("Knife", 1, 2, 1);
    knife.isWeapon = knife.isMeleeWeapon = true;
    // A count on a melee weapon, set so that the -1 expected below shows it was dropped on saving.
    knife.projectilesInMagazine = 5;
    inventoryInfo medkit = item("Medkit", 3, 0, 1);
    medkit.quickAccessSlotIndex = 2;
    h.inventory->lastWeaponCarriedOnHandsName = "Pistol";
    save(0, 0, {pistol, item("Empty", 0), knife, medkit});

    const auto file = readInventory();
    const auto& objects = file[0].playerInventoryList[0].inventoryObjectList;
    ASSERT_EQ(objects.size(), 3u);  // amount 0 is not saved
    EXPECT_EQ(objects[0].projectilesInMagazine, 7);
    EXPECT_EQ(objects[1].projectilesInMagazine, -1);  // melee keeps the default
    EXPECT_EQ(objects[2].projectilesInMagazine, -1);
    EXPECT_EQ(objects[0].inventoryObjectName, "Pistol");

    // Both values are changed after the save, so the checks at the end hold only if the load puts
    // the saved ones back.
    h.inventory->lastWeaponCarriedOnHandsName.clear();
    h.inventory->inventorySlotAmount = 2;
    loaded(0, 0);
    // A reference to the section's own list. The zero-amount item took no place in it, so the
    // medkit, fourth in the call, is at index 2.
    const auto& pending = h.section->persistanceInfoList;
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_TRUE(pending[0].isEquipped);
    EXPECT_FLOAT_EQ(pending[0].durabilityAmount, 40);
    EXPECT_EQ(pending[2].quickAccessSlotIndex, 2);
    EXPECT_EQ(pending[2].categoryIndex, 0);
    EXPECT_EQ(pending[2].elementIndex, 1);
    EXPECT_EQ(h.inventory->inventorySlotAmount, 6);
    EXPECT_EQ(h.inventory->lastWeaponCarriedOnHandsName, "Pistol");
    EXPECT_TRUE(h.inventory->isLoadingGame);
}

TEST_F(SaveSection, MissingRecordsAndNegativeSlotsLeaveTheDefaults) {
    save(1, 0, {item("Medkit", 2)});
    struct request {
        int slot, player;
    };
    // Player 1 reads a lone record filed under 0 (earlier builds filed the one player so); no
    // other number does.
    for (request r : {request{5, 0}, request{1, 9}, request{1, 2}, request{-1, 0}}) {
        // Reset on each pass, so the 1 expected below counts this load alone.
        h.inventory->initializeCalls = 0;
        EXPECT_TRUE(loaded(r.slot, r.player).empty()) << r.slot << " " << r.player;
        EXPECT_EQ(h.inventory->initializeCalls, 1);  // the inventory still sets itself up
    }
    EXPECT_EQ(loaded(1, 1).size(), 1u);
    std::filesystem::remove(inventoryFile());
    EXPECT_TRUE(loaded(1, 0).empty());
    // A missing slot, player or file is an ordinary case: the loads come back empty without a
    // warning in the log.
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("WARNING"), std::string::npos) << line;
}

TEST_F(SaveSection, BytesAfterTheStreamAreIgnored) {
    save(1, 0, {item("Medkit", 2)});
    auto bytes = *engine::Files::readAll(inventoryFile());
    // The length is given because the text holds a zero byte, where a plain C string would end: 16
    // characters plus the two bytes after them make 18.
    engine::Files::writeAtomic(inventoryFile(),
                               bytes + std::string("trailing garbage\x00\xff", 18));
    EXPECT_EQ(loaded(1, 0), (std::vector<std::string>{"Medkit x2"}));
}

TEST_F(SaveSection, HomeMenuInventoryIsUsedOnceByTheNewGameSlot) {
    // The flag is up for this save only, which marks the record of slot 7, player 3. The save
    // after it is an ordinary one.
    h.section->gameSavedOnHomeMenu = true;
    save(7, 3, {item("Starter Kit", 1)});
    h.section->gameSavedOnHomeMenu = false;
    save(1, 0, {item("Medkit", 2)});
    h.section->saveNumberToIgnoreSaveLoadInfo = 0;
    // Slot 0 has no record, but the marked one qualifies, whatever its number and player.
    EXPECT_EQ(loaded(0, 0), (std::vector<std::string>{"Starter Kit x1"}));
    EXPECT_TRUE(loaded(0, 0).empty());
    // The first load also took the marked record out of the file, so the second finds nothing and
    // only slot 1 remains.
    ASSERT_EQ(readInventory().size(), 1u);
    EXPECT_EQ(readInventory()[0].saveNumber, 1);
}

TEST_F(SaveSection, SwitchesOffAndMissingInventoryTouchNoFile) {
    h.inventory->saveCurrentPlayerInventoryToSaveFile = false;
    save(1, 0, {item("Medkit", 2)});
    EXPECT_FALSE(engine::Files::exists(inventoryFile()));
    h.inventory->saveCurrentPlayerInventoryToSaveFile = true;
    save(1, 0, {item("Medkit", 2)});
    h.inventory->loadCurrentPlayerInventoryFromSaveFile = false;
    // List and counter are cleared first, so the checks speak of this load alone: nothing becomes
    // pending and the inventory is not flagged as loading, yet it is still initialized once.
    h.section->persistanceInfoList.clear();
    h.inventory->initializeCalls = 0;
    loaded(1, 0);
    EXPECT_TRUE(h.section->persistanceInfoList.empty());
    EXPECT_EQ(h.inventory->initializeCalls, 1);
    EXPECT_FALSE(h.inventory->isLoadingGame);
}

}  // namespace
