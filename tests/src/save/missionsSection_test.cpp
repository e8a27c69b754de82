// The missions section: a slot's mission log saved and loaded (a mission of this scene restores,
// resumes or completes itself; one of another scene comes back as a log entry), saving off, and
// the file read and written by mono.
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/save/records/persistancePlayerMissionsListBySaveSlotInfo.h"
#include "src/save/sections/saveMissionsInfo.h"
#include "tests/src/save/saveScene.h"

namespace {

// Drives the save section for missions through a full round trip on a small scene: a player with a
// mission log, a board and two missions. A test changes the missions, has the hub write the slot,
// then reads the file back through the section itself or as raw records. The log, the section and
// the mission pointers are shared by the helpers and are set up again for each test. To prove that
// a load restores something, the log is emptied and the missions are replaced between the save and
// the load; otherwise the old state would satisfy the checks.
class MissionsSection : public SaveScene {
  protected:
    hero h;
    objectiveLogSystem* log = nullptr;
    saveMissionsInfo* section = nullptr;
    objectiveEventSystem* scout = nullptr;
    objectiveEventSystem* hunt = nullptr;
    objectiveStationSystem* station = nullptr;

    void SetUp() override {
        SaveScene::SetUp();
        h = build();
        h.object->setTag("Player");
        auto& registry = h.object->addComponent<playerComponentsManager>();
        log = &h.object->addComponent<objectiveLogSystem>();
        log->saveCurrentPlayerMissionsToSaveFile = true;
        registry.mainObjectiveLogSystem = log;
        section = &h.object->addComponent<saveMissionsInfo>();
        // This entry is how the hub's save reaches the section; its "Player Missions" is also the
        // start of the file name that missionsFile() builds.
        h.saves->saveInfoList.push_back(
            {"Missions", true, true, "Player Missions", false, section});

        objectWith<objectiveManager>("Mission Manager");
        station = &objectWith<objectiveStationSystem>("Board");
        // Comes after the player and the board exist, because each mission is bound to h.object
        // and listed on the board.
        freshMissions();
        step();
    }

    // The board's two missions as a freshly loaded scene has them: not started.
    void freshMissions() {
        // Both pointers and the board's list move to the new pair here, so a reference taken from
        // scout or hunt earlier still means the old mission.
        scout = &mission(1, "Scout The Strip");
        hunt = &mission(2, "Clear The Range");
        station->objectiveInfoList = {{"Scout", scout}, {"Hunt", hunt}};
    }
    std::vector<bool> flags(const objectiveEventSystem& m) const {
        std::vector<bool> out;
        for (const auto& entry : m.objectiveInfoList) out.push_back(entry.subObjectiveComplete);
        return out;
    }
    // Goes straight to the section, not through the hub, and reads slot 1, so what a test wants
    // back must be saved under 1.
    void load() { section->loadGameContent(1, 0, missionsFile(), false); }

    objectiveEventSystem& mission(int id, const std::string& name) {
        auto& m = objectWith<objectiveEventSystem>(name);
        m.missionID = id;
        m.missionScene = 0;
        m.generalObjectiveName = name;
        // The list must have its two entries before they are named; addSubObjectiveComplete later
        // picks them by these names.
        m.objectiveInfoList.resize(2);
        m.objectiveInfoList[0].Name = "first";
        m.objectiveInfoList[1].Name = "second";
        m.setCurrentPlayer(h.object);
        return m;
    }

    std::string missionsFile() const { return saveFolder() + "Player Missions 3-01.txt"; }
    // An id counts only together with its scene. The pointer leads into the log's own list, so it
    // holds only until that list is cleared or grows; null when no entry matches.
    const objectiveLogSystem::objectiveSlotInfo* slotOf(int id, int scene) const {
        for (const auto& slot : log->objectiveSlotInfoList)
            if (slot.missionID == id && slot.missionScene == scene) return &slot;
        return nullptr;
    }
    // Saves slot 1 with the log as it is, then brings the log back to an empty start.
    void saveAndForget() {
        h.saves->saveCurrentGame(1, false, false, -1, -1, false, true, true);
        ASSERT_TRUE(h.saves->lastSaveSucceeded());
        // With the log empty, an entry found after a load can only have come from that load.
        log->objectiveSlotInfoList.clear();
    }
};

TEST_F(MissionsSection, ALoadedSlotBringsBackTheMissionLog) {
    // Scout runs with its first sub-objective done; the hunt is complete with its reward; a
    // mission of another scene lives in the log only.
    scout->startObjective();
    scout->addSubObjectiveComplete("first");
    hunt->startObjective();
    hunt->setObjectiveComplete();
    // No mission object stands behind this entry, so its id, scene and flags are filled in by hand
    // below.
    log->addObjective("Reach The Tower", "Climb it", "All the way", "North", "50 xp", nullptr,
                      true);
    auto& far = log->objectiveSlotInfoList.back();
    far.missionID = 9;
    far.missionScene = 4;
    far.missionAccepted = true;
    // Three flags, while the scene's own missions have two: the length has to come back from the
    // file as well.
    far.subObjectiveCompleteList = {true, false, true};
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 3u);
    ASSERT_TRUE(scout->isObjectiveInProcess());
    ASSERT_TRUE(hunt->isObjectiveComplete());

    saveAndForget();
    std::vector<persistancePlayerMissionsListBySaveSlotInfo> file;
    ASSERT_EQ(saveFileStore::readList(missionsFile(), file), saveFileStore::readState::loaded);
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].saveNumber, 1);
    ASSERT_EQ(file[0].playerMissionsList.size(), 1u);
    EXPECT_EQ(file[0].playerMissionsList[0].missionsList.size(), 3u);

    // The old scout is still running and the old hunt still complete; new ones start blank, so the
    // state checked below has to come from the file.
    freshMissions();
    load();

    // Still three: the resumed and completed missions take one log entry each, with no duplicates
    // beside the loaded ones.
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 3u);
    EXPECT_TRUE(scout->isObjectiveInProcess()) << "a running mission resumes";
    EXPECT_EQ(flags(*scout), (std::vector<bool>{true, false}));
    EXPECT_TRUE(hunt->isObjectiveComplete());
    EXPECT_FALSE(hunt->isObjectiveInProcess());
    const auto* tower = slotOf(9, 4);
    ASSERT_TRUE(tower) << "the other scene's mission is a log entry again";
    EXPECT_EQ(tower->objectiveName, "Reach The Tower");
    EXPECT_EQ(tower->objectiveFullDescription, "All the way");
    EXPECT_TRUE(tower->missionAccepted);
    EXPECT_FALSE(tower->missionComplete);
    EXPECT_EQ(tower->subObjectiveCompleteList, (std::vector<bool>{true, false, true}));
}

TEST_F(MissionsSection, SavingSwitchedOffWritesNothingAndLoadsNothing) {
    log->saveCurrentPlayerMissionsToSaveFile = false;
    scout->startObjective();
    // The save as a whole must still succeed with the missions switched off; only their file is
    // left out.
    saveAndForget();
    EXPECT_FALSE(engine::Files::exists(missionsFile()));
    freshMissions();
    load();
    EXPECT_TRUE(log->objectiveSlotInfoList.empty());
    EXPECT_FALSE(scout->isObjectiveInProcess());
}

TEST_F(MissionsSection, ASecondSaveReplacesOnlyThatSlotsMissions) {
    scout->startObjective();
    h.saves->saveCurrentGame(0, false, false, -1, -1, false, true, true);
    hunt->startObjective();
    h.saves->saveCurrentGame(1, false, false, -1, -1, false, true, true);
    // Slot 1 is saved twice with the same log. Appending would leave three records in the file;
    // replacing leaves two, slot 0 with one mission and slot 1 with two.
    h.saves->saveCurrentGame(1, false, false, -1, -1, false, true, true);
    std::vector<persistancePlayerMissionsListBySaveSlotInfo> file;
    ASSERT_EQ(saveFileStore::readList(missionsFile(), file), saveFileStore::readState::loaded);
    ASSERT_EQ(file.size(), 2u);
    // Slot 0 keeps the single mission it was saved with, although the log has held two since.
    EXPECT_EQ(file[0].playerMissionsList.at(0).missionsList.size(), 1u);
    ASSERT_EQ(file[1].playerMissionsList.size(), 1u);
    EXPECT_EQ(file[1].playerMissionsList[0].missionsList.size(), 2u);
}

TEST_F(MissionsSection, MonoReadsTheMissionsWeWriteAndWeReadWhatMonoWrites) {
    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    scout->startObjective();
    // Completing the second step and not the first makes the order of the flags visible: the peer
    // must print [False,True].
    scout->addSubObjectiveComplete("second");
    saveAndForget();
    // The row starts with scene 0 and mission id 1. The hunt was never started, so it has no row.
    EXPECT_EQ(runPeer("missions '" + missionsFile() + "'"),
              "slot 1\n player 0\n  0/1 Scout The Strip complete False running True reward False "
              "accepted True shown True hide False [False,True]  |  |  | \n");

    // The peer now writes its own missions to the same path, and the load below reads those: ids 9
    // and 10 of scene 4.
    ASSERT_EQ(runPeer("writemissions '" + missionsFile() + "'"), "");
    load();
    const auto* tower = slotOf(9, 4);
    ASSERT_TRUE(tower);
    EXPECT_EQ(tower->objectiveName, "Reach The Tower");
    EXPECT_EQ(tower->objectiveLocation, "North");
    EXPECT_EQ(tower->objectiveFullDescription, "");
    EXPECT_TRUE(tower->missionInProcess);
    EXPECT_EQ(tower->subObjectiveCompleteList, (std::vector<bool>{true, false}));
    const auto* errand = slotOf(10, 4);
    ASSERT_TRUE(errand);
    EXPECT_TRUE(errand->missionComplete);
    EXPECT_TRUE(errand->rewardObtained);
    EXPECT_TRUE(errand->subObjectiveCompleteList.empty());
}

// A mission's save points write a checkpoint save into the next free slot: one after a step
// done, one at the completion, whose missions record holds the mission complete.
TEST_F(MissionsSection, AMissionSavesAfterAStepAndAtItsCompletion) {
    // The mission was first given its player in mission(), before this link to the hub existed, so
    // the player is set again once it does.
    h.object->getComponent<playerComponentsManager>()->mainSaveGameSystem = h.saves;
    scout->setCurrentPlayer(h.object);
    scout->saveOnEachSubObjectiveComplete = true;
    scout->saveGameOnMissionComplete = true;
    scout->startObjective();
    // Reads the file anew at each call. The check is an EXPECT because an ASSERT cannot be used in
    // a function that returns a value.
    const auto saved = [&] {
        std::vector<persistancePlayerMissionsListBySaveSlotInfo> file;
        EXPECT_EQ(saveFileStore::readList(missionsFile(), file), saveFileStore::readState::loaded);
        return file;
    };
    scout->addSubObjectiveComplete("first");
    ASSERT_EQ(saved().size(), 1u);
    // This step is also the last one, so it completes the mission. With both save switches on, the
    // file still grows by one record, from one to two, not three.
    scout->addSubObjectiveComplete("second");
    const auto file = saved();
    ASSERT_EQ(file.size(), 2u);
    // Stays false unless slot 1, the second one filled after slot 0, holds mission 1 as complete;
    // a missing slot or record therefore fails the test too.
    bool complete = false;
    for (const auto& slot : file)
        if (slot.saveNumber == 1)
            for (const auto& player : slot.playerMissionsList)
                for (const auto& record : player.missionsList)
                    complete = complete || (record.missionID == 1 && record.missionComplete);
    EXPECT_TRUE(complete);
}

}  // namespace
