// The save hub's tools: a named subset of sections written into its own slot without the master
// list, every filled slot deleted at once, and the home menu's helper that reports whether a
// game can continue and hands a slot number to the next level.
#include "src/save/system/saveGameInfoHelper.h"
#include "tests/src/save/saveScene.h"

namespace {

class SaveHubTools : public SaveScene {};

TEST_F(SaveHubTools, ACustomListWritesItsSectionsIntoItsSlotOnly) {
    hero h = build(3);
    h.inventory->inventoryList = {item("Rope", 2)};
    h.saves->customSaveList.push_back({"Inventory Only", true, 7, {"Player Inventory"}});
    h.saves->customSaveList.push_back({"Off", false, 8, {"Player Inventory"}});
    h.saves->saveCustomInfoList("Off");
    h.saves->saveCustomInfoList("Nothing Of That Name");
    EXPECT_FALSE(engine::Files::exists(inventoryFile()));
    h.saves->saveCustomInfoList("Inventory Only");
    const auto slots = readInventory();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].saveNumber, 7);
    EXPECT_EQ(slots[0].playerInventoryList.at(0).inventoryObjectList.at(0).Name, "Rope");
    EXPECT_FALSE(engine::Files::exists(masterList()));
}

TEST_F(SaveHubTools, DeletingAllGamesEmptiesEveryFilledSlot) {
    hero h = build(3);
    for (int slot : {0, 2}) {
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
    h.saves->loadStates();
    h.saves->deleteAllGames();
    EXPECT_TRUE(readMaster().empty());
    for (const auto& entry : h.saves->saveGameListElements) EXPECT_FALSE(entry.infoAdded);
    EXPECT_EQ(h.saves->getLastSaveSlotIndex(), 2);
}

TEST_F(SaveHubTools, TheHomeMenuHelperReportsSavesAndHandsOverASlotNumber) {
    hero h = build(2);
    auto& helper = objectWith<saveGameInfoHelper>("Home Menu");
    helper.mainSaveGameSystem = h.saves;
    std::vector<std::string> events;
    helper.eventOnGameSavesLocated.addListener([&] { events.push_back("located"); });
    helper.eventOnGameSavesNotLocated.addListener([&] { events.push_back("not located"); });
    helper.checkIfGameCanContinue();
    h.saves->selectSaveSlot(1);
    h.saves->saveGame();
    helper.checkIfGameCanContinue();
    EXPECT_EQ(events, (std::vector<std::string>{"not located", "located"}));

    helper.storeSaveNumberOnPlayerPrefs(1);
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 1);
    EXPECT_EQ(engine::Preferences::getInt("Delete Player Prefs Active", 0), 1);
    // A slot number somebody else wrote since is left alone; its own is taken back.
    engine::Preferences::setInt("saveNumber", 4);
    helper.removeSaveNumberOnPlayerPrefs();
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 4);
    engine::Preferences::setInt("saveNumber", 1);
    helper.removeSaveNumberOnPlayerPrefs();
    EXPECT_FALSE(engine::Preferences::hasKey("saveNumber"));
    EXPECT_FALSE(engine::Preferences::hasKey("Delete Player Prefs Active"));
    EXPECT_EQ(helper.currentSaveNumberOnPlayerPrefs, -1);
}

}  // namespace
