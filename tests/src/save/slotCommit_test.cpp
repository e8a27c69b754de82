// A slot's files change together: a kill or a full disk at any file step of a save leaves the
// slot loading exactly the old save or exactly the new one; the master list stays one record a
// slot; no file is written that its reader would refuse; start-up removes what interrupted
// saves left.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/io/nrbf/nrbf.h"
#include "tests/src/save/saveScene.h"

namespace {

using station = saveGameSystem::saveStationInfo;

class SlotCommit : public SaveScene {
  protected:
    hero h;
    void SetUp() override {
        SaveScene::SetUp();
        h = build(3);
    }
    void TearDown() override {
        engine::Files::setFaultHook({});
        SaveScene::TearDown();
    }
    // A save of slot 0 at x = `where` holding `amount` medkits: the record and the section
    // carry the same number, so a mixed slot shows.
    void save(int slot, int amount) {
        h.inventory->inventoryList = {item("Medkit", amount), item("Rope", amount)};
        h.object->transform().setPosition(Vector3(static_cast<float>(amount), 0, 0));
        h.saves->setSaveGameTransformInfo(&h.object->transform(), true);
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
    // What a restarted game loads from slot 0: "record x / items a,b", read as start-up reads.
    std::string loadSlotZero() {
        saveFileStore::recoverFolder(saveFolder());
        std::vector<station> list;
        saveFileStore::readList(masterList(), list);
        std::string out = "none";
        for (const station& s : list)
            if (s.saveNumber == 0) out = "record " + std::to_string(int(s.saveStationPositionX));
        h.section->loadGameContent(0, 0, inventoryFile(), false);
        out += " / items";
        for (const auto& e : h.section->persistanceInfoList) out += " " + std::to_string(e.amount);
        return out;
    }
    std::vector<std::string> saveFiles() { return engine::Files::list(saveFolder()); }
};

TEST_F(SlotCommit, AKillOrAFullDiskAtAnyStepLoadsTheOldOrTheNewSaveWhole) {
    save(0, 2);
    const std::string oldInventory = *engine::Files::readAll(inventoryFile());
    const std::string oldMaster = *engine::Files::readAll(masterList());
    // The file steps of one save, counted once.
    std::vector<std::string> steps;
    engine::Files::setFaultHook([&](std::string_view step, const std::string& path) {
        steps.push_back(std::string(step) + " " + path.substr(path.rfind('/') + 1));
        return engine::Files::Fault::none;
    });
    save(0, 7);
    engine::Files::setFaultHook({});
    ASSERT_EQ(loadSlotZero(), "record 7 / items 7 7");
    ASSERT_GE(steps.size(), 10u);
    // Once the journal is written whole, every file of the save is; a kill from there on loads
    // the new save. The game says it saved once the flush of them all is over: at the renames.
    const auto journalWritten =
        std::find(steps.begin(), steps.end(), "sync Save Commit.journal") - steps.begin();
    const auto firstRename =
        std::find_if(steps.begin() + journalWritten, steps.end(),
                     [](const std::string& s) { return s.starts_with("rename "); }) -
        steps.begin();
    ASSERT_LT(firstRename, static_cast<std::ptrdiff_t>(steps.size()));

    for (const auto fault : {engine::Files::Fault::stop, engine::Files::Fault::fail})
        for (std::size_t cut = 0; cut < steps.size(); ++cut) {
            SCOPED_TRACE((fault == engine::Files::Fault::stop ? "killed at " : "disk full at ") +
                         steps[cut]);
            // The old save, as the disk held it before this round.
            for (const std::string& name : saveFiles()) engine::Files::remove(saveFolder() + name);
            engine::Files::writeAtomic(inventoryFile(), oldInventory);
            engine::Files::writeAtomic(masterList(), oldMaster);
            h.manager->getCurrentSaveList().clear();

            std::size_t step = 0;
            engine::Files::setFaultHook([&](std::string_view, const std::string&) {
                return step++ == cut ? fault : engine::Files::Fault::none;
            });
            save(0, 7);
            engine::Files::setFaultHook({});
            const std::string loaded = loadSlotZero();
            const auto at = static_cast<std::ptrdiff_t>(cut);
            const bool fresh =
                at >= (fault == engine::Files::Fault::stop ? journalWritten : firstRename);
            EXPECT_EQ(loaded, fresh ? "record 7 / items 7 7" : "record 2 / items 2 2");
            // The game said the old save is kept whenever it is; a killed game says nothing.
            EXPECT_EQ(h.saves->lastSaveSucceeded(), at >= firstRename);
            if (fault == engine::Files::Fault::fail) {
                for (const std::string& name : saveFiles())
                    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
            }
            // No pending file outlives the restart (a killed write's torn temporary file is
            // the stale-file sweep's, once its writer is gone).
            for (const std::string& name : saveFiles()) {
                if (name.find(".tmp-") == std::string::npos) {
                    EXPECT_EQ(name.find(".pending"), std::string::npos) << name;
                }
            }
        }
}

TEST_F(SlotCommit, AFullDiskAtEachSectionKeepsThePreviousSaveAndSaysSo) {
    save(0, 2);
    for (const std::string file : {"Player Inventory 3-01.txt", "Save State 3-01.txt"}) {
        SCOPED_TRACE(file);
        engine::Files::setFaultHook([&](std::string_view step, const std::string& path) {
            return step == "write" && path == saveFolder() + file + ".pending"
                       ? engine::Files::Fault::fail
                       : engine::Files::Fault::none;
        });
        log.clear();
        save(0, 7);
        engine::Files::setFaultHook({});
        EXPECT_FALSE(h.saves->lastSaveSucceeded());
        EXPECT_TRUE(log.contains("WARNING: the game could not be saved: Could not write " +
                                 saveFolder() + file + ".pending: No space left on device"));
        EXPECT_TRUE(log.contains(
            "WARNING: the game could not be saved to slot 1; the previous save is kept"));
        h.manager->getCurrentSaveList().clear();
        EXPECT_EQ(loadSlotZero(), "record 2 / items 2 2");
        EXPECT_EQ(saveFiles(),
                  (std::vector<std::string>{"Player Inventory 3-01.txt", "Save State 3-01.txt"}));
    }
}

TEST_F(SlotCommit, StartUpFinishesAnInterruptedSaveAndRemovesWhatKilledSavesLeft) {
    save(0, 2);
    // A save killed after its journal: the new files wait beside the old ones.
    engine::Files::setFaultHook([](std::string_view step, const std::string& path) {
        return step == "rename" && path.ends_with("Player Inventory 3-01.txt")
                   ? engine::Files::Fault::stop
                   : engine::Files::Fault::none;
    });
    save(0, 7);
    engine::Files::setFaultHook({});
    // Temporary files of a writer that is gone, and one of a writer still running.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string stale =
        saveFolder() + "Save State 3-01.txt.tmp-" + std::to_string(gone) + "-3";
    const std::string live =
        saveFolder() + "Save State 3-01.txt.tmp-" + std::to_string(getpid()) + "-99";
    engine::Files::writeAtomic(stale, "torn");
    engine::Files::writeAtomic(live, "being written");

    // The next start of the game.
    h.manager->getCurrentSaveList().clear();
    h.saves->initialized = false;
    h.saves->startGameSystem();
    EXPECT_FALSE(engine::Files::exists(stale));
    EXPECT_TRUE(engine::Files::exists(live));
    engine::Files::remove(live);
    EXPECT_EQ(saveFiles(),
              (std::vector<std::string>{"Player Inventory 3-01.txt", "Save State 3-01.txt"}));
    EXPECT_EQ(loadSlotZero(), "record 7 / items 7 7");
}

TEST_F(SlotCommit, ASaveReplacesItsSlotsRecordsSoTheListStaysBounded) {
    // A list that older builds grew: every save appended, slots 0..2 saved many times over.
    std::vector<station> grown;
    for (int i = 0; i < 3000; ++i) {
        station s;
        s.saveNumber = i % 3;
        s.saveStationPositionX = static_cast<float>(i);
        s.showSaveSlot = true;
        grown.push_back(s);
    }
    ASSERT_TRUE(saveFileStore::writeList(masterList(), grown));
    h.manager->getCurrentSaveList().clear();
    save(1, 5);
    const std::vector<station> list = readMaster();
    // One record a slot: the ones that counted before, and the new save of slot 1 last.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].saveNumber, 0);
    EXPECT_FLOAT_EQ(list[0].saveStationPositionX, 2997);
    EXPECT_EQ(list[1].saveNumber, 2);
    EXPECT_FLOAT_EQ(list[1].saveStationPositionX, 2999);
    EXPECT_EQ(list[2].saveNumber, 1);
    EXPECT_FLOAT_EQ(list[2].saveStationPositionX, 5);
    for (int round = 0; round < 50; ++round) save(round % 3, round);
    EXPECT_EQ(readMaster().size(), 3u);
}

TEST_F(SlotCommit, NoWriterReplacesAFileWithOneItsReaderWouldRefuse) {
    save(0, 2);
    const std::string oldMaster = *engine::Files::readAll(masterList());

    // 40,000 slots of records: more members than a save file may hold.
    std::vector<station> huge(40000);
    log.clear();
    EXPECT_FALSE(saveFileStore::writeList(masterList(), huge));
    EXPECT_TRUE(log.contains(
        "WARNING: the save file " + masterList() +
        " could not be written: the values hold 1160003 members and entries, more than the "
        "limit of 1048576; the previous file is kept"));
    EXPECT_EQ(*engine::Files::readAll(masterList()), oldMaster);

    // The same list as a small file whose slots all refer to one record: refused on reading
    // as well, since it expands past the same bound.
    engine::nrbf::Graph graph = engine::nrbf::toGraph(std::vector<station>(1));
    engine::nrbf::Object& items = *graph.find(2);
    const engine::nrbf::Value shared = items.values[0];
    items.values.assign(40000, shared);
    items.array->lengths = {40000};
    graph.find(1)->values[1] = engine::nrbf::Value::ofInt32(40000);
    const auto bytes = engine::nrbf::Writer::write(graph);
    ASSERT_TRUE(bytes.ok());
    ASSERT_LT(bytes.value().size(), 300000u);
    std::vector<station> read;
    std::string reason;
    EXPECT_EQ(saveFileStore::parse(
                  {reinterpret_cast<const char*>(bytes.value().data()), bytes.value().size()}, read,
                  &reason),
              saveFileStore::readState::damaged);
    EXPECT_NE(reason.find("once shared entries are expanded"), std::string::npos) << reason;
}

}  // namespace

TEST_F(SlotCommit, ResavingOneSlotOfManyWritesTheBytesOfAFreshWrite) {
    // A save encodes only the slot it changes into the stream kept from the file's last write;
    // the files must hold exactly what writing their lists afresh gives, whatever came before.
    using slotRecord = persistanceInventoryListBySaveSlotInfo;
    const auto onDisk = [this] {
        std::vector<slotRecord> slots;
        const auto bytes = engine::Files::readAll(inventoryFile());
        EXPECT_TRUE(bytes && saveFileStore::parse(*bytes, slots, nullptr) ==
                                 saveFileStore::readState::loaded);
        return slots;
    };
    // The file holds what writing afresh the list the game now reads gives.
    const auto expectFreshBytes = [this](const std::string& what) {
        std::vector<slotRecord> slots;
        ASSERT_EQ(saveFileStore::readList(inventoryFile(), slots),
                  saveFileStore::readState::loaded);
        const auto fresh = engine::nrbf::write(slots);
        ASSERT_TRUE(fresh.ok()) << what;
        EXPECT_TRUE(*engine::Files::readAll(inventoryFile()) ==
                    std::string(fresh.value().begin(), fresh.value().end()))
            << what;
    };
    // The amount of the first object of each slot, in file order, decoded from the disk.
    const auto firstAmounts = [&onDisk] {
        std::string out;
        for (const slotRecord& slot : onDisk())
            out += std::to_string(slot.saveNumber) + ":" +
                   std::to_string(slot.playerInventoryList.at(0).inventoryObjectList.at(0).amount) +
                   " ";
        return out;
    };
    for (int slot = 0; slot < 3; ++slot) save(slot, slot + 1);
    expectFreshBytes("three slots");
    save(1, 5);
    expectFreshBytes("one slot saved again");
    EXPECT_EQ(firstAmounts(), "0:1 1:5 2:3 ");
    save(2, 6);
    expectFreshBytes("another slot saved again");
    h.inventory->inventoryList = {item("Medkit", 4), item("Rope", 4), item("Lamp", 1)};
    h.saves->selectSaveSlot(0);
    h.saves->saveGame();
    expectFreshBytes("a slot with an object more");
    save(0, 8);
    expectFreshBytes("that slot back to two objects");
    EXPECT_EQ(firstAmounts(), "0:8 1:5 2:6 ");

    // A save the disk refuses leaves the old file; the next saves still write fresh bytes.
    engine::Files::setFaultHook([](std::string_view step, const std::string& path) {
        return step == "sync" && path.find("Player Inventory") != std::string::npos
                   ? engine::Files::Fault::fail
                   : engine::Files::Fault::none;
    });
    save(1, 9);
    engine::Files::setFaultHook({});
    EXPECT_FALSE(h.saves->lastSaveSucceeded());
    expectFreshBytes("after a refused save");
    save(2, 3);
    expectFreshBytes("another slot after a refused save");
    save(1, 7);
    expectFreshBytes("the refused slot saved again");
    EXPECT_EQ(firstAmounts(), "0:8 1:7 2:3 ");
}
