// Saves never corrupt: a write stopped at any byte, a killed writer, a full disk or a folder
// that cannot be written leave the old slot whole, and a damaged or foreign file is reported,
// skipped and kept aside, never loaded half.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fstream>

#include "tests/src/save/saveScene.h"

namespace {

class SaveFaults : public SaveScene {
  protected:
    hero h;
    void SetUp() override {
        SaveScene::SetUp();
        h = build(3);
    }
    void menuSave(int slot, std::vector<inventoryInfo> items) {
        h.inventory->inventoryList = std::move(items);
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
    // What loading slot 0 brings back, as "name xN" lines.
    std::vector<std::string> slotZero() {
        h.section->loadGameContent(0, 0, inventoryFile(), false);
        std::vector<std::string> out;
        for (const auto& e : h.section->persistanceInfoList)
            out.push_back(e.Name + " x" + std::to_string(e.amount));
        return out;
    }
    bool warned(const std::string& part) {
        for (const std::string& line : log.messages())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(SaveFaults, AStreamCutAtAnyByteIsRejectedWholeAndKeptAside) {
    menuSave(0, {item("Medkit", 2), item("Rope", 1)});
    const std::string whole = *engine::Files::readAll(inventoryFile());
    const std::string master = *engine::Files::readAll(masterList());
    for (const std::string* file : {&whole, &master})
        for (size_t cut = 0; cut < file->size(); ++cut) {
            std::vector<persistanceInventoryListBySaveSlotInfo> slots;
            std::vector<saveGameSystem::saveStationInfo> records;
            const std::string_view bytes(file->data(), cut);
            const auto state = file == &whole ? saveFileStore::parse(bytes, slots, nullptr)
                                              : saveFileStore::parse(bytes, records, nullptr);
            ASSERT_EQ(state, saveFileStore::readState::damaged) << cut;
            ASSERT_TRUE(slots.empty() && records.empty()) << cut;
        }

    // A torn file in place of the section: reported, skipped, and its bytes kept.
    engine::Files::writeAtomic(inventoryFile(), whole.substr(0, whole.size() / 2));
    log.clear();
    EXPECT_TRUE(slotZero().empty());
    EXPECT_TRUE(warned("WARNING: the save file " + inventoryFile() + " is damaged"));
    EXPECT_EQ(*engine::Files::readAll(inventoryFile() + ".corrupt"),
              whole.substr(0, whole.size() / 2));
}

// Loading a slot whose section file is damaged is refused before the hand-off: no scene change
// is asked for, no section is read, and the file keeps its bytes for the other slots in it.
TEST_F(SaveFaults, ASlotWithADamagedFileIsRefusedAndTheFileKept) {
    menuSave(0, {item("Medkit", 1)});
    menuSave(1, {item("Rope", 2)});
    auto bytes = engine::Files::readAll(inventoryFile());
    ASSERT_TRUE(bytes.has_value());
    const std::string cut = bytes->substr(0, bytes->size() / 2);
    engine::Files::writeAtomic(inventoryFile(), cut);
    engine::Preferences::deleteAll();
    h.inventory->inventoryList = {item("Kept", 1)};
    h.section->persistanceInfoList.clear();
    h.saves->loadStates();
    h.saves->selectSaveSlot(1);
    h.saves->loadGame();
    EXPECT_TRUE(warned("WARNING: slot 2 cannot be loaded: its save file " + inventoryFile() +
                       " is damaged ("));
    EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));
    EXPECT_TRUE(h.section->persistanceInfoList.empty());
    EXPECT_EQ(engine::Files::readAll(inventoryFile()).value_or(""), cut);
    EXPECT_EQ(readMaster().size(), 2u);
}

TEST_F(SaveFaults, AForeignFileIsNotReadAsASave) {
    menuSave(0, {item("Medkit", 2)});
    // The master list is a valid stream of another record class.
    const std::string foreign = *engine::Files::readAll(masterList());
    engine::Files::writeAtomic(inventoryFile(), foreign);
    EXPECT_TRUE(slotZero().empty());
    EXPECT_TRUE(warned("is damaged or not a save of this kind"));
    // A later save starts a fresh file; the foreign bytes stay in the kept copy.
    menuSave(0, {item("Rope", 1)});
    EXPECT_EQ(slotZero(), (std::vector<std::string>{"Rope x1"}));
    EXPECT_EQ(*engine::Files::readAll(inventoryFile() + ".corrupt"), foreign);
}

TEST_F(SaveFaults, AWriterKilledAtAnyByteLeavesTheOldSlot) {
    menuSave(0, {item("Medkit", 2)});
    const std::string oldFile = *engine::Files::readAll(inventoryFile());
    h.inventory->inventoryList = {item("Medkit", 9), item("Rope", 3)};
    h.section->saveGameContent(0, 0, folder + "/next.txt", false, false);
    const std::string newFile = *engine::Files::readAll(folder + "/next.txt");
    // What a writer killed after `cut` bytes leaves: the old file and a torn temporary one.
    for (size_t cut = 0; cut < newFile.size(); ++cut) {
        std::ofstream(inventoryFile() + ".tmp", std::ios::binary | std::ios::trunc)
            .write(newFile.data(), static_cast<std::streamsize>(cut));
        ASSERT_EQ(slotZero(), (std::vector<std::string>{"Medkit x2"})) << cut;
        ASSERT_EQ(*engine::Files::readAll(inventoryFile()), oldFile);
    }
}

TEST_F(SaveFaults, AKilledWriterProcessLeavesEitherTheOldOrTheNewSlot) {
    menuSave(0, {item("Medkit", 1)});
    for (int round = 0; round < 12; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves slot 0 over and over with growing amounts until killed.
            for (int n = 2;; ++n) {
                h.inventory->inventoryList = {item("Medkit", n), item("Rope", n)};
                h.section->saveGameContent(0, 0, inventoryFile(), false, false);
            }
        }
        usleep(2000 + 1500 * round);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::vector<persistanceInventoryListBySaveSlotInfo> slots;
        ASSERT_EQ(saveFileStore::readList(inventoryFile(), slots), saveFileStore::readState::loaded)
            << round;
        ASSERT_EQ(slots.size(), 1u);
        const auto& items = slots[0].playerInventoryList[0].inventoryObjectList;
        ASSERT_FALSE(items.empty());
        // One save's content, never a mix of two.
        if (items.size() == 2) {
            EXPECT_EQ(items[0].amount, items[1].amount);
        }
    }
}

TEST_F(SaveFaults, AFullDiskIsReportedAndTheOldSlotKept) {
    menuSave(0, {item("Medkit", 2)});
    const std::string oldInventory = *engine::Files::readAll(inventoryFile());
    const std::string oldMaster = *engine::Files::readAll(masterList());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk takes no more than 64 bytes per file from here on.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::LogCapture childLog;
        std::vector<inventoryInfo> many;
        for (int i = 0; i < 50; ++i) many.push_back(item("Item " + std::to_string(i), i + 1));
        h.inventory->inventoryList = many;
        h.saves->selectSaveSlot(0);
        h.saves->saveGame();
        bool reported = false;
        for (const std::string& line : childLog.messages())
            reported =
                reported ||
                line == "WARNING: the game could not be saved to slot 1; the previous save is kept";
        _exit(!h.saves->lastSaveSucceeded() && reported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(*engine::Files::readAll(inventoryFile()), oldInventory);
    EXPECT_EQ(*engine::Files::readAll(masterList()), oldMaster);
    EXPECT_EQ(slotZero(), (std::vector<std::string>{"Medkit x2"}));
}

TEST_F(SaveFaults, AFolderThatCannotBeWrittenIsReported) {
    menuSave(0, {item("Medkit", 2)});
    // The save folder's place is taken by a file: nothing can be written under it.
    h.saves->currentSaveDataPath = folder + "/blocked/";
    engine::Files::writeAtomic(folder + "/blocked", "not a folder");
    menuSave(1, {item("Rope", 1)});
    EXPECT_FALSE(h.saves->lastSaveSucceeded());
    EXPECT_TRUE(
        log.contains("WARNING: the game could not be saved to slot 2; the previous save is kept"));
    EXPECT_FALSE(h.saves->saveGameListElements[1].infoAdded);
    EXPECT_EQ(h.manager->getCurrentSaveList().size(), 1u);  // the refused record is not listed
}

}  // namespace
