// Missions: sub-objectives in any order or in list order, counters, the time limit, the reward
// given once, loading, lookup by key through the manager, the remote setter and the station's
// state check; and the reward givers that killed characters and objects hand out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/character/playerComponentsManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Gives the tests a player with a component registry and an experience system, and builds missions
// whose listeners write to one shared list of strings. A test drives a mission through its public
// calls and then compares the list, so both the choice and the order of notifications are pinned.
// Missions made in the same test share that list, with nothing in a string to tell them apart.
class Missions : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    playerExperienceSystem* xp = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        player = &object("Player");
        player->setTag("Player");
        auto& registry = player->addComponent<playerComponentsManager>();
        xp = &player->addComponent<playerExperienceSystem>();
        registry.mainPlayerExperienceSystem = xp;
    }

    // Builds a mission with one entry per name, in list order, and hands it the player, so SetUp
    // must have run. It does not start the mission: a test can still change the settings before
    // startObjective.
    objectiveEventSystem& mission(const std::vector<std::string>& names, bool inOrder = false) {
        auto& m = objectWith<objectiveEventSystem>("Mission");
        for (const std::string& name : names) {
            objectiveEventSystem::objectiveInfo entry;
            entry.Name = name;
            entry.useEventOnSubObjectiveComplete = true;
            m.objectiveInfoList.push_back(entry);
            // name is copied into the listener because the vector these tests pass in is a
            // temporary, gone by the time the event fires.
            m.objectiveInfoList.back().eventOnSubObjectiveComplete.addListener(
                [this, name] { events.push_back(name); });
        }
        m.objectivesFollowsOrder = inOrder;
        m.setCurrentPlayer(player);
        m.useEventOnObjectiveStart = true;
        m.eventOnObjectiveStart.addListener([this] { events.push_back("start"); });
        m.eventWhenObjectiveComplete.addListener([this] { events.push_back("complete"); });
        m.callEventWhenObjectiveNotComplete = true;
        m.eventWhenObjectiveNotComplete.addListener([this] { events.push_back("not complete"); });
        return m;
    }
};

TEST_F(Missions, SubObjectivesCompleteOutOfOrderWithTheirEventsInOrder) {
    auto& m = mission({"A", "B", "C"});
    step(1);
    m.startObjective();
    m.addSubObjectiveComplete("C");
    m.addSubObjectiveComplete("C");  // already complete: nothing
    m.addSubObjectiveComplete("A");
    // C and A are done and B, the second entry, is open. The 2 therefore fits a count of finished
    // entries as well as the one-based place of the open one.
    EXPECT_EQ(m.currentEntryForTexts(), 2);
    m.addSubObjectiveComplete("B");
    EXPECT_EQ(events, (std::vector<std::string>{"start", "C", "A", "B", "complete"}));
    EXPECT_TRUE(m.isObjectiveComplete());
    EXPECT_FALSE(m.isObjectiveInProcess());
    // Complete is final.
    m.startObjective();
    m.removeSubObjectiveComplete("A");
    EXPECT_FALSE(m.isObjectiveInProcess());
}

// The mission expects A at index 0 but gets B at index 1. It stops, its index is 0 afterwards, and
// B's own event is missing from the list. Unlike completion, this failure is not final.
TEST_F(Missions, AStepOutOfOrderFailsTheMissionAndClearsItsFlags) {
    auto& m = mission({"A", "B", "C"}, true);
    step(1);
    m.startObjective();
    m.addSubObjectiveComplete("B");
    EXPECT_FALSE(m.isObjectiveInProcess());
    EXPECT_FALSE(m.objectiveInfoList[1].subObjectiveComplete);
    EXPECT_EQ(m.currentSubObjectiveIndex, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "not complete"}));
    // It may be started again.
    m.startObjective();
    m.addSubObjectiveComplete("A");
    EXPECT_TRUE(m.isObjectiveInProcess());
}

TEST_F(Missions, NamesakesCompleteOnePerCallAndIdleMissionsIgnoreProgress) {
    auto& m = mission({"Crate", "Crate"});
    step(1);
    // Nothing here turns on starting by progress, as FirstProgressStartsAOneStepMissionQuietly
    // does, so this call before the start is dropped rather than kept for later: the first call
    // after the start still finds both entries open.
    m.addSubObjectiveComplete("Crate");
    EXPECT_FALSE(m.objectiveInfoList[0].subObjectiveComplete);
    m.startObjective();
    // Among equal names the first open entry is taken: index 0 now, index 1 on the next call.
    m.addSubObjectiveComplete("Crate");
    EXPECT_TRUE(m.objectiveInfoList[0].subObjectiveComplete);
    EXPECT_FALSE(m.objectiveInfoList[1].subObjectiveComplete);
    m.addSubObjectiveComplete("Crate");
    EXPECT_TRUE(m.isObjectiveComplete());
}

TEST_F(Missions, ACounterCompletesAtItsTarget) {
    auto& m = mission({"Kills"});
    m.useObjectiveCounterInsteadOfList = true;
    m.objectiveCounterToComplete = 3;
    step(1);
    m.startObjective();
    m.increaseObjectiveCounter();
    m.increaseObjectiveCounter();
    EXPECT_FALSE(m.objectiveInfoList[0].subObjectiveComplete);
    m.increaseObjectiveCounter();
    EXPECT_TRUE(m.objectiveInfoList[0].subObjectiveComplete);
    EXPECT_TRUE(m.isObjectiveComplete());
    m.increaseObjectiveCounter();
    // In counter mode currentSubObjectiveIndex holds the count, here 3 with one entry in the list,
    // so it must not be used as a subscript. The fourth increase comes after completion and does
    // not raise it to 4.
    EXPECT_EQ(m.currentSubObjectiveIndex, 3);
}

TEST_F(Missions, FirstProgressStartsAOneStepMissionQuietly) {
    auto& m = mission({"Switch"});
    m.addMissionToLogIfMissionStartsAndNotBeingInProcess = true;
    m.searchPlayerOnSceneIfNotAssigned = false;
    m.useMinPlayerLevel = true;
    m.minPlayerLevel = 5;  // the quiet start checks no level
    step(1);
    // No startObjective comes first: this call starts the mission and then applies the step, which
    // is why "start" precedes "Switch" in the list. With a single entry, the same call also
    // completes the mission.
    m.addSubObjectiveComplete("Switch");
    EXPECT_TRUE(m.isObjectiveComplete());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "Switch", "complete"}));
}

// Levels count only when the player's log checks them; then too low a level refuses the start.
TEST_F(Missions, TooLowALevelRefusesTheStartWhenTheLogChecksLevels) {
    struct Case {
        bool withLog;
        bool logChecksLevels;
        bool refused;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "log " << c.withLog << " checks " << c.logChecksLevels);
        auto* registry = player->getComponent<playerComponentsManager>();
        // Hides the fixture's message log of the same name until the end of the round.
        objectiveLogSystem* log = nullptr;
        if (c.withLog) {
            log = &object("Log").addComponent<objectiveLogSystem>();
            log->checkMinLevelOnMissions = c.logChecksLevels;
        }
        // Assigned in each round, null included; otherwise the row without a log would still find
        // the one from the row before.
        registry->mainObjectiveLogSystem = log;
        auto& m = mission({"A", "B"});
        m.useMinPlayerLevel = true;
        m.minPlayerLevel = 2;
        int refused = 0;
        m.eventOnNotEnoughLevel.addListener([&] { ++refused; });
        step(1);
        m.startObjective();
        EXPECT_EQ(refused, c.refused ? 1 : 0);
        EXPECT_EQ(m.isObjectiveInProcess(), !c.refused);
    }
}

TEST_F(Missions, TheTimeLimitRunsOutAndFailsTheMission) {
    EXPECT_EQ(objectiveEventSystem::timerText(65.0f), "01:05");
    EXPECT_EQ(objectiveEventSystem::timerText(64.9f), "01:04");
    EXPECT_EQ(objectiveEventSystem::timerText(5.5f), "00:05");
    auto& m = mission({"A", "B"});
    m.useTimeLimit = true;
    // The limit adds up to 1 * 60 + 5 = 65 s, and at speed 2 it lasts 32.5 s of scene time.
    m.secondsToComplete = 5;
    m.minutesToComplete = 1;
    m.timerSpeed = 2;
    step(1);
    // A fresh timed mission gets its full limit at the start.
    m.startObjective();
    EXPECT_FLOAT_EQ(m.totalSecondsTimer, 65);
    // 1920 steps at 60 a second are 32 s, doubled to 64, which leaves about 1 s. The next 60 steps
    // use 2 s and pass the limit.
    step(60 * 32);  // 64 s of the limit used
    EXPECT_TRUE(m.isObjectiveInProcess());
    step(60);
    EXPECT_FALSE(m.isObjectiveInProcess());
    EXPECT_EQ(events.back(), "not complete");
}

TEST_F(Missions, TheRewardIsGivenOnce) {
    auto& m = mission({"A"});
    int rewards = 0;
    m.useEventObjectiveCompleteReward = true;
    m.eventObjectiveCompleteReward.addListener([&](engine::SceneObject* p) {
        EXPECT_EQ(p, player);
        ++rewards;
    });
    step(1);
    m.startObjective();
    m.addSubObjectiveComplete("A");
    EXPECT_FALSE(m.isRewardsObtained());  // claimed at a station
    m.giveRewardToPlayer();
    m.giveRewardToPlayer();
    EXPECT_EQ(rewards, 1);
}

TEST_F(Missions, ALoadRestoresFlagsAndCompletionWithoutEvents) {
    auto& m = mission({"A", "B", "C"});
    step(1);
    // Four flags for three entries: the surplus true is dropped. The index becomes 2, for A and C,
    // where counting the fourth flag would give 3.
    m.setSubObjectiveCompleteListState({true, false, true, true});
    EXPECT_EQ(m.currentSubObjectiveIndex, 2);
    m.setObjectiveAsCompleteOnLoad(true);
    EXPECT_TRUE(m.isObjectiveComplete());
    // Loading a mission as complete marks its reward as taken too, so it does not look as if there
    // were still one to claim.
    EXPECT_TRUE(m.isRewardsObtained());
    EXPECT_TRUE(events.empty());
}

TEST_F(Missions, TheManagerFindsMissionsByKeyAndForwardsProgress) {
    auto& station = objectWith<objectiveStationSystem>("Board");
    auto& first = mission({"A", "B"});
    auto& second = mission({"A", "B"});
    // The order of these calls matters: the manager numbers the missions from 0 in station order,
    // and the same order settles which mission a remote call reaches when several match.
    station.addMission(first);
    station.addMission(second);
    auto& manager = objectWith<objectiveManager>("Mission Manager");
    manager.missionScene = 3;
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    EXPECT_EQ(first.missionID, 0);
    EXPECT_EQ(second.missionID, 1);
    first.missionScene = 4;  // the same ID in another scene
    second.missionID = 0;
    // Both missions now have ID 0, so the scene decides. The test never sets the scene of second;
    // the match on 3 rests on the manager having handed out its own missionScene.
    EXPECT_EQ(manager.getObjectiveEventSystem(0, 3), &second);
    EXPECT_EQ(manager.getObjectiveEventSystem(7, 3), nullptr);
    EXPECT_TRUE(log.contains("objectiveEventSystem not found for missionID: 7, missionScene: 3"));
    step(1);
    first.startObjective();
    second.startObjective();
    // Scene -1 matches any: the first in station order gets it.
    auto& setter = objectWith<setMissionSubObjectiveStateRemotelySystem>("Switch");
    setter.subObjectiveName = "B";
    int sent = 0;
    setter.useEventOnSubObjectiveComplete = true;
    setter.eventOnSubObjectiveComplete.addListener([&] { ++sent; });
    setter.addSubObjectiveCompleteRemotely();
    EXPECT_TRUE(first.objectiveInfoList[1].subObjectiveComplete);
    EXPECT_FALSE(second.objectiveInfoList[1].subObjectiveComplete);
    setter.missionScene = 3;
    setter.addSubObjectiveCompleteRemotely("B");
    EXPECT_TRUE(second.objectiveInfoList[1].subObjectiveComplete);
    EXPECT_EQ(sent, 2);
    // The ID is already 0, as the matches above show, so decreasing stops there and does not reach
    // -1.
    setter.decreaseMissionID();
    EXPECT_EQ(setter.missionID, 0);
}

TEST_F(Missions, AStationReportsAvailableOrAllComplete) {
    auto& station = objectWith<objectiveStationSystem>("Board");
    auto& m = mission({"A"});
    station.addMission(m);
    // A null mission draws the warning but does not count as unfinished, so the second check can
    // still report that all are complete.
    station.objectiveInfoList.push_back({"Broken", nullptr});
    int available = 0, allDone = 0;
    station.eventOnMissionAvailables.addListener([&] { ++available; });
    station.eventOnAllMissionsComplete.addListener([&] { ++allDone; });
    station.checkMissionsState();
    m.setObjectiveAsCompleteOnLoad(true);
    station.checkMissionsState();
    EXPECT_EQ(available, 1);
    EXPECT_EQ(allDone, 1);
    EXPECT_TRUE(
        log.contains("WARNING: There is a list of missions configured in this mission "
                     "station but the element is empty or missing! Please make sure the "
                     "mission system is configured properly."));
}

TEST_F(Missions, AKillRewardsTheAttackerOnceWithExperienceAndStats) {
    auto& stats = player->addComponent<playerStatsSystem>();
    playerStatsSystem::statInfo kills;
    kills.Name = "Kills";
    stats.statInfoList.push_back(kills);
    player->getComponent<playerComponentsManager>()->mainPlayerStatsSystem = &stats;
    playerExperienceSystem::levelInfo level;
    level.experienceRequiredToNextLevel = 1000;
    xp->levelInfoList.push_back(level);
    step(1);
    auto& giver = objectWith<objectExperienceSystem>("Enemy");
    giver.experienceAmount = 25;
    giver.giveRewardOnlyOnceEnabled = true;
    giver.increaseStatsValues = true;
    // A separate type from playerStatsSystem::statInfo; the two entries meet by Name, so the
    // spelling must match.
    objectExperienceSystem::statInfo counted;
    counted.Name = "Kills";
    counted.statExtraValue = 1;
    giver.statInfoList.push_back(counted);
    giver.sendExperienceToAttacker(nullptr);  // nobody: nothing, not consumed
    // If a null attacker used up the reward, the player's call below would give nothing.
    EXPECT_FALSE(giver.rewardObtained);
    giver.sendExperienceToAttacker(player);
    giver.sendExperienceToAttacker(player);
    EXPECT_EQ(xp->totalExperienceAmount, 25);
    EXPECT_EQ(stats.getStatValue("Kills"), 1);
    // A zero amount with a zero range gives nothing.
    auto& empty = objectWith<objectExperienceSystem>("Barrel");
    empty.useExperienceRandomRange = true;
    empty.sendExperienceToAttacker(player);
    EXPECT_EQ(xp->totalExperienceAmount, 25);
}

}  // namespace
