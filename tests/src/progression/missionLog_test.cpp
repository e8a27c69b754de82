// The mission log: one slot per mission, slots kept for missions of other scenes, hidden slots,
// removal on cancel, the detail panel and its button tints, and the activate and cancel buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveLogSystem.h"
#include "src/progression/missions/objectiveMenuIconElement.h"
#include "tests/support/sceneFixture.h"

namespace {

// Builds a player with a mission log, a template for its list entries and a small detail panel,
// then checks the slots that the log keeps. Slots come from missions added by hand, from saved
// data without a mission object, or from missions that report their own start. A slot is found by
// mission number and scene together, and its position in the list can shift when another slot is
// removed. Selecting an entry decides which mission the two buttons act on.
class MissionLog : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    objectiveLogSystem* log = nullptr;
    engine::Image* activate = nullptr;
    engine::Image* cancel = nullptr;

    void SetUp() override {
        player = &object("Player");
        player->setTag("Player");
        auto& registry = player->addComponent<playerComponentsManager>();
        log = &player->addComponent<objectiveLogSystem>();
        // Missions are given just the player, so this entry is the link set up for them to report
        // their progress to the log.
        registry.mainObjectiveLogSystem = log;
        // The list entry template: a name text, a running marker and a selected marker.
        engine::SceneObject& entry = engine::SceneObject::createTemplate("Mission Entry");
        auto& icons = entry.addComponent<objectiveMenuIconElement>();
        // Objects created under the template are its parts, copied with every entry.
        engine::SceneObject& name = engine::SceneObject::create("Name", &entry.transform());
        // The icon fields point at parts of the template. In a copied entry they must point at the
        // copy's own parts, or writing one mission's name would change another entry.
        icons.objectiveNameText = &name.addComponent<engine::Text>();
        icons.currentObjectiveIcon = &engine::SceneObject::create("Running", &entry.transform());
        icons.selectedObjectiveIcon = &engine::SceneObject::create("Selected", &entry.transform());
        // Both markers start hidden in the template, so a new entry shows neither until its
        // mission runs or is selected.
        icons.currentObjectiveIcon->setActive(false);
        icons.selectedObjectiveIcon->setActive(false);
        log->objectiveSlotPrefab = &entry;
        log->objectiveListContent = &object("List").transform();
        log->objectiveNameText = &object("Detail Name").addComponent<engine::Text>();
        activate = &object("Activate").addComponent<engine::Image>();
        cancel = &object("Cancel").addComponent<engine::Image>();
        log->activeObjectiveButtonImage = activate;
        log->cancelObjectiveButtonImage = cancel;
    }

    // Makes a mission in scene 2 with two steps, of which b is already done, so a fresh slot
    // should read {false, true}. The number is set by hand because no manager hands them out here.
    objectiveEventSystem& mission(int id, const std::string& name) {
        auto& m = objectWith<objectiveEventSystem>(name);
        m.missionID = id;
        m.missionScene = 2;
        m.generalObjectiveName = name;
        m.objectiveInfoList.resize(2);
        m.objectiveInfoList[0].Name = "a";
        m.objectiveInfoList[1].Name = "b";
        m.objectiveInfoList[1].subObjectiveComplete = true;
        m.setCurrentPlayer(player);
        return m;
    }
    void add(objectiveEventSystem& m, bool visible = true) {
        log->addObjective(m.generalObjectiveName, "desc", "full", "Outpost", "100 xp", &m, visible);
    }
};

TEST_F(MissionLog, EachEntryHasItsOwnWidgets) {
    objectiveEventSystem& scout = mission(1, "Scout");
    objectiveEventSystem& hunt = mission(2, "Hunt");
    add(scout);
    add(hunt);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 2u);
    const auto& first = log->objectiveSlotInfoList[0];
    const auto& second = log->objectiveSlotInfoList[1];
    EXPECT_EQ(first.objectiveMenuIconElementManager->objectiveNameText->text, "Scout");
    EXPECT_EQ(second.objectiveMenuIconElementManager->objectiveNameText->text, "Hunt");
    // The marker's parent is the first entry's own object, which shows that the reference was
    // moved from the template to the copy.
    EXPECT_EQ(first.selectedObjectiveIcon->transform().parent(),
              &first.objectiveSlotGameObject->transform());
    // The entry's object is what a press passes in. The log finds the slot that owns it and marks
    // that one alone as selected.
    log->showObjectiveInformation(second.objectiveSlotGameObject.get());
    EXPECT_TRUE(second.selectedObjectiveIcon->activeSelf());
    EXPECT_FALSE(first.selectedObjectiveIcon->activeSelf());
}

TEST_F(MissionLog, AMissionHasOneSlotAndAHiddenOneIsStillKept) {
    objectiveEventSystem& scout = mission(1, "Scout");
    add(scout);
    // Adding the same mission again must leave the list as it is, since number and scene already
    // have a slot.
    add(scout);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1u);
    const objectiveLogSystem::objectiveSlotInfo& slot = log->objectiveSlotInfoList[0];
    EXPECT_EQ(slot.missionID, 1);
    EXPECT_EQ(slot.missionScene, 2);
    EXPECT_TRUE(slot.missionAccepted && scout.isMissionAccepted());
    // The flags are taken over from the mission's steps in list order: a is open, b is done.
    EXPECT_EQ(slot.subObjectiveCompleteList, (std::vector<bool>{false, true}));
    ASSERT_TRUE(slot.objectiveSlotGameObject);
    EXPECT_EQ(slot.objectiveSlotGameObject->transform().parent(), log->objectiveListContent.get());
    EXPECT_EQ(slot.objectiveMenuIconElementManager->objectiveNameText->text, "Scout");

    objectiveEventSystem& secret = mission(2, "Secret");
    add(secret, false);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 2u);
    // Adding with visible set to false keeps the slot and its entry object and just switches that
    // object off, so progress can still be recorded.
    EXPECT_FALSE(log->objectiveSlotInfoList[1].objectiveSlotGameObject->activeSelf());

    // The arguments are mission number, scene, step index and state, so this sets step a of Scout.
    // The slot is read through the list again afterwards, because adding Secret may have moved its
    // elements.
    log->setSubObjectiveCompleteState(1, 2, 0, true);
    log->setSubObjectiveCompleteState(1, 2, 5, true);  // past the list: ignored
    EXPECT_EQ(log->objectiveSlotInfoList[0].subObjectiveCompleteList,
              (std::vector<bool>{true, true}));
}

TEST_F(MissionLog, SavedSlotsOfMissingMissionsLiveOnAndACompleteOneBlocksItsMission) {
    objectiveLogSystem::savedSlot done;
    done.missionID = 7;
    done.missionScene = 2;
    done.objectiveName = "Old Job";
    done.missionComplete = true;
    objectiveLogSystem::savedSlot running;
    running.missionID = 8;
    running.missionScene = 5;
    running.objectiveName = "Elsewhere";
    running.missionInProcess = true;
    // Three flags for a mission that is not in this scene. The saved list is the one source for
    // their number, so it must be kept as it is.
    running.subObjectiveCompleteList = {true, false, true};
    // The log is set up before saved slots go in; the other test that loads slots keeps the same
    // order.
    log->initializeMissionValues();
    log->loadSavedSlot(done);
    log->loadSavedSlot(running);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 2u);
    EXPECT_TRUE(log->objectiveSlotInfoList[0].missionComplete);
    EXPECT_FALSE(log->objectiveSlotInfoList[0].objectiveEventManager);
    EXPECT_EQ(log->objectiveSlotInfoList[1].subObjectiveCompleteList,
              (std::vector<bool>{true, false, true}));

    // The mission of the complete slot cannot be added again.
    objectiveEventSystem& again = mission(7, "Old Job");
    // Number 7 in scene 2 is the key of the finished slot, so this add is refused. The slot does
    // not take over the mission object either.
    add(again);
    EXPECT_EQ(log->objectiveSlotInfoList.size(), 2u);
    EXPECT_FALSE(log->objectiveSlotInfoList[0].objectiveEventManager);
}

TEST_F(MissionLog, ManySavedSlotsFindTheirOwnSlotWhateverChangedTheListBetween) {
    log->initializeMissionValues();
    auto saved = [](int id, const std::string& name, bool complete = false) {
        objectiveLogSystem::savedSlot slot;
        slot.missionID = id;
        slot.missionScene = 4;
        slot.objectiveName = name;
        slot.missionComplete = complete;
        return slot;
    };
    // Numbers 0 to 599 are loaded in order, so at first a slot's index equals its mission number.
    // The checks below rely on that.
    for (int id = 0; id < 600; ++id) log->loadSavedSlot(saved(id, "Job " + std::to_string(id)));
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 600u);
    // A mission saved twice updates its first slot.
    log->loadSavedSlot(saved(3, "Job 3", true));
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 600u);
    EXPECT_TRUE(log->objectiveSlotInfoList[3].missionComplete);
    // Slots removed or added by others in between are found as they now stand.
    log->removeObjectiveSlotFromMenu(10, 4);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 599u);
    log->loadSavedSlot(saved(11, "Job 11", true));
    // Removing mission 10 moved the later slots down by one, so mission 11 now sits at index 10. A
    // position remembered from before the removal would have marked mission 12.
    EXPECT_TRUE(log->objectiveSlotInfoList[10].missionComplete);
    EXPECT_EQ(log->objectiveSlotInfoList[10].missionID, 11);
    // Mission 10 has no slot any more, so it gets a new one at the end instead of its old place.
    log->loadSavedSlot(saved(10, "Job 10"));
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 600u);
    EXPECT_EQ(log->objectiveSlotInfoList.back().missionID, 10);
    objectiveLogSystem::objectiveSlotInfo outside;
    outside.missionID = 900;
    outside.missionScene = 4;
    // This slot goes straight into the list, past the log's own methods. The load that follows
    // must still find it by its key: 601 slots, not 602.
    log->objectiveSlotInfoList.push_back(outside);
    log->loadSavedSlot(saved(900, "Job 900", true));
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 601u);
    EXPECT_TRUE(log->objectiveSlotInfoList.back().missionComplete);
    // Each entry shows its own mission's name.
    for (const auto& [index, name] : {std::pair{598, "Job 599"}, std::pair{599, "Job 10"}}) {
        // With mission 10 gone from the middle, mission 599 is at index 598, and the re-added
        // mission 10 follows at 599. The slot pushed by hand is not looked at, as it was given no
        // entry.
        const auto* icons =
            log->objectiveSlotInfoList[size_t(index)].objectiveMenuIconElementManager.get();
        ASSERT_NE(icons, nullptr);
        EXPECT_EQ(icons->objectiveNameText->text, name);
    }
}

TEST_F(MissionLog, CancellingWithRemovalDropsExactlyThatSlot) {
    objectiveEventSystem& first = mission(1, "First");
    objectiveEventSystem& second = mission(2, "Second");
    objectiveEventSystem& third = mission(3, "Third");
    for (objectiveEventSystem* m : {&first, &second, &third}) add(*m);
    // The flag is set on the middle mission alone, so a removal by a wrong index would show in the
    // numbers left, 1 and 3.
    second.removeMissionSlotFromObjectiveLogOnCancelMission = true;
    log->activeObjective(second);
    EXPECT_TRUE(log->isObjectiveInProcess());
    log->cancelObjective(second);
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 2u);
    EXPECT_EQ(log->objectiveSlotInfoList[0].missionID, 1);
    EXPECT_EQ(log->objectiveSlotInfoList[1].missionID, 3);
    EXPECT_FALSE(log->isObjectiveInProcess());
}

TEST_F(MissionLog, TheDetailPanelTintsTheButtonsAndTheButtonsStartAndStopMissions) {
    objectiveEventSystem& job = mission(1, "Job");
    add(job);
    step();
    // A plain pointer to the entry's object, used again after the mission is complete. That works
    // because the slot stays in the list throughout this test.
    engine::SceneObject* entry = log->objectiveSlotInfoList[0].objectiveSlotGameObject.get();
    log->showObjectiveInformation(entry);
    EXPECT_EQ(log->objectiveNameText->text, "Job");
    EXPECT_EQ(activate->color, log->buttonUsable);  // idle: may be activated
    EXPECT_EQ(cancel->color, log->buttonNotUsable);
    EXPECT_TRUE(log->objectiveSlotInfoList[0].selectedObjectiveIcon->activeSelf());

    // Without an argument the call acts on the selected slot, so an entry has to be shown first.
    log->activeObjective();
    EXPECT_TRUE(job.isObjectiveInProcess());
    EXPECT_TRUE(log->objectiveSlotInfoList[0].currentObjectiveIcon->activeSelf());
    EXPECT_EQ(log->getCurrentObjectiveEventSystem(), &job);
    // The tints swap without the entry being shown again: starting a mission refreshes the panel
    // by itself.
    EXPECT_EQ(activate->color, log->buttonNotUsable);
    EXPECT_EQ(cancel->color, log->buttonUsable);

    // A mission that may not be cancelled ignores the cancel button.
    job.missionCanBeCancelledEnabled = false;
    log->cancelObjective();
    EXPECT_TRUE(job.isObjectiveInProcess());
    job.missionCanBeCancelledEnabled = true;
    log->cancelObjective();
    EXPECT_FALSE(job.isObjectiveInProcess());
    EXPECT_FALSE(log->objectiveSlotInfoList[0].currentObjectiveIcon->activeSelf());

    // A complete mission: both buttons off, activate does nothing.
    job.setObjectiveComplete();
    log->showObjectiveInformation(entry);
    EXPECT_EQ(activate->color, log->buttonNotUsable);
    EXPECT_EQ(cancel->color, log->buttonNotUsable);
    EXPECT_TRUE(log->objectiveSlotInfoList[0].missionComplete);

    // An object that is no entry selects nothing.
    log->showObjectiveInformation(player);
    // Index -1 stands for no selection. The earlier selection is dropped, not kept, when the
    // object belongs to no slot.
    EXPECT_EQ(log->currentObjectiveSlot, -1);
}

// The mission itself keeps its slot up to date: start, sub-objectives, reward and completion.
TEST_F(MissionLog, AMissionReportsItsProgressToTheLog) {
    objectiveEventSystem& job = mission(4, "Courier");
    // The helper marks b as done; it is opened again so that both steps can be finished while the
    // mission runs.
    job.objectiveInfoList[1].subObjectiveComplete = false;
    job.startObjective();
    ASSERT_EQ(log->objectiveSlotInfoList.size(), 1u);
    // The mission added its own slot when it started. This reference can be held to the end
    // because no further slot is added in this test.
    const objectiveLogSystem::objectiveSlotInfo& slot = log->objectiveSlotInfoList[0];
    EXPECT_TRUE(slot.missionInProcess);
    EXPECT_EQ(log->getCurrentObjectiveEventSystem(), &job);
    // Finishing b first shows that the flag goes to the step's own position and not to the next
    // free one.
    job.addSubObjectiveComplete("b");
    EXPECT_EQ(slot.subObjectiveCompleteList, (std::vector<bool>{false, true}));
    job.giveRewardOnObjectiveComplete = true;
    job.addSubObjectiveComplete("a");
    EXPECT_TRUE(job.isObjectiveComplete());
    EXPECT_TRUE(slot.missionComplete);
    EXPECT_FALSE(slot.missionInProcess);
    EXPECT_TRUE(slot.rewardObtained);
    EXPECT_FALSE(log->isObjectiveInProcess());
}

// An undone step clears its flag in the log, and a load that finds the mission complete marks
// its slot complete and, with the reward taken, rewarded.
TEST_F(MissionLog, AnUndoneStepAndALoadedCompletionReachTheLog) {
    objectiveEventSystem& job = mission(4, "Courier");
    job.startObjective();
    const objectiveLogSystem::objectiveSlotInfo& slot = log->objectiveSlotInfoList[0];
    job.addSubObjectiveComplete("a");
    job.removeSubObjectiveComplete("a");
    // Step b was done from the beginning, so undoing a brings the slot back to its first state.
    EXPECT_EQ(slot.subObjectiveCompleteList, (std::vector<bool>{false, true}));

    objectiveEventSystem& loaded = mission(5, "Scout");
    loaded.addObjectiveToPlayerLogMenu();
    // The argument says that the reward was already taken, which the slot must show along with
    // completion. The mission is put in the log first so that there is a slot to mark.
    loaded.setObjectiveAsCompleteOnLoad(true);
    const objectiveLogSystem::objectiveSlotInfo& restored = log->objectiveSlotInfoList[1];
    EXPECT_TRUE(restored.missionComplete);
    EXPECT_TRUE(restored.rewardObtained);
}

}  // namespace
