// The master slot list: one record a slot, a save replacing its slot's record, checkpoint
// slots, hidden saves, deleting, continuing and a new game, and the slot menu's texts.
#include "tests/src/save/saveScene.h"

namespace {

using station = saveGameSystem::saveStationInfo;

// Works on a hero built with three slots, 0 to 2, and checks the master list on disk as well as
// the menu's state.
class SaveSlots : public SaveScene {
  protected:
    hero h;
    void SetUp() override {
        SaveScene::SetUp();
        h = build(3);
    }
    // The position is handed over before the save, as the record takes its station position from
    // it. The slot is selected anew each time because saveGame works on the current selection.
    void menuSave(int slot, Vector3 where) {
        h.object->transform().setPosition(where);
        h.saves->setSaveGameTransformInfo(&h.object->transform(), true);
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
    // Keeps the order of the records in the file, so a comparison also shows where a save was
    // placed.
    std::vector<int> slotNumbers() {
        std::vector<int> out;
        for (const station& s : readMaster()) out.push_back(s.saveNumber);
        return out;
    }
};

TEST_F(SaveSlots, ASaveReplacesItsSlotsRecordAndThatRecordIsLoaded) {
    EXPECT_FALSE(engine::Files::exists(masterList()));
    // Amounts 2 and 5 and two positions tell the saves apart, so the checks after the load show
    // which one was read.
    h.inventory->inventoryList = {item("Medkit", 2)};
    menuSave(2, Vector3(1, 0, 2));
    ASSERT_TRUE(engine::Files::exists(masterList()));
    EXPECT_EQ(slotNumbers(), (std::vector<int>{2}));
    h.inventory->inventoryList = {item("Medkit", 5)};
    menuSave(2, Vector3(30, 0, -2));
    EXPECT_EQ(slotNumbers(), (std::vector<int>{2}));
    const station last = readMaster().back();
    EXPECT_FLOAT_EQ(last.saveStationPositionX, 30);
    EXPECT_EQ(last.saveDate.kind(), 2);
    EXPECT_TRUE(last.showSaveSlot);
    EXPECT_TRUE(h.saves->saveGameListElements[2].infoAdded);

    // The load hands the later record over and has every section read slot 2.
    h.manager->getCurrentSaveList().clear();  // a fresh scene reads the file
    h.saves->selectSaveSlot(2);
    h.saves->loadGame();
    // The fallback of -1 is no slot number, so a key that was never written cannot pass for a
    // stored one.
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 2);
    EXPECT_EQ(engine::Preferences::getInt("loadingGame", -1), 1);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("saveStationPositionX"), 30);
    ASSERT_EQ(h.section->persistanceInfoList.size(), 1u);
    EXPECT_EQ(h.section->persistanceInfoList[0].amount, 5);
}

TEST_F(SaveSlots, MenuActionsFollowTheSelectedEntry) {
    h.saves->selectSaveSlot(1);  // empty: save only
    EXPECT_TRUE(h.saves->canSave);
    EXPECT_FALSE(h.saves->canLoad);
    EXPECT_FALSE(h.saves->canDelete);
    h.saves->loadGame();  // refused: nothing handed over
    EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));
    h.saves->saveGame();
    // Selected again because the action flags are checked as a selection sets them, now that the
    // slot holds a save.
    h.saves->selectSaveSlot(1);
    EXPECT_TRUE(h.saves->canLoad && h.saves->canDelete);
    // Beyond the three entries: the index falls back to -1 and every action is refused, instead of
    // the last selection staying in force.
    h.saves->selectSaveSlot(7);  // no such entry
    EXPECT_EQ(h.saves->currentButtonIndex, -1);
    EXPECT_FALSE(h.saves->canSave || h.saves->canLoad || h.saves->canDelete);
}

TEST_F(SaveSlots, CheckpointsTakeTheFirstFreeSlotAndGrowTheMenu) {
    // Fills slots 0 and 1, so the first checkpoint takes slot 2. The second finds no free slot,
    // takes number 3, and the menu grows from three entries to four.
    menuSave(0, Vector3::zero());
    menuSave(1, Vector3::zero());
    h.saves->saveGameCheckpoint(nullptr, 4, 0, false, false, true);
    EXPECT_EQ(slotNumbers(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(readMaster().back().isCheckpointSave);
    EXPECT_EQ(readMaster().back().checkpointID, 4);
    h.saves->saveGameCheckpoint(nullptr, 5, 0, false, false, true);
    EXPECT_EQ(slotNumbers(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(h.saves->saveGameListElements.size(), 4u);
}

TEST_F(SaveSlots, DeletingRemovesEveryRecordAndTheScreenshotOfTheSlotOnly) {
    menuSave(2, Vector3::zero());
    menuSave(1, Vector3::zero());
    menuSave(2, Vector3::zero());
    // The file name ends in the slot number. The content is no real picture, as only the file's
    // presence is checked.
    engine::Files::writeAtomic(saveFolder() + "Save State 3-01_2.png", "png");
    engine::Files::writeAtomic(saveFolder() + "Save State 3-01_1.png", "png");
    // Deleting takes the slot out of the master list only; the inventory file must keep its bytes,
    // the deleted slot's included.
    const auto sectionBefore = engine::Files::readAll(inventoryFile());
    h.saves->selectSaveSlot(2);
    h.saves->deleteGame();
    EXPECT_EQ(slotNumbers(), (std::vector<int>{1}));
    EXPECT_FALSE(engine::Files::exists(saveFolder() + "Save State 3-01_2.png"));
    EXPECT_TRUE(engine::Files::exists(saveFolder() + "Save State 3-01_1.png"));
    EXPECT_EQ(engine::Files::readAll(inventoryFile()), sectionBefore);
    EXPECT_FALSE(h.saves->saveGameListElements[2].infoAdded);
}

TEST_F(SaveSlots, ContinuePicksTheNewestShownSaveAndHiddenSavesStillLoad) {
    menuSave(1, Vector3(1, 0, 0));
    menuSave(2, Vector3(2, 0, 0));
    // Written last and so the newest record, but hidden: continuing has to pass over it and take
    // slot 2, the later of the two shown saves.
    h.saves->saveGameOnHiddenSlotIndex(0);
    EXPECT_EQ(h.saves->getCurrentActiveSaveSlot(), 2);
    h.saves->continueGame();
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 2);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("saveStationPositionX"), 2);
    EXPECT_FALSE(readMaster().back().showSaveSlot);
}

TEST_F(SaveSlots, ContinueWithoutAShownSaveIsNoGameToContinue) {
    const std::string warning =
        "WARNING: the game hasn't been saved previously, so there is no game to continue yet";
    h.saves->continueGame();
    EXPECT_TRUE(log.contains(warning));
    // Without this, the first warning would satisfy the second check as well.
    log.clear();
    h.saves->saveGameOnHiddenSlotIndex(1);
    h.saves->continueGame();
    EXPECT_TRUE(log.contains(warning));
    EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));
}

TEST_F(SaveSlots, NewGameForgetsTheSlotOfTheLastGame) {
    // Leftovers of an earlier game. A new game removes both keys but stores loadingGame as 0, so
    // that key is present afterwards.
    engine::Preferences::setInt("saveNumber", 2);
    engine::Preferences::setInt("Delete Player Prefs Active", 1);
    h.saves->newGame();
    EXPECT_EQ(engine::Preferences::getInt("loadingGame", -1), 0);
    EXPECT_FALSE(engine::Preferences::hasKey("saveNumber"));
    EXPECT_FALSE(engine::Preferences::hasKey("Delete Player Prefs Active"));
}

TEST_F(SaveSlots, PlayTimeRunsBetweenSavesOfTheScene) {
    h.manager->setPlayTimeValue(600.25f);
    // The first save writes the 600.25 s and the count starts again from there. No frame runs
    // before the second save, so it records 0.
    menuSave(0, Vector3::zero());
    menuSave(1, Vector3::zero());
    EXPECT_FLOAT_EQ(readMaster()[0].playTime, 600.25f);
    EXPECT_FLOAT_EQ(readMaster()[1].playTime, 0);
}

TEST_F(SaveSlots, SlotTextsShowHoursMinutesSecondsAndTheLocalDate) {
    struct span {
        float seconds;
        const char* text;
    };
    // 3725.4 s is 3600 + 2 x 60 + 5.4, and the fraction is dropped. Hours run on past 24, so 90000
    // s gives 25. 59.9996 s must carry into the minutes, showing neither 59 nor 60 seconds.
    for (span s : {span{3725.4f, "01:02:05"}, span{90000, "25:00:00"}, span{0, "00:00:00"},
                   span{59.9996f, "00:01:00"}})
        EXPECT_EQ(saveGameSystem::convertSecondsIntoHours(s.seconds), s.text) << s.seconds;
    // 5 March 2026, 09:07 local.
    const auto date = engine::nrbf::DateTime::make(639082984200000000LL, 2);
    // Day first, then month, then the last two digits of the year; 5 March keeps its leading
    // zeros.
    EXPECT_EQ(saveGameSystem::formatSaveDate(date), "05/03/26");
    EXPECT_EQ(saveGameSystem::formatSaveHour(date), "09:07");
}

}  // namespace
