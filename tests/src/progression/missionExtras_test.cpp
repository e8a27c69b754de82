// Remote events a mission calls by key through the manager, the mission's HUD texts hidden when
// it ends, and the reward giver's skill, ability and remote-event gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/powers/meters/staminaSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class MissionExtras : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    playerComponentsManager* registry = nullptr;
    remoteEventSystem* remote = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        player = &object("Player");
        registry = &player->addComponent<playerComponentsManager>();
        remote = &player->addComponent<remoteEventSystem>();
        for (const char* name : {"open gate", "ring bell", "light fire"}) {
            remoteEventSystem::eventInfo e;
            e.Name = name;
            remote->eventInfoList.push_back(e);
            remote->eventInfoList.back().eventToActive.addListener(
                [this, name] { calls.push_back(name); });
        }
        registry->mainRemoteEventSystem = remote;
    }
};

TEST_F(MissionExtras, RemoteEventsReachTheMissionOfTheKeyOrTheRunningOne) {
    auto& manager = objectWith<objectiveManager>(objectiveManager::mainManagerName);
    manager.missionScene = 3;
    auto& station = objectWith<objectiveStationSystem>("Station");
    std::vector<objectiveEventSystem*> missions;
    for (const char* name : {"First", "Second"}) {
        auto& m = object(name).addComponent<objectiveEventSystem>();
        objectiveEventSystem::objectiveInfo entry;
        entry.Name = "Step";
        m.objectiveInfoList.push_back(entry);
        m.mainRemoteEventSystem = remote;
        station.addMission(m);
        missions.push_back(&m);
    }
    manager.objectiveStationSystemList.push_back(&station);
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    step(1);

    manager.checkRemoteEventsOnSubObjectiveCompleteRemotely({"open gate", "ring bell"}, 3, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"open gate", "ring bell"}));
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotely({"light fire"}, 4, 1);  // other scene
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive({"light fire"},
                                                                                  -1);  // none runs
    EXPECT_EQ(calls.size(), 2u);
    missions[1]->setCurrentPlayer(player);
    missions[1]->startObjective();
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive({"light fire"},
                                                                                  -1);
    EXPECT_EQ(calls.back(), "light fire");
}

TEST_F(MissionExtras, TheHudTextsAreWrittenWhileRunningAndHiddenWhenTheMissionEnds) {
    auto& m = objectWith<objectiveEventSystem>("Mission");
    objectiveEventSystem::objectiveInfo entry;
    entry.Name = entry.objectiveName = "Step";
    m.objectiveInfoList = {entry, entry};
    m.objectiveInfoList[1].Name = "Other";
    m.generalObjectiveName = "Find The Lantern";
    m.generalObjectiveDescription = "Go to the well";
    m.showObjectiveName = m.showObjectiveDescription = true;
    m.showAmountOfSubObjectivesComplete = true;
    m.currentObjectiveNameText = &objectWith<engine::Text>("Name");
    m.currentObjectiveDescriptionText = &objectWith<engine::Text>("Description");
    m.objectiveInfoPanel = &object("Panel");
    m.setCurrentPlayer(player);
    step(1);
    m.startObjective();
    EXPECT_EQ(m.currentObjectiveNameText->text, "Find The Lantern");
    EXPECT_EQ(m.currentObjectiveDescriptionText->text, "Go to the well (0/2)");
    m.addSubObjectiveComplete("Step");
    EXPECT_EQ(m.currentObjectiveDescriptionText->text, "Go to the well (1/2)");
    m.addSubObjectiveComplete("Other");
    EXPECT_TRUE(m.isObjectiveComplete());
    EXPECT_FALSE(m.currentObjectiveNameText->sceneObject().activeSelf());
    EXPECT_FALSE(m.currentObjectiveDescriptionText->sceneObject().activeSelf());
    EXPECT_FALSE(m.objectiveInfoPanel->activeSelf());
}

TEST_F(MissionExtras, TheRewardCallsTheReceiversRemoteEventsAndFillsItsMessages) {
    auto& reward = objectWith<objectExperienceSystem>("Chest");
    reward.useRemoteEvents = true;
    reward.removeEventNameList = {"ring bell", "open gate"};
    reward.sendExperienceToAttacker(player);
    EXPECT_EQ(calls, (std::vector<std::string>{"ring bell", "open gate"}));
    EXPECT_EQ(objectExperienceSystem::replacePlaceholder("You learnt -SKILLNAME-! (-SKILLNAME-)",
                                                         "-SKILLNAME-", "Night Eyes"),
              "You learnt Night Eyes! (Night Eyes)");
    EXPECT_EQ(objectExperienceSystem::replacePlaceholder("-A-", "-A-", "x-A-y"), "x-A-y");
}

TEST_F(MissionExtras, AFullStaminaRefillGivesWhatIsMissingAndNothingAtFull) {
    auto& stamina = player->addComponent<staminaSystem>();
    stamina.originalStaminaAmount = 100;
    stamina.staminaAmount = 30;
    registry->mainStaminaSystem = &stamina;
    auto& reward = objectWith<objectExperienceSystem>("Spring");
    reward.refillStamina = true;
    reward.refillFullStamina = true;
    reward.sendExperienceToAttacker(player);
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 100);
    reward.sendExperienceToAttacker(player);
    EXPECT_FLOAT_EQ(stamina.getCurrentStaminaAmount(), 100);
}

}  // namespace
