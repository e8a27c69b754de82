// Timed events of an action, its stop events and named states, and the order in which the
// character is paused and restored around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using action_testing::character;

// Event calls are written down as they happen, as times or as names in a vector local to the test,
// and compared with the full expected list, so a missing, extra or misplaced call fails. Listeners
// capture that vector by reference. The ordering tests pass the same vector to notingWeapons,
// which puts the requests made to the weapons and the events of runner and definition into one
// sequence. The last test reads state instead, after a dead character's action is stopped.
class ActionEventsTest : public action_testing::ActionFixture {};

TEST_F(ActionEventsTest, TimedEventsFireAtAbsoluteOrAccumulatedDelaysScaledBySpeed) {
    struct timing {
        std::vector<float> delays;
        // With accumulate each delay counts from the event before it; with scaled the delays are
        // divided by the speeds.
        bool accumulate, scaled;
        float entrySpeed, animatorSpeed;
        std::vector<float> expected;  // seconds after the animation started
    };
    // In the second row the delays add up: 1, 1 + 1 = 2, 2 + 2 = 4. In the last, each delay is
    // first scaled to 1 / 4 = 0.25, then added: 0.25 and 0.5.
    const std::vector<timing> cases = {
        {{1, 1, 2}, false, false, 1, 1, {1, 1, 2}},
        {{1, 1, 2}, true, false, 1, 1, {1, 2, 4}},
        {{1}, false, true, 2, 0.5f, {1}},  // 1 / 2 / 0.5
        {{2}, false, true, 2, 1, {1}},     // the animator at full speed does not scale
        {{1, 1}, true, true, 4, 1, {0.25f, 0.5f}},
    };
    for (const timing& t : cases) {
        character hero = makeCharacter("Hero");
        auto& animator = hero.object->addComponent<Animator>();
        animator.speed = t.animatorSpeed;
        hero.runner->mainAnimator = &animator;
        actionSystem& action = makeAction("Evented", 1, 10);
        actionSystem::actionInfo& entry = action.actionInfoList[0];
        entry.useEventInfoList = true;
        entry.useAccumulativeDelay = t.accumulate;
        entry.useAnimationSpeedOnDelay = t.scaled;
        entry.animationSpeed = t.entrySpeed;
        std::vector<float> fired;
        for (float d : t.delays) {
            actionSystem::eventInfo& event = entry.eventInfoList.emplace_back();
            event.delayToActivate = d;
            event.eventToUse.addListener([&] { fired.push_back(engine::Time::time()); });
        }
        action.activateCustomAction(hero.object);
        // Expected times count from the start of the animation, so the start is taken from the
        // runner.
        const float start = hero.runner->lastTimeAnimationPlayed;
        // The latest event is expected at 4 s, so a limit of 6 leaves room for it.
        stepUntil([&] { return fired.size() == t.delays.size(); }, 6);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(fired.size(), t.expected.size());
        for (size_t i = 0; i < fired.size(); ++i)
            EXPECT_NEAR(fired[i] - start, t.expected[i], 0.015f) << "event " << i;
    }
}

TEST_F(ActionEventsTest, StoppingFiresTheStopEventsFromTheListInUse) {
    character hero = makeCharacter("Hero");
    actionSystem& action = makeAction("Search", 1, 10);
    actionSystem::actionInfo& entry = action.actionInfoList[0];
    entry.useEventInfoList = true;
    std::vector<std::string> fired;
    actionSystem::eventInfo& early = entry.eventInfoList.emplace_back();
    early.delayToActivate = 0.1f;
    // Set on the early event only; the late one keeps the default and so stays silent on the stop.
    early.callThisEventIfActionStopped = true;
    early.eventToUse.addListener([&] { fired.push_back("early"); });
    actionSystem::eventInfo& late = entry.eventInfoList.emplace_back();
    late.delayToActivate = 5;
    late.eventToUse.addListener([&] { fired.push_back("late"); });
    entry.useEventIfActionStopped = true;
    entry.eventIfActionStopped.addListener([&] { fired.push_back("stopped"); });
    entry.setActionState = true;
    entry.actionStateName = "Searching";
    // True selects eventToActivateState. PausingAndRestoringRunInTheirOrder leaves this at its
    // default and gets eventToDeactivateState.
    entry.actionStateToConfigure = true;
    playerActionSystem::actionStateInfo& state = hero.runner->actionStateInfoList.emplace_back();
    state.Name = "Searching";
    state.eventToActivateState.addListener([&] { fired.push_back("state"); });

    action.activateCustomAction(hero.object);
    // 20 steps of 0.02 s make 0.4 s: past the early event's 0.1, far from the late one's 5.
    step(20, 0.02f);
    hero.runner->stopAllActions();
    // The state is signalled at the start and again at the restoring; the early event fired
    // during the action fires again on the stop, the late one never.
    EXPECT_EQ(fired, (std::vector<std::string>{"state", "early", "state", "stopped", "early"}));
    // Another 6 s carries the clock beyond the late event's delay, so a timer that outlived the
    // stop would add a sixth entry.
    step(300, 0.02f);
    EXPECT_EQ(fired.size(), 5u);
}

// Weapons that note what the pausing and the restoring ask of them.
class notingWeapons : public playerWeaponsManager {
  public:
    // Not owned, and the overrides write through it without a null check, so it has to be set
    // before an action starts.
    std::vector<std::string>* journal = nullptr;
    // Answering true lets the pausing go on to its further weapon steps.
    bool isPlayerCarringWeapon() override {
        journal->push_back("weapons: carrying?");
        return true;
    }
    bool stopShootingFireWeaponIfActive() override {
        journal->push_back("weapons: stop shooting");
        return false;
    }
    // The overrides do not call the base class: the request is noted and no IK changes.
    void enableOrDisableIKOnWeaponsDuringAction(bool state) override {
        journal->push_back(std::string("weapons: IK ") + (state ? "on" : "off"));
    }
};

TEST_F(ActionEventsTest, PausingAndRestoringRunInTheirOrder) {
    character hero = makeCharacter("Hero");
    std::vector<std::string> journal;
    // Makes a listener that keeps the journal by reference and the text as a pointer, which suits
    // the string literals passed here.
    auto note = [&](const char* what) { return [&journal, what] { journal.push_back(what); }; };
    auto& weapons = hero.object->addComponent<notingWeapons>();
    weapons.setEnabled(false);
    weapons.journal = &journal;
    hero.runner->mainPlayerWeaponsManager = &weapons;
    auto& input = hero.object->addComponent<playerInputManager>();
    input.setEnabled(false);
    input.multiAxesList.emplace_back().axesName = "Weapons";
    input.multiAxesList.emplace_back().axesName = "Powers";
    input.multiAxesList.back().currentlyActive = false;  // already off before the action
    hero.runner->mainPlayerInputManager = &input;
    // Both inputs are listed for pausing though Powers is already off, so the restoring must bring
    // back the earlier state instead of switching everything on.
    hero.runner->inputToPauseOnActionIfoList = {{"Weapons"}, {"Powers"}};

    actionSystem& action = makeAction("Lever", 1, 0.5f);
    actionSystem::actionInfo& entry = action.actionInfoList[0];
    entry.disableIKWeaponsDuringAction = true;
    entry.setActionState = true;
    entry.actionStateName = "Pulling";
    entry.pauseActivationOfOtherCustomActions = true;
    hero.runner->actionStateInfoList.emplace_back().Name = "Pulling";
    hero.runner->actionStateInfoList[0].eventToDeactivateState.addListener(note("runner: state"));
    // The definition's events are enabled by flags like these; the runner's are attached without
    // one.
    action.useEventBeforeStartAction = true;
    action.useEventsOnStartEndAction = true;
    action.sendCurrentPlayerOnEvent = true;
    hero.runner->eventBeforeStartAction.addListener(note("runner: before start"));
    action.eventBeforeStartAction.addListener(note("definition: before start"));
    action.eventToSendCurrentPlayer.addListener(
        [&](SceneObject*) { journal.push_back("definition: player"); });
    hero.runner->eventOnStartAction.addListener(note("runner: start"));
    action.eventOnStartAction.addListener(note("definition: start"));
    hero.runner->eventOnEndAction.addListener(note("runner: end"));
    action.eventOnEndAction.addListener(note("definition: end"));
    hero.runner->eventAfterEndAction.addListener(note("runner: after end"));
    action.useEventAfterResumePlayer = true;
    action.eventAfterResumePlayer.addListener(note("definition: after resume"));

    action.activateCustomAction(hero.object);
    // Compared without a step in between, so the whole sequence must have run inside
    // activateCustomAction.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "runner: before start", "definition: before start", "definition: player",
                           // without a transition wait the animation starts before the pausing
                           "runner: state", "runner: start", "weapons: carrying?",
                           "weapons: stop shooting", "weapons: IK off", "definition: start"}));
    EXPECT_TRUE(hero.motor->actionActive);
    EXPECT_FALSE(input.getPlayerInputMultiAxesState("Weapons"));
    EXPECT_TRUE(hero.runner->activateCustomActionsPaused);

    // Emptied so that the next comparison holds only what the ending adds.
    journal.clear();
    stepUntil([&] { return !hero.runner->actionActive; }, 2);
    // The definition's after-resume event is not in this list because it comes after a delay of
    // its own, checked below.
    EXPECT_EQ(journal, (std::vector<std::string>{"runner: end", "definition: end", "runner: state",
                                                 "weapons: IK on", "runner: after end"}));
    EXPECT_FALSE(hero.motor->actionActive);
    EXPECT_TRUE(input.getPlayerInputMultiAxesState("Weapons"));
    EXPECT_FALSE(input.getPlayerInputMultiAxesState("Powers")) << "off before, off after";
    EXPECT_FALSE(hero.runner->activateCustomActionsPaused);
    journal.clear();
    // 7 steps of 0.02 s make 0.14 s, enough to pass the 0.1 s delay.
    step(7, 0.02f);
    EXPECT_EQ(journal, std::vector<std::string>{"definition: after resume"}) << "0.1 s later";
}

TEST_F(ActionEventsTest, SecondPausingWithinThreeTenthsLeavesTheWeaponsAlone) {
    character hero = makeCharacter("Hero");
    std::vector<std::string> journal;
    auto& weapons = hero.object->addComponent<notingWeapons>();
    weapons.setEnabled(false);
    weapons.journal = &journal;
    hero.runner->mainPlayerWeaponsManager = &weapons;
    actionSystem& first = makeAction("Short", 1, 0.1f);
    first.actionInfoList[0].disableIKWeaponsDuringAction = true;
    actionSystem& second = makeAction("Next", 1, 0.1f);
    second.actionInfoList[0].disableIKWeaponsDuringAction = true;
    step(10, 0.02f);  // a first pausing at game time 0 would read as "never put aside"
    first.activateCustomAction(hero.object);
    // The first pausing falls at about 0.2 s and its action lasts 0.1, so the second starts some
    // 0.1 s later, inside the three tenths.
    stepUntil([&] { return !hero.runner->actionActive; }, 1);
    journal.clear();
    second.activateCustomAction(hero.object);
    // Only the question is put. Neither the stop of shooting nor the IK request follows, although
    // the second entry asks for IK off too.
    EXPECT_EQ(journal, std::vector<std::string>{"weapons: carrying?"});
}

TEST_F(ActionEventsTest, RestoringADeadCharacterLeavesMovementAloneAndDropsTheWaitingAction) {
    character hero = makeCharacter("Hero");
    actionSystem& action = makeAction("Fall", 1, 5);
    actionSystem& waiting = makeAction("Later", 1, 5);
    action.activateCustomAction(hero.object);
    // Started while the first is running, this action does not replace it but is kept waiting for
    // the player to resume.
    waiting.activateCustomAction(hero.object);
    ASSERT_TRUE(hero.runner->actionFoundWaitingToPlayerResume);
    EXPECT_FALSE(hero.motor->canMove);
    // Set before the stop, because the restoring looks at it: movement the action took away is not
    // given back to a dead character.
    hero.motor->isDead = true;
    hero.runner->stopAllActions();
    EXPECT_FALSE(hero.runner->actionActive);
    EXPECT_FALSE(hero.motor->canMove);
    EXPECT_FALSE(hero.runner->actionFoundWaitingToPlayerResume);
    // The waiting action was dropped, not promoted: the current one is still the action that was
    // stopped.
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &action);
}

}  // namespace
