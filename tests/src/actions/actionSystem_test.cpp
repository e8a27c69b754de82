// The action definition: zone bookkeeping, hand-over to the character's runner, the entry index
// and the values other systems set before sending.
#include "src/actions/actionSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// A runner that notes what the definition hands it, on top of the declared behaviour.
class notingRunner : public playerActionSystem {
  public:
    // Names of the calls in the order they arrived. The tests compare the whole list, so an
    // unexpected extra call fails them too.
    std::vector<std::string> calls;
    // Notes the call and then runs the real behaviour, so that getCurrentActionSystem and
    // actionFound can be checked as well.
    void setPlayerActionActive(actionSystem* sent) override {
        calls.push_back("active");
        playerActionSystem::setPlayerActionActive(sent);
    }
    void setPlayerActionDeactivate(actionSystem* sent) override {
        calls.push_back("deactivate");
        playerActionSystem::setPlayerActionDeactivate(sent);
    }
    // Unlike the two zone calls, the button calls are only noted and not passed on, so no
    // animation starts and the character needs no motor.
    void inputPlayCurrentAnimation() override { calls.push_back("play"); }
    void inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList() override {
        calls.push_back("playUnchecked");
    }
};

// Builds the least a definition needs to hand over an action: an object with a registry that
// points to a runner. There is no motor, since these tests look at what is sent and not at what is
// played.
class ActionDefinitionTest : public testing_support::SceneFixture {
  protected:
    struct character {
        SceneObject* object;
        notingRunner* runner;
    };
    character makeCharacter(const std::string& name) {
        SceneObject& o = object(name);
        auto& registry = o.addComponent<playerComponentsManager>();
        auto& runner = o.addComponent<notingRunner>();
        // The definition reaches the runner through this registry field. Without the link the
        // character would only be listed.
        registry.mainPlayerActionSystem = &runner;
        return {&o, &runner};
    }
    // The entries keep their default values apart from the name, and ignorePlayerList isn't set
    // here, so the zone list is in force from the start. All definitions share one object name,
    // which the warning test expects in its log line.
    actionSystem& makeAction(int entries = 1) {
        auto& action = objectWith<actionSystem>("Lever Action");
        for (int i = 0; i < entries; ++i) {
            action.actionInfoList.emplace_back();
            action.actionInfoList.back().Name = "Pull " + std::to_string(i);
        }
        return action;
    }
};

// The list of characters drives the events: "inside" fires when the first one enters, "outside"
// when the last one leaves. With A and B both in the zone there is still one event of each kind.
TEST_F(ActionDefinitionTest, ZoneSendsOncePerStayAndFiresInsideOutsideAtTheEdges) {
    actionSystem& action = makeAction();
    action.useEventsOnPlayerInsideOutside = true;
    std::vector<std::string> events;
    action.eventOnPlayerInside.addListener([&] { events.push_back("inside"); });
    action.eventOnPlayerOutside.addListener([&] { events.push_back("outside"); });
    character a = makeCharacter("A");
    character b = makeCharacter("B");

    action.setPlayerActionActive(a.object);
    action.setPlayerActionActive(a.object);  // still inside: ignored
    action.setPlayerActionActive(b.object);
    EXPECT_EQ(a.runner->calls, std::vector<std::string>{"active"});
    EXPECT_EQ(a.runner->getCurrentActionSystem(), &action);
    EXPECT_TRUE(a.runner->actionFound);
    // An unset action transform becomes the definition's own on the first send.
    EXPECT_EQ(action.actionTransform.get(), &action.transform());

    action.setPlayerActionDeactivate(a.object);
    EXPECT_EQ(events, std::vector<std::string>{"inside"});  // B is still inside
    // A second leave must not reach the runner. The check on A's calls below would show a second
    // "deactivate".
    action.setPlayerActionDeactivate(a.object);             // not listed any more: ignored
    action.setPlayerActionDeactivate(b.object);
    EXPECT_EQ(events, (std::vector<std::string>{"inside", "outside"}));
    EXPECT_EQ(a.runner->calls, (std::vector<std::string>{"active", "deactivate"}));
    EXPECT_FALSE(a.runner->actionFound);
    EXPECT_TRUE(action.playerList.empty());
}

// The object is added to the list before its runner is looked up, so a plain object is listed
// although nothing is sent. The unset actionTransform proves that, because a real send would have
// filled it.
TEST_F(ActionDefinitionTest, CharacterWithoutRegistryIsOnlyListed) {
    actionSystem& action = makeAction();
    SceneObject& crate = object("Crate");
    action.setPlayerActionActive(&crate);
    EXPECT_TRUE(action.isPlayerInList(&crate));
    EXPECT_FALSE(action.actionTransform);  // no runner reached: nothing further happened
}

// A custom activation turns on ignorePlayerList, so the character isn't listed and a repeated send
// reaches the runner again. With disableIgnorePlayerListChange the list stays in force, and the
// second send is ignored just as for a character still in the zone.
TEST_F(ActionDefinitionTest, CustomActivationDropsZoneBookkeepingUnlessKept) {
    actionSystem& action = makeAction();
    character a = makeCharacter("A");
    action.activateCustomAction(a.object);
    action.activateCustomAction(a.object);
    EXPECT_TRUE(action.ignorePlayerList);
    EXPECT_TRUE(action.playerList.empty());
    EXPECT_EQ(a.runner->calls, (std::vector<std::string>{"active", "active"}));

    actionSystem& kept = makeAction();
    kept.disableIgnorePlayerListChange = true;
    character b = makeCharacter("B");
    kept.activateCustomAction(b.object);
    kept.activateCustomAction(b.object);
    EXPECT_FALSE(kept.ignorePlayerList);
    EXPECT_EQ(b.runner->calls, std::vector<std::string>{"active"});
}

// Three entries allow the indices 0 to 2, so -3 is raised to 0 and 99 is lowered to 2. Stepping
// past either end stays there and doesn't wrap round.
TEST_F(ActionDefinitionTest, EntryIndexStaysInsideTheList) {
    actionSystem& action = makeAction(3);
    struct Case {
        int set;
        int expected;
    };
    for (Case c : {Case{-3, 0}, Case{99, 2}, Case{1, 1}}) {
        action.setCurrentActionInfoIndex(c.set);
        EXPECT_EQ(action.getCurrentActionInfoIndex(), c.expected) << c.set;
    }
    action.setCurrentActionInfoIndex(2);
    action.increaseCurrentActionInfoIndex();
    EXPECT_EQ(action.getCurrentactionInfo().Name, "Pull 2");
    action.resetCurrentActionInfoIndex();
    action.decreaseCurrentActionInfoIndex();
    EXPECT_EQ(action.getCurrentActionInfoIndex(), 0);
    // An index written straight into the field is read clamped.
    action.currentActionInfoIndex = 7;
    // Writing the field skips the setter's clamping, so the getter has to clamp too: 7 is read as
    // 2.
    EXPECT_EQ(action.getCurrentactionInfo().Name, "Pull 2");
}

// An empty list has no valid index, so 0 is reported and an entry with an empty name stands in for
// the missing one.
TEST_F(ActionDefinitionTest, DefinitionWithoutEntriesWarnsInsteadOfReadingPastTheList) {
    actionSystem& action = makeAction(0);
    action.increaseCurrentActionInfoIndex();
    EXPECT_EQ(action.getCurrentActionInfoIndex(), 0);
    EXPECT_EQ(action.getCurrentactionInfo().Name, "");
    EXPECT_TRUE(log.contains("WARNING: the action Lever Action has no action entries"));
    // Nothing is asserted after this call; the test passes if it returns without touching an
    // entry.
    action.setUseMovingPlayerToPositionTargetValues(true, 3, 1);  // no entry: nothing to set
}

// Both characters must get their "deactivate", although the list is emptied in the same call. The
// collider on the definition's own object is switched off as well.
TEST_F(ActionDefinitionTest, DisableActionReleasesEveryListedCharacterAndItsTrigger) {
    actionSystem& action = makeAction();
    auto& trigger = action.sceneObject().addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    character a = makeCharacter("A");
    character b = makeCharacter("B");
    action.setPlayerActionActive(a.object);
    action.setPlayerActionActive(b.object);

    action.disableAction();
    EXPECT_TRUE(action.playerList.empty());
    EXPECT_EQ(a.runner->calls.back(), "deactivate");
    EXPECT_EQ(b.runner->calls.back(), "deactivate");
    EXPECT_FALSE(trigger.enabled());
}

// Both characters remain in the list, so being listed isn't enough: a press is passed on only if
// the runner's current definition is still this one.
TEST_F(ActionDefinitionTest, InteractionButtonReachesOnlyRunnersHoldingThisDefinition) {
    actionSystem& action = makeAction();
    actionSystem& other = makeAction();
    character a = makeCharacter("A");
    character b = makeCharacter("B");
    action.setPlayerActionActive(a.object);
    action.setPlayerActionActive(b.object);
    // Set directly instead of sending the other definition, so that B's list of calls stays at its
    // single "active".
    b.runner->currentActionSystem = &other;  // B took another action since

    action.inputPlayCurrentAnimation();
    action.inputPlayCurrentAnimationWithoutCheckingIfExistsOnaDeviceList();
    EXPECT_EQ(a.runner->calls, (std::vector<std::string>{"active", "play", "playUnchecked"}));
    EXPECT_EQ(b.runner->calls, std::vector<std::string>{"active"});
}

// The first call writes all three values, the second only turns the switch off: the speed stays 4
// and the delay 0.5, and both nines are ignored.
TEST_F(ActionDefinitionTest, ValuesSetBeforeSendingTouchOnlyWhatTheyName) {
    actionSystem& action = makeAction(2);
    action.setUseMovingPlayerToPositionTargetValues(true, 4, 0.5f);
    action.setUseMovingPlayerToPositionTargetValues(false, 9, 9);
    const actionSystem::actionInfo& first = action.actionInfoList[0];
    EXPECT_FALSE(first.useMovingPlayerToPositionTarget);
    EXPECT_FLOAT_EQ(first.movingPlayerToPositionTargetSpeed, 4);
    EXPECT_FLOAT_EQ(first.movingPlayerToPositionTargetDelay, 0.5f);
    // Only the entry at the current index, here 0, is written. The second entry keeps its default
    // speed of 5.
    EXPECT_FLOAT_EQ(action.actionInfoList[1].movingPlayerToPositionTargetSpeed, 5);

    SceneObject& seat = object("Seat");
    action.setPlayerParentDuringActionActiveValues(true, &seat.transform());
    EXPECT_TRUE(action.setPlayerParentDuringActionActive);
    EXPECT_EQ(action.playerParentDuringAction.get(), &seat.transform());
}

TEST_F(ActionDefinitionTest, RecordedObjectReturnsToItsParentAndPose) {
    actionSystem& action = makeAction();
    SceneObject& holder = object("Holder");
    SceneObject& hand = object("Hand");
    SceneObject& tool = object("Tool", &holder.transform());
    tool.transform().setLocalPosition(Vector3(1, 2, 3));
    // The pose to return to is passed in and not read from the tool. The tool is never turned
    // here, so the 90 degrees found at the end can come only from this record.
    action.setObjectToSetParentInfo(&tool.transform(), tool.transform().localPosition(),
                                    Vector3(0, 90, 0), &holder.transform());
    // Both the parent and the local position are changed, so that the reset has something to undo
    // in each.
    tool.transform().setParent(&hand.transform());
    tool.transform().setLocalPosition(Vector3::zero());

    action.checkResetObjectPositionAndParentAfterAction();
    EXPECT_EQ(tool.transform().parent(), &holder.transform());
    EXPECT_EQ(tool.transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(tool.transform().localEulerAngles().y, 90, 1e-3);
}

// The methods are looked up by the names given as strings, so renaming one of them in the class
// must be matched in these strings and in scene data. The object passed to invoke arrives as the
// method's argument.
TEST_F(ActionDefinitionTest, SceneDataReachesTheZoneCallsByName) {
    actionSystem& action = makeAction();
    character a = makeCharacter("A");
    Event<SceneObject*> onEnter;
    Event<SceneObject*> onExit;
    onEnter.addPersistentListener(action, "setPlayerActionActive");
    onExit.addPersistentListener(action, "setPlayerActionDeactivate");
    onEnter.invoke(a.object);
    EXPECT_TRUE(action.isPlayerInList(a.object));
    onExit.invoke(a.object);
    EXPECT_EQ(a.runner->calls, (std::vector<std::string>{"active", "deactivate"}));
}

}  // namespace
