// Sections that write back only the slot a save changed: whatever saves came before (other
// slots, a longer or shorter list, a save the disk refused), the file decodes to the saved
// values and holds exactly the bytes of writing that list afresh.
#include <functional>

#include "engine/io/nrbf/nrbf.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/progression/travel/travelStationUISystem.h"
#include "src/save/records/persistancePlayerMissionsListBySaveSlotInfo.h"
#include "src/save/sections/saveInventoryBankInfo.h"
#include "src/save/sections/saveMissionsInfo.h"
#include "src/save/sections/saveStatsInfo.h"
#include "src/save/sections/saveTravelStationInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// The slots of the file at `path` as decoded from the disk; the file must also hold the bytes of
// a fresh write of them.
template <class Slot>
std::vector<Slot> onDiskWrittenAfresh(const std::string& path, const std::string& what) {
    std::vector<Slot> slots;
    const auto bytes = engine::Files::readAll(path);
    EXPECT_TRUE(bytes) << what;
    // An unreadable file has already failed the expectation above; returning the empty list here
    // avoids dereferencing missing bytes.
    if (!bytes) return slots;
    EXPECT_EQ(saveFileStore::parse(*bytes, slots, nullptr), saveFileStore::readState::loaded)
        << what;
    // The fresh write starts from the decoded slots, not from what the test saved. It therefore
    // proves only that the layout is the same; the saved values are checked through the text that
    // contentsOf builds.
    const auto fresh = engine::nrbf::write(slots);
    EXPECT_TRUE(fresh.ok()) << what;
    if (fresh.ok()) {
        EXPECT_TRUE(*bytes == std::string(fresh.value().begin(), fresh.value().end())) << what;
    }
    return slots;
}

// "slot:player=first value,count " for each player record of each slot, in file order.
template <class Slot, class Player, class Content>
std::function<std::string(const std::string&)> contentsOf(
    std::string path, std::vector<Player> Slot::*players, std::vector<Content> Player::*list,
    std::function<int(const Content&)> value) {
    // Everything is captured by value, since the returned function is called after contentsOf has
    // ended. A slot 1 whose player 0 holds two entries of value 5 gives "1:0=5,2 ". Only the first
    // entry's value is shown, and at(0) throws on an empty list, so each save must hold at least
    // one entry.
    return [=](const std::string& what) {
        std::string out;
        for (const Slot& slot : onDiskWrittenAfresh<Slot>(path, what))
            for (const Player& player : slot.*players)
                out += std::to_string(slot.saveNumber) + ":" + std::to_string(player.playerID) +
                       "=" + std::to_string(value((player.*list).at(0))) + "," +
                       std::to_string((player.*list).size()) + " ";
        return out;
    };
}

using saveFn = std::function<void(int slot, int value, int player, std::size_t count)>;

// The same saves for every section: slots added, one saved again longer and shorter, a second
// player, a save the disk refuses, and saves after it.
void resaveSlots(const saveFn& save, const std::function<std::string(const std::string&)>& contents,
                 const std::string& fileName) {
    // Slot n is given the value n + 1, so a record that ends up in the wrong slot shows in the
    // text.
    for (int slot = 0; slot < 3; ++slot) save(slot, slot + 1, 0, 1);
    EXPECT_EQ(contents("three slots"), "0:0=1,1 1:0=2,1 2:0=3,1 ");
    // The list of the middle slot grows from one entry to two, then shrinks again below. Slots 0
    // and 2 must come through both changes with their own values.
    save(1, 5, 0, 2);
    EXPECT_EQ(contents("a slot saved again, longer"), "0:0=1,1 1:0=5,2 2:0=3,1 ");
    save(1, 6, 0, 1);
    EXPECT_EQ(contents("that slot shorter again"), "0:0=1,1 1:0=6,1 2:0=3,1 ");
    save(0, 7, 1, 1);
    // This state is read from the file instead of being spelled out, because sections differ here:
    // player 1 may stand beside player 0 in slot 0 or, as in the bank, take that place.
    const std::string secondPlayer = contents("a second player");
    // The hook fails the sync step of any path that contains the name, so a file written under a
    // longer name built from it is caught too. Other steps and other files go through.
    engine::Files::setFaultHook([fileName](std::string_view step, const std::string& path) {
        return step == "sync" && path.find(fileName) != std::string::npos
                   ? engine::Files::Fault::fail
                   : engine::Files::Fault::none;
    });
    // The value 9 must never reach the file. The hook is cleared straight afterwards so that the
    // later saves can succeed.
    save(2, 9, 0, 1);
    engine::Files::setFaultHook({});
    EXPECT_EQ(contents("a refused save"), secondPlayer);
    // Slot 2 is saved again right after its refused save, so bytes left over from the value 9
    // would show up here. Slot 7 is new and leaves a gap after 2.
    save(2, 4, 0, 1);
    save(7, 2, 0, 1);
    save(1, 8, 0, 1);
    const std::string after = contents("saves after the refused one");
    // Only the end of the text is compared, since the part for slot 0 depends on how the section
    // treats a second player. The order shows that slots 1 and 2 keep their places when saved
    // again and that slot 7 is added at the end.
    EXPECT_NE(after.find("1:0=8,1 2:0=4,1 7:0=2,1 "), std::string::npos) << after;
}

class SectionRewrite : public SaveScene {
  protected:
    void SetUp() override {
        SaveScene::SetUp();
        // The tests hand each section a full path in this folder, so the folder is made before the
        // first save.
        std::filesystem::create_directories(saveFolder());
    }
};

TEST_F(SectionRewrite, StatsSlotsSavedAgainDecodeAndEncodeAsAFreshWrite) {
    const std::string path = saveFolder() + "Player Stats 3-01.txt";
    SceneObject& hero = object("Hero");
    auto& stats = hero.addComponent<playerStatsSystem>();
    stats.saveCurrentPlayerStatsToSaveFile = true;
    auto& section = hero.addComponent<saveStatsInfo>();
    // The last argument has to be part of the file name in `path`. If it did not match, the fault
    // hook would never fire, the save of 9 would succeed and the refused-save check would fail.
    resaveSlots(
        [&](int slot, int value, int player, std::size_t count) {
            // The whole list is replaced on each save, so a shorter save carries no entries over
            // from a longer one.
            stats.statInfoList.assign(count, {});
            for (auto& s : stats.statInfoList) s.currentValue = static_cast<float>(value);
            section.saveGameContent(slot, player, path, false);
        },
        contentsOf(path, &persistancePlayerStatsListBySaveSlotInfo::playerStatsList,
                   &persistancePlayerStatInfo::statsList,
                   std::function<int(const persistanceStatInfo&)>([](const persistanceStatInfo& s) {
                       // The lambda is wrapped in std::function explicitly because contentsOf
                       // deduces its Content type from that parameter, which a bare lambda would
                       // not match. The cast loses nothing, as the saved values are small whole
                       // numbers.
                       return static_cast<int>(s.currentValue);
                   })),
        "Player Stats");
}

TEST_F(SectionRewrite, MissionSlotsSavedAgainDecodeAndEncodeAsAFreshWrite) {
    const std::string path = saveFolder() + "Player Missions 3-01.txt";
    SceneObject& hero = object("Hero");
    auto& log = hero.addComponent<objectiveLogSystem>();
    log.saveCurrentPlayerMissionsToSaveFile = true;
    auto& section = hero.addComponent<saveMissionsInfo>();
    section.mainObjectiveLogSystem = &log;
    resaveSlots(
        [&](int slot, int value, int player, std::size_t count) {
            log.objectiveSlotInfoList.assign(count, {});
            // Every mission gets the same id, which serves as the saved value that is read back
            // below.
            for (auto& m : log.objectiveSlotInfoList) m.missionID = value;
            section.saveGameContent(slot, player, path, false);
        },
        contentsOf(path, &persistancePlayerMissionsListBySaveSlotInfo::playerMissionsList,
                   &persistancePlayerMissionInfo::missionsList,
                   std::function<int(const persistanceMissionInfo&)>(
                       [](const persistanceMissionInfo& m) { return m.missionID; })),
        "Player Missions");
}

TEST_F(SectionRewrite, TravelStationSlotsSavedAgainDecodeAndEncodeAsAFreshWrite) {
    const std::string path = saveFolder() + "Travel Stations 3-01.txt";
    SceneObject& hero = object("Hero");
    auto& menu = hero.addComponent<travelStationUISystem>();
    auto& section = hero.addComponent<saveTravelStationInfo>();
    section.mainTravelStationUISystem = &menu;
    resaveSlots(
        [&](int slot, int value, int player, std::size_t count) {
            // The first number of each station carries the value and is read back as
            // sceneNumberToLoad; the second stays 0 throughout.
            menu.foundTravelStationInfoList.assign(count, {value, 0});
            section.saveGame(slot, player, path, false, false);
        },
        contentsOf(path, &persistanceTravelStationListBySaveSlotInfo::playerTravelStationList,
                   &persistancePlayerTravelStationInfo::travelStationList,
                   std::function<int(const persistanceTravelStationInfo&)>(
                       [](const persistanceTravelStationInfo& t) { return t.sceneNumberToLoad; })),
        "Travel Stations");
}

TEST_F(SectionRewrite, BankSlotsSavedAgainDecodeAndEncodeAsAFreshWrite) {
    const std::string path = saveFolder() + "Bank 3-01.txt";
    auto& bank = objectWith<inventoryBankManager>("Bank");
    auto& section = objectWith<saveInventoryBankInfo>("Bank Save");
    // The bank and its section sit on separate scene objects here, so the section is pointed at
    // the bank by hand.
    section.mainInventoryBankManager = &bank;
    // The bank keeps one stock per slot, whatever the player: a second player's save replaces it.
    resaveSlots(
        [&](int slot, int value, int player, std::size_t count) {
            // The bank is emptied before each save and refilled with `count` stacks of `value`
            // gold. Saving slot 1 with value 5 and count 2 therefore reads back as "1:0=5,2 ".
            bank.bankInventoryList.clear();
            for (std::size_t i = 0; i < count; ++i)
                bank.bankInventoryList.push_back(item("Gold", value));
            section.saveGameContent(slot, player, path, false, false);
        },
        contentsOf(path, &persistanceInventoryListBySaveSlotInfo::playerInventoryList,
                   &persistanceInventoryListByPlayerInfo::inventoryObjectList,
                   std::function<int(const persistanceInventoryObjectInfo&)>(
                       [](const persistanceInventoryObjectInfo& o) { return o.amount; })),
        "Bank");
}

}  // namespace
