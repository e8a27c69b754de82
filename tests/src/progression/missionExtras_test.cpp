// Remote events a mission calls by key through the manager, the mission's HUD texts hidden when
// it ends, and the reward giver's skill, ability and remote-event gifts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"
#include "src/progression/objectExperienceSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "tests/support/sceneFixture.h"

namespace {

// Gives a player a component registry and a remote event system whose three named events write
// their own name into a shared list when fired. The tests let a mission, the mission manager, a
// remote setter or a reward giver act, then read that list, the HUD objects or the stamina to see
// what came out. In the mission tests the scene is stepped once after the wiring, and a mission
// has its player before it is started.
class MissionExtras : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    playerComponentsManager* registry = nullptr;
    remoteEventSystem* remote = nullptr;
    // Names in the order they fired, so a test can check order and count at once. An event that
    // should stay silent shows up as an unchanged size.
    std::vector<std::string> calls;

    void SetUp() override {
        player = &object("Player");
        registry = &player->addComponent<playerComponentsManager>();
        remote = &player->addComponent<remoteEventSystem>();
        for (const char* name : {"open gate", "ring bell", "light fire"}) {
            remoteEventSystem::eventInfo e;
            e.Name = name;
            remote->eventInfoList.push_back(e);
            // The listener goes on the stored element, after the push has copied e. The captured
            // name points to a string literal, so it stays valid once the loop is over.
            remote->eventInfoList.back().eventToActive.addListener(
                [this, name] { calls.push_back(name); });
        }
        // The reward test hands over just the player object, so this registry entry is the link
        // set up from the player to the events.
        registry->mainRemoteEventSystem = remote;
    }
};

// Two missions share one remote event system, so what tells them apart is their key. The manager
// numbers them from 0 in station order, which makes Second the mission with key scene 3, number 1.
TEST_F(MissionExtras, RemoteEventsReachTheMissionOfTheKeyOrTheRunningOne) {
    auto& manager = objectWith<objectiveManager>(objectiveManager::mainManagerName);
    // The scene is set before the numbering below, because the lookup further down asks for scene
    // 3.
    manager.missionScene = 3;
    auto& station = objectWith<objectiveStationSystem>("Station");
    std::vector<objectiveEventSystem*> missions;
    for (const char* name : {"First", "Second"}) {
        auto& m = object(name).addComponent<objectiveEventSystem>();
        objectiveEventSystem::objectiveInfo entry;
        entry.Name = "Step";
        m.objectiveInfoList.push_back(entry);
        // The missions have no player yet when the first events are sent, so they get the event
        // system directly.
        m.mainRemoteEventSystem = remote;
        station.addMission(m);
        missions.push_back(&m);
    }
    manager.objectiveStationSystemList.push_back(&station);
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    step(1);

    // No mission has been started here: a call by key needs a matching scene and number, not a
    // running mission.
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotely({"open gate", "ring bell"}, 3, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"open gate", "ring bell"}));
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotely({"light fire"}, 4, 1);  // other scene
    manager.checkRemoteEventsOnSubObjectiveCompleteRemotelyToCurrentMissionActive({"light fire"},
                                                                                  -1);  // none runs
    // Still the two names from the first call. This one check covers both silent calls above, the
    // one with the wrong scene and the one without a running mission.
    EXPECT_EQ(calls.size(), 2u);
    // Second gets its player and is started, then the same call with the same arguments is
    // repeated. The running mission is the one thing that changed, so it is what lets the event
    // through.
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
    // Both entries were copied from the same one. They need different names because steps are
    // completed by name below, and each call has to count a different step.
    m.objectiveInfoList[1].Name = "Other";
    m.generalObjectiveName = "Find The Lantern";
    m.generalObjectiveDescription = "Go to the well";
    m.showObjectiveName = m.showObjectiveDescription = true;
    // Adds the done and total counts behind the description: two entries with none done give
    // "(0/2)", and one done gives "(1/2)".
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
    // The second of two steps completes the mission without a separate call to finish it, and the
    // same call hides the HUD objects, since no frame is stepped before the checks.
    m.addSubObjectiveComplete("Other");
    EXPECT_TRUE(m.isObjectiveComplete());
    EXPECT_FALSE(m.currentObjectiveNameText->sceneObject().activeSelf());
    EXPECT_FALSE(m.currentObjectiveDescriptionText->sceneObject().activeSelf());
    EXPECT_FALSE(m.objectiveInfoPanel->activeSelf());
}

// The mission finds its HUD texts by name in the player's HUD lookup: the start shows them and
// the timer, the timer counts down each frame, the texts go after their hide delay, and running
// out of time takes the timer off.
TEST_F(MissionExtras, TheHudLookupGivesTheTextsTheTimerAndTheirDelayedHide) {
    auto& hud = player->addComponent<showGameInfoHud>();
    registry->gameInfoHudManager = &hud;
    // Builds one HUD element whose object name is also its lookup name. It starts inactive, so
    // finding it active later proves that the mission switched it on.
    const auto element = [&](const char* name) {
        engine::SceneObject& o = object(name);
        o.setActive(false);
        o.addComponent<engine::Text>();
        return showGameInfoHud::rectTransformInfo{name, &o.addComponent<engine::RectTransform>()};
    };
    showGameInfoHud::hudElementInfo timer;
    timer.name = "Timer";
    timer.rectTransformList = {element("Timer Text")};
    showGameInfoHud::hudElementInfo info;
    info.name = "Objective Info";
    info.rectTransformList = {element("Objective Name Text"), element("Objective Description Text"),
                              element("Objective Info Panel")};
    hud.hudElements = {timer, info};
    const auto shown = [&](const char* group, const char* name) {
        // Looks at the whole parent chain, so an element under a hidden parent would count as
        // hidden too.
        return hud.getHudElement(group, name)->activeInHierarchy();
    };
    const auto text = [&](const char* group, const char* name) {
        return hud.getHudElement(group, name)->getComponent<engine::Text>()->text;
    };

    auto& m = object("Mission").addComponent<objectiveEventSystem>();
    // Two steps that are left undone, so the mission can end here by its time limit and not by
    // completion.
    m.objectiveInfoList.resize(2);
    m.generalObjectiveName = "Hold The Bridge";
    m.generalObjectiveDescription = "Stay on the bridge";
    m.showObjectiveName = m.showObjectiveDescription = true;
    // The limit is 1 minute and 5 seconds, 65 s in all. The panels hide after 3 s, long before
    // that, so the two endings can be told apart.
    m.useTimeLimit = true;
    m.minutesToComplete = 1;
    m.secondsToComplete = 5;
    m.hideObjectivePanelsAfterXTime = true;
    m.timeToHideObjectivePanel = 3;
    m.setCurrentPlayer(player);
    step(1);
    m.startObjective();
    EXPECT_TRUE(shown("Timer", "Timer Text"));
    EXPECT_TRUE(shown("Objective Info", "Objective Name Text"));
    EXPECT_TRUE(shown("Objective Info", "Objective Info Panel"));
    EXPECT_EQ(text("Objective Info", "Objective Name Text"), "Hold The Bridge");
    EXPECT_EQ(text("Objective Info", "Objective Description Text"), "Stay on the bridge");
    step(1);
    // One frame of 1/60 s leaves about 64.98 s of the 65, and the part below a second is dropped,
    // hence 01:04 and not 01:05.
    EXPECT_EQ(text("Timer", "Timer Text"), "01:04");
    step(60 * 3);
    EXPECT_FALSE(shown("Objective Info", "Objective Name Text"));
    EXPECT_FALSE(shown("Objective Info", "Objective Description Text"));
    EXPECT_FALSE(shown("Objective Info", "Objective Info Panel"));
    EXPECT_TRUE(shown("Timer", "Timer Text"));
    // 181 frames are about 3.02 s, so 61.98 s remain and show as 01:01. The panels have passed
    // their 3 s delay while the timer stays on.
    EXPECT_EQ(text("Timer", "Timer Text"), "01:01");
    // Brings the total to 3901 frames, about 65.02 s, just past the limit.
    step(60 * 62);
    EXPECT_FALSE(m.isObjectiveInProcess());
    EXPECT_FALSE(shown("Timer", "Timer Text"));
}

// The remote setter also fires remote events on the mission it names, or on the running one
// when it addresses the running mission, and its own event whether or not a mission matched.
TEST_F(MissionExtras, TheRemoteSetterFiresRemoteEventsOnTheMissionItAddresses) {
    auto& manager = objectWith<objectiveManager>(objectiveManager::mainManagerName);
    manager.missionScene = 3;
    auto& station = objectWith<objectiveStationSystem>("Station");
    auto& m = object("Mission").addComponent<objectiveEventSystem>();
    // The second step stays undone, so completing Gate does not end the mission. It must still be
    // running when the setter addresses the running mission at the end.
    m.objectiveInfoList.resize(2);
    m.objectiveInfoList[0].Name = "Gate";
    m.mainRemoteEventSystem = remote;
    m.setCurrentPlayer(player);
    station.addMission(m);
    manager.objectiveStationSystemList.push_back(&station);
    manager.getAllStationSystemOnLevelAndAssignInfoToAllMissions();
    step(1);
    m.startObjective();
    auto& setter = objectWith<setMissionSubObjectiveStateRemotelySystem>("Lever");
    setter.useRemoteEvents = true;
    // Whatever the field's name suggests, these are the events to fire, in this order.
    setter.removeEventNameList = {"open gate", "ring bell"};
    int sent = 0;
    setter.useEventOnSubObjectiveComplete = true;
    setter.eventOnSubObjectiveComplete.addListener([&] { ++sent; });
    setter.addSubObjectiveCompleteRemotely("Gate");
    EXPECT_TRUE(m.objectiveInfoList[0].subObjectiveComplete);
    EXPECT_EQ(calls, (std::vector<std::string>{"open gate", "ring bell"}));
    setter.missionID = 9;  // no such mission: no events, the setter's own still fires
    setter.addSubObjectiveCompleteRemotely("Gate");
    EXPECT_EQ(calls.size(), 2u);
    // From here the setter goes to the running mission, so the number 9 that matched nothing a
    // moment ago no longer stops the events.
    setter.increasetCounterToCurrentMissionActive = true;
    setter.removeEventNameList = {"light fire"};
    setter.addSubObjectiveCompleteRemotely("Gate");
    EXPECT_EQ(calls.back(), "light fire");
    // Three calls, three sends: the call that found no mission is counted as well.
    EXPECT_EQ(sent, 3);
}

TEST_F(MissionExtras, TheRewardCallsTheReceiversRemoteEventsAndFillsItsMessages) {
    auto& reward = objectWith<objectExperienceSystem>("Chest");
    reward.useRemoteEvents = true;
    // The order is the reverse of how the events were registered, so the check below shows that
    // they fire in the order of this list.
    reward.removeEventNameList = {"ring bell", "open gate"};
    reward.sendExperienceToAttacker(player);
    EXPECT_EQ(calls, (std::vector<std::string>{"ring bell", "open gate"}));
    EXPECT_EQ(objectExperienceSystem::replacePlaceholder("You learnt -SKILLNAME-! (-SKILLNAME-)",
                                                         "-SKILLNAME-", "Night Eyes"),
              "You learnt Night Eyes! (Night Eyes)");
    // The inserted text contains the placeholder itself. It must be left alone after insertion: a
    // search that started over on the result would find it again without end.
    EXPECT_EQ(objectExperienceSystem::replacePlaceholder("-A-", "-A-", "x-A-y"), "x-A-y");
}

// With 30 of 100 left, the refill has to add 70. The second call finds nothing missing; adding the
// same 70 again would give 170, so the amount must be worked out at each call.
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
