// Custom actions by name and category, their refusals, stopping, and the scene components that
// start them (zone trigger, automatic checker, every character of the scene).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/actions/activateActionOnCharactersOnScene.h"
#include "src/actions/characterActionSystemChecker.h"
#include "src/actions/customActionSystemTrigger.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using action_testing::character;

// Each test builds its own characters, registers custom actions through addCustom and then reads
// the runner's public state straight after the call under test. Nothing here steps the scene, so a
// start, stop or refusal has to show within the call itself.
class CustomActionsTest : public action_testing::ActionFixture {
  protected:
    // Adds a custom action of that name (category "Moves") played by `definition`.
    playerActionSystem::customActionStateInfo& addCustom(character& c, const std::string& name,
                                                         actionSystem& definition) {
        // The "Moves" category is created on the first call for a character and reused afterwards,
        // so two actions added to one hero share it. Use the returned reference before adding
        // another action to that character, because it points into a list that grows.
        auto& categories = c.runner->customActionStateCategoryInfoList;
        if (categories.empty()) categories.emplace_back().Name = "Moves";
        auto& action = categories[0].actionStateInfoList.emplace_back();
        action.Name = name;
        action.categoryName = "Moves";
        action.mainActionSystem = &definition;
        // Comes after the name, category and action system are filled in, so the runner updates
        // from a complete entry.
        c.runner->updateActionList(true);
        return action;
    }
};

// One entry, "Front Kick", is disabled, enabled, given a transform, started and stopped, each time
// with a different spelling. A case-sensitive comparison in one of these calls would break the
// expectation that follows it.
TEST_F(CustomActionsTest, NamesAreMatchedWithoutRegardToCaseEverywhere) {
    character hero = makeCharacter("Hero");
    actionSystem& kick = makeAction("Kick", 1, 5);
    addCustom(hero, "Front Kick", kick);

    hero.runner->disableCustomActionByName("FRONT KICK");
    hero.runner->activateCustomAction("front kick");
    EXPECT_FALSE(hero.runner->actionActive) << "disabled";
    hero.runner->enableCustomActionByName("Front kick");
    Transform& mark = object("Mark").transform();
    hero.runner->setCustomActionTransform("fRONT kICK", &mark);
    // The transform must arrive on the action system itself, not just on the list entry that names
    // it.
    EXPECT_EQ(kick.actionTransform.get(), &mark);
    hero.runner->activateCustomAction("front kick");
    EXPECT_TRUE(hero.runner->actionActive);
    EXPECT_TRUE(hero.runner->customActionActive);
    // The request said "front kick", but the runner reports the spelling stored in the entry.
    EXPECT_EQ(hero.runner->currentCustomActionName, "Front Kick");
    EXPECT_EQ(hero.runner->getCurrentActionCategoryActive(), "Moves");
    EXPECT_EQ(kick.categoryName, "Moves");
    hero.runner->stopCustomAction("FRONT KICK");
    EXPECT_FALSE(hero.runner->actionActive);

    // Both indexes start at -1 and must still read -1 after a failed lookup, so a caller can test
    // them before indexing the lists.
    int category = -1, action = -1;
    hero.runner->getCustomActionByName("no such", category, action);
    EXPECT_EQ(category, -1);
    EXPECT_EQ(action, -1);
}

// The list holds one variant, for ID 2. With ID 3 the request is refused outright and does not
// fall back to the entry's main action system, roll.
TEST_F(CustomActionsTest, CategoryIDsSelectTheVariantOrRefuseWithAlwaysLoggedLine) {
    character hero = makeCharacter("Hero");
    actionSystem& roll = makeAction("Roll", 1, 5);
    actionSystem& hangingRoll = makeAction("Hanging Roll", 1, 5);
    auto& custom = addCustom(hero, "Roll", roll);
    custom.useCustomActionCategoryIDInfoList = true;
    custom.customActionCategoryIDInfoList.push_back({2, &hangingRoll, {}});

    hero.runner->setCurrentCustomActionCategoryID(3);
    hero.runner->activateCustomAction("Roll");
    EXPECT_FALSE(hero.runner->actionActive);
    EXPECT_TRUE(log.contains("custom action category is 3 action not found for Roll"));

    // The same request now matches ID 2 and plays hangingRoll, which also shows that the earlier
    // refusal left nothing behind that blocks a later start.
    hero.runner->setCurrentCustomActionCategoryID(2);
    hero.runner->activateCustomAction("Roll");
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &hangingRoll);
}

// Aim is a registered action, so the cancelled stop comes from comparing it with the running
// Block, not from an unknown name.
TEST_F(CustomActionsTest, StoppingAnotherThanTheRunningOneIsCancelledWhenAsked) {
    character hero = makeCharacter("Hero");
    actionSystem& block = makeAction("Block", 1, 5);
    actionSystem& aim = makeAction("Aim", 1, 5);
    addCustom(hero, "Block", block);
    addCustom(hero, "Aim", aim);
    hero.runner->activateCustomAction("Block");
    hero.runner->stopCustomActionIfCurrentlyActive("Aim");
    EXPECT_TRUE(
        log.contains("trying to stop an action that is not currently playing, cancelling Aim"));
    EXPECT_TRUE(hero.runner->actionActive);
    hero.runner->stopCustomActionIfCurrentlyActive("Block");
    EXPECT_FALSE(hero.runner->actionActive);

    // An entry that pauses other custom actions keeps them out while it runs.
    block.actionInfoList[0].pauseActivationOfOtherCustomActions = true;
    // Block was stopped above, so it starts afresh with the pause flag already set on its entry.
    // Aim is then requested and Block must stay the current system.
    hero.runner->activateCustomAction("Block");
    hero.runner->activateCustomAction("Aim");
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &block);
}

TEST_F(CustomActionsTest, ForcedCustomActionReplacesTheRunningOne) {
    character hero = makeCharacter("Hero");
    actionSystem& sit = makeAction("Sit", 1, 5);
    actionSystem& hit = makeAction("Hit", 1, 5);
    // Both switches sit on the newcomer and Sit carries neither, so the right to interrupt is
    // decided by the action being requested.
    hit.canForceToPlayCustomAction = true;
    hit.canStopPreviousAction = true;
    addCustom(hero, "Sit", sit);
    addCustom(hero, "Hit", hit);
    hero.runner->activateCustomAction("Sit");
    hero.runner->activateCustomAction("Hit");
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &hit);
    EXPECT_TRUE(hero.runner->actionActive);
    EXPECT_EQ(hero.runner->currentCustomActionName, "Hit");
}

// The hero stays put while the trigger turns and moves, so each refusal has one cause. At 90
// degrees and 1 m the angle fails against 20; at 10 degrees and 3 m the distance fails against 2;
// at 10 degrees and 1 m the action starts.
TEST_F(CustomActionsTest, TriggerChecksAngleAndDistanceBeforeStartingOrStopping) {
    character hero = makeCharacter("Hero", Vector3(0, 0, 0));
    actionSystem& climb = makeAction("Climb", 1, 5);
    addCustom(hero, "Climb", climb);
    auto& trigger = objectWith<customActionSystemTrigger>("Wall Trigger");
    trigger.transform().setPosition(Vector3(0, 0, 1));
    trigger.activateActionOnEnter = true;
    trigger.activateActionOnExit = true;
    trigger.actionToActivateName = "Climb";
    trigger.useMinDistanceToActivateAction = true;
    trigger.minDistanceToActivateAction = 2;
    trigger.useMinAngleToActivateAction = true;
    trigger.minAngleToActivateAction = 20;

    trigger.transform().setEulerAngles(Vector3(0, 90, 0));
    trigger.setPlayerOnEnter(hero.object);
    EXPECT_FALSE(hero.runner->actionActive) << "facing away";
    trigger.transform().setEulerAngles(Vector3(0, 10, 0));
    trigger.transform().setPosition(Vector3(0, 0, 3));
    trigger.setPlayerOnEnter(hero.object);
    EXPECT_FALSE(hero.runner->actionActive) << "too far";
    trigger.transform().setPosition(Vector3(0, 0, 1));
    trigger.setPlayerOnEnter(hero.object);
    EXPECT_TRUE(hero.runner->actionActive);
    // The trigger still stands at 10 degrees and 1 m, so both limits also hold for the exit call,
    // which now stops the action.
    trigger.stopActionActive = true;
    trigger.setPlayerOnExit(hero.object);
    EXPECT_FALSE(hero.runner->actionActive);
}

TEST_F(CustomActionsTest, CheckerPlaysListedActionsOnly) {
    character guard = makeCharacter("Guard");
    auto& checker = guard.object->addComponent<characterActionSystemChecker>();
    checker.mainPlayerActionSystem = guard.runner;
    // The list says "Open 0" although the action is made as "Open", so the match is not made on
    // the action system's own name.
    checker.actionsToPlayAutomaticallyList = {"Open 0"};
    actionSystem& open = makeAction("Open", 1, 5);
    // With this flag activation alone does not start the action: it waits for an outside call,
    // here the checker's. Without it Sit could start by itself and the first expectation would
    // fail.
    open.actionInfoList[0].animationTriggeredByExternalEvent = true;
    actionSystem& sit = makeAction("Sit", 1, 5);
    sit.actionInfoList[0].animationTriggeredByExternalEvent = true;
    sit.activateCustomAction(guard.object);
    checker.checkToPlayActionAutomatically();
    EXPECT_FALSE(guard.runner->actionActive);
    open.activateCustomAction(guard.object);
    checker.checkToPlayActionAutomatically();
    EXPECT_TRUE(guard.runner->actionActive);
}

// Each excluded character fails one filter. Far has no ignored tag but is 30 m out against a limit
// of 10; Tagged is well within range at 2 m but carries "Ally". Near passes both.
TEST_F(CustomActionsTest, SceneWideActivationFiltersCharactersAndKeepsTheLastEntry) {
    character near = makeCharacter("Near", Vector3(1, 0, 0));
    character far = makeCharacter("Far", Vector3(30, 0, 0));
    character tagged = makeCharacter("Tagged", Vector3(2, 0, 0));
    tagged.object->setTag("Ally");
    for (character* c : {&near, &far, &tagged}) {
        // Each character gets an action system of its own under the shared custom name "Cheer", so
        // one request by name can address them all while no two runners play the same object.
        actionSystem& cheer = makeAction("Cheer " + c->object->name(), 1, 5);
        addCustom(*c, "Cheer", cheer);
    }
    auto& all = objectWith<activateActionOnCharactersOnScene>("Crowd");
    all.playerTransform = &object("Centre").transform();
    auto& info = all.characterActionInfoList.emplace_back();
    info.Name = "Cheer";
    info.activateAction = true;
    info.ignoreCharacters = true;
    info.tagsToIgnore = {"Ally"};
    info.useMaxDistance = true;
    info.maxDistance = 10;
    all.activateActionOnCharacters("Unknown");  // no such entry: the current one is used
    EXPECT_TRUE(near.runner->actionActive);
    EXPECT_FALSE(far.runner->actionActive);
    EXPECT_FALSE(tagged.runner->actionActive);
}

}  // namespace
