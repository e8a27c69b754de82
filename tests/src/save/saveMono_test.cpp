// Save files against the real binary formatter: mono reads what we write into the same values,
// and we read what mono writes through the same record classes.
#include "tests/src/save/saveScene.h"

namespace {

// Checks the save files in both directions by running a mono peer process on the same folder as
// our own save code. One test saves through the hub and compares the peer's text dumps word for
// word. The other lets the peer fill the folder, then lists, loads and saves over its files with
// our code. The peer must be available before either body runs, so the fixture skips the test when
// it could not be built.
class SaveMono : public SaveScene {
  protected:
    void SetUp() override {
        SaveScene::SetUp();
        if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    }
};

TEST_F(SaveMono, MonoReadsTheSlotListAndTheInventoryWeWrite) {
    hero h = build(3);
    inventoryInfo pistol = item("Pistol", 1, 2, 0);
    pistol.isWeapon = true;
    pistol.projectilesInMagazine = 9;
    pistol.isEquipped = true;
    // The last two arguments are category and element, so Medkit shows in the dump as "at 0/1" and
    // the pistol above as "at 2/0".
    h.inventory->inventoryList = {item("Medkit", 3, 0, 1), pistol};
    h.inventory->lastWeaponCarriedOnHandsName = "Pistol";
    h.manager->setNewChapterName("Chapter 2");
    h.manager->setPlayTimeValue(61.25f);
    h.object->transform().setPosition(Vector3(25.5f, 0.05f, -2));
    h.saves->setSaveGameTransformInfo(&h.object->transform(), true);
    h.saves->selectSaveSlot(1);
    h.saves->saveGame();

    // The date differs on each run, so the expected ticks come from the file itself: the check is
    // that mono and our reader agree on them.
    const auto date = readMaster()[0].saveDate;
    EXPECT_EQ(runPeer("master '" + masterList() + "'"),
              "slot 1 chapter Chapter 2 at 25.5 0.05 -2 yaw 0 scene -1 id 0 time 61.25 date " +
                  std::to_string(date.ticks()) +
                  " kind 2 shown True checkpoint False -1 vehicle  0 0\n");
    EXPECT_EQ(runPeer("inventory '" + inventoryFile() + "'"),
              "slot 1 home False\n"
              " player 0 slots 6 infinite False last Pistol categories <null>\n"
              "  Medkit x3 at 0/1 equipped False quick -1 weapon False melee False magazine -1 "
              "durability 100\n"
              "  Pistol x1 at 2/0 equipped True quick -1 weapon True melee False magazine 9 "
              "durability 100\n");
}

TEST_F(SaveMono, WeReadTheSlotListAndTheInventoryMonoWrites) {
    std::filesystem::create_directories(saveFolder());
    // Error output is merged into the result and a failed run gets a "FAILED: " prefix, so an
    // empty string means the peer ended without complaint.
    ASSERT_EQ(runPeer("write '" + saveFolder() + "'"), "");
    hero h = build(3);
    const auto list = readMaster();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].chapterNumberAndName, "");  // null reads as empty
    EXPECT_EQ(list[2].chapterNumberAndName, "Chapter 3");
    EXPECT_EQ(list[2].saveNumber, 1);
    EXPECT_FLOAT_EQ(list[2].playTime, 183.75f);
    EXPECT_EQ(list[0].saveDate.ticks(), 639082984200000000LL);
    EXPECT_EQ(list[0].saveDate.kind(), 2);
    EXPECT_EQ(list[0].currentVehicleElementID, -1);

    // Loading slot 1 takes the later of its two records and the inventory mono wrote.
    h.saves->loadStates();
    EXPECT_TRUE(h.saves->saveGameListElements[1].infoAdded);
    h.saves->selectSaveSlot(1);
    h.saves->loadGame();
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("saveStationPositionX"), 27.5f);
    const auto& pending = h.section->persistanceInfoList;
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].Name, "Medkit");
    EXPECT_EQ(pending[0].quickAccessSlotIndex, 2);
    EXPECT_EQ(pending[1].projectilesInMagazine, 9);
    EXPECT_FLOAT_EQ(pending[1].durabilityAmount, 42.5f);
    // The 8 comes from mono's file and replaces the 6 that build() set.
    EXPECT_EQ(h.inventory->inventorySlotAmount, 8);
    EXPECT_EQ(h.inventory->lastWeaponCarriedOnHandsName, "Pistol");

    // Saving over mono's file keeps its other records, and mono still reads the result.
    h.inventory->inventoryList = {item("Rope", 1)};
    // Writes the section directly, without the hub, so slot 4 may lie past the three menu entries.
    h.section->saveGameContent(4, 0, inventoryFile(), false, false);
    const std::string dump = runPeer("inventory '" + inventoryFile() + "'");
    EXPECT_NE(dump.find("slot 1 home False\n player 0 slots 8"), std::string::npos) << dump;
    EXPECT_NE(dump.find("slot 4 home False"), std::string::npos) << dump;
}

}  // namespace
