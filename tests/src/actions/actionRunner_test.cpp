// The action runner: the start checks in their order, the waiting action and the stored queue,
// the stops on jump and in the air, the playback timing and the chaining of entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/boxCollider.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using action_testing::character;

// Plays actions on a simulated character and checks the runner through its public state, its log
// lines and its events. A test builds a character and definitions, sends a definition with
// activateCustomAction or the zone call, then steps frames. Starts, refusals and takeovers can be
// read right after the send, while the end of an animation shows up only as frames pass, because
// the fixture's root-motion pass calls the runner in lateUpdate while an action is active. Timing
// checks therefore allow a frame or two of slack. The runner logs its refusals once showDebugPrint
// is on, so the tests that read them set it first.
class ActionRunnerTest : public action_testing::ActionFixture {
  protected:
    // The runner's refusal lines logged since the last clear.
    std::vector<std::string> refusals() const {
        // Two kinds of line are kept: those that begin with the "can't play" text, and those that
        // hold " can play animation " anywhere, unless they begin with "Result". The success line
        // is thus returned as well, which lets the last stage of the order test use the same
        // comparison as the failures.
        std::vector<std::string> lines;
        for (const std::string& m : log.messages())
            if (m.rfind("can't play animation for ", 0) == 0 ||
                (m.find(" can play animation ") != std::string::npos && m.rfind("Result", 0) != 0))
                lines.push_back(m);
        return lines;
    }
};

// Comparing the whole list with a single string checks two things at once: which check failed
// first, and that the runner stopped there without logging the later ones.
TEST_F(ActionRunnerTest, StartChecksRunInTheirFixedOrderAndLogTheFirstFailure) {
    character hero = makeCharacter("Hero");
    hero.runner->showDebugPrint = true;
    hero.motor->originalRadius = 0.5f;
    hero.motor->originalHeight = 2;
    // All bits set, so the mask leaves out no layer and the ceiling can be met whichever layer it
    // is on.
    hero.motor->layer.value = ~0;
    actionSystem& lever = makeAction("Pull");
    actionSystem::actionInfo& entry = lever.actionInfoList[0];
    entry.useInteractionButtonToActivateAnimation = true;  // stays found, does not start
    entry.checkPlayerToNotCrouch = true;
    entry.checkIfPlayerCanGetUpFromCrouch = true;
    // The hero starts at z 0 and the place is at z 3, so the distance of 3 breaks the limit of 1.
    // The hero's yaw of 0 against the place's 90 breaks the limit of 30 degrees.
    lever.useMinDistanceToActivateAction = true;
    lever.minDistanceToActivateAction = 1;
    lever.useMinAngleToActivateAction = true;
    lever.minAngleToActivateAction = 30;
    Transform& place = object("Lever Place").transform();
    place.setPosition(Vector3(0, 0, 3));
    place.setEulerAngles(Vector3(0, 90, 0));
    lever.actionTransform = &place;
    auto& ceiling = objectWith<engine::BoxCollider>("Ceiling");
    // Centred at 1.2, under the standing height of 2 set above, so the crouching hero has no room
    // to get up.
    ceiling.transform().setPosition(Vector3(0, 1.2f, 0));
    hero.object->transform().setPosition(Vector3(0, 0, 0));
    step();

    // Everything fails at once; each step mends the check that was reported, and the next
    // one in the order is reported.
    hero.motor->canRagdollMove = false;
    // The three motor states are broken only after the frame above has run, just before the send.
    hero.motor->playerOnGround = false;
    hero.motor->crouching = true;
    struct stage {
        const char* expected;
        std::function<void()> mend;
    };
    // The order of the rows is the order of the runner's checks. A check added to the runner needs
    // its row at the same place, and its failing state set up before the send. The last row mends
    // nothing, since all checks pass by then.
    const std::vector<stage> stages = {
        {"can't play animation for ragdoll", [&] { hero.motor->canRagdollMove = true; }},
        {"can't play animation for ground", [&] { hero.motor->playerOnGround = true; }},
        {"can't play animation for crouch", [&] { hero.motor->crouching = false; }},
        {"can't play animation for not getting up",
         [&] { engine::Object::destroy(&ceiling.sceneObject()); }},
        {"can't play animation for distance",
         [&] { hero.object->transform().setPosition(Vector3(0, 0, 2.5f)); }},
        {"can't play animation for angle",
         [&] { hero.object->transform().setEulerAngles(Vector3(0, 100, 0)); }},
        {"Hero can play animation Pull 0", [] {}},
    };
    // The send runs the checks itself, so the first pass of the loop reads the line logged here.
    // Later passes read the line from the canPlayAnimation call at the end of the pass before.
    lever.setPlayerActionActive(hero.object);
    for (const stage& s : stages) {
        EXPECT_EQ(refusals(), std::vector<std::string>{s.expected});
        s.mend();
        step();
        // Cleared after the frame, not before it, so that lines logged while stepping don't mix
        // with the one from the next check.
        log.clear();
        hero.runner->canPlayAnimation();
    }
    // The loop ends with one more passing check, which leaves these values: distance 3 - 2.5 =
    // 0.5, and angle 90 - 100 = -10.
    EXPECT_NEAR(hero.runner->currentDistanceToTarget, 0.5f, 1e-4f);
    EXPECT_NEAR(hero.runner->currentAngleWithTarget, -10, 0.01f);

    // Facing the opposite way passes only with the opposite-angle switch.
    hero.object->transform().setEulerAngles(Vector3(0, 280, 0));
    // Yaw 280 is 170 degrees away from the place's 90, far over the limit of 30. With the switch
    // on, the facing is compared turned by 180 degrees: 280 becomes 100, and 90 - 100 gives -10
    // again.
    log.clear();
    EXPECT_FALSE(hero.runner->canPlayAnimation());
    lever.checkOppositeAngle = true;
    EXPECT_TRUE(hero.runner->canPlayAnimation());
    EXPECT_NEAR(hero.runner->currentAngleWithTarget, -10, 0.01f);
}

// Neither Door nor Chest has a right to interrupt, so both are refused while Climb runs. The slot
// holds one definition and a later refusal overwrites it.
TEST_F(ActionRunnerTest, RefusedActionsWaitInOneSlotAndTheLatestIsSentAfterTheRestoring) {
    character hero = makeCharacter("Hero");
    hero.runner->showDebugPrint = true;
    actionSystem& running = makeAction("Climb", 1, 1);
    actionSystem& first = makeAction("Door", 1, 1);
    actionSystem& second = makeAction("Chest", 1, 1);

    running.activateCustomAction(hero.object);
    ASSERT_TRUE(hero.runner->actionActive);
    log.clear();
    // Sending the running definition again is only logged. It neither restarts Climb nor takes the
    // waiting slot.
    running.activateCustomAction(hero.object);
    EXPECT_TRUE(
        log.contains("Climb is already the current action system, avoiding to activate it again"));
    first.activateCustomAction(hero.object);
    second.activateCustomAction(hero.object);
    EXPECT_TRUE(log.contains("current Action Can't be Stopped Climb 0"));
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &running);
    EXPECT_EQ(hero.runner->actionFoundWaitingResume.get(), &second);

    // At its end the waiting definition (the second) starts; the first is forgotten.
    stepUntil([&] { return hero.runner->getCurrentActionSystem() != &running; }, 2);
    // The result of stepUntil isn't checked above: if it ran out of time, Climb would still be
    // current and this line would fail.
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &second);
    EXPECT_TRUE(hero.runner->actionActive);
    EXPECT_FALSE(hero.runner->actionFoundWaitingToPlayerResume);
    stepUntil([&] { return !hero.runner->actionActive; }, 2);
    // An action that ends without removeActionOnEnd stays the current definition. That it is still
    // Chest also shows that Door was not started afterwards.
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &second);
}

// Covers three ways to take over: by entry name, by category and by canStopPreviousAction. No
// frame is stepped, so the changes happen inside the sends and no action can end by itself in
// between.
TEST_F(ActionRunnerTest, InterruptListsAndStopPreviousLetANewActionTakeOver) {
    character hero = makeCharacter("Hero");
    actionSystem& running = makeAction("Sit", 1, 5);
    running.categoryName = "Idle";
    bool interruptedByCategory = false;
    running.useEventOnInterruptedAction = true;
    running.eventOnInterruptedAction.addListener([&] { interruptedByCategory = true; });
    actionSystem& byName = makeAction("Stand", 1, 5);
    byName.canInterruptOtherActionActive = true;
    // The list is matched against the entry's name, which makeAction forms as the definition's
    // name plus the index, hence "Sit 0" and not "Sit".
    byName.actionListToInterrupt = {"Sit 0"};
    actionSystem& byCategory = makeAction("Dodge", 1, 5);
    byCategory.canInterruptOtherActionActive = true;
    byCategory.useCategoryToCheckInterrupt = true;
    byCategory.actionCategoryListToInterrupt = {"Idle"};

    running.activateCustomAction(hero.object);
    byName.activateCustomAction(hero.object);
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &byName);
    // A takeover by entry name leaves the interrupted event of Sit unfired; the takeover by
    // category further down fires it.
    EXPECT_FALSE(interruptedByCategory);

    running.activateCustomAction(hero.object);  // waits: "Sit" may not interrupt "Stand"
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &byName);
    running.canStopPreviousAction = true;
    running.activateCustomAction(hero.object);
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &running);
    byCategory.activateCustomAction(hero.object);
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &byCategory);
    EXPECT_TRUE(interruptedByCategory);
}

// The two queued definitions wait for the button, so they are found and stored but never become
// active. That leaves the runner free to start Removed at once.
TEST_F(ActionRunnerTest, StoredQueueHeadStartsWhenARemovedActionEndsAndLosesDestroyedOnes) {
    character hero = makeCharacter("Hero");
    actionSystem& queued = makeAction("Queued", 1, 1);
    queued.addActionToListStoredToPlay = true;
    queued.actionInfoList[0].useInteractionButtonToActivateAnimation = true;  // found, not played
    actionSystem& gone = makeAction("Gone", 1, 1);
    gone.addActionToListStoredToPlay = true;
    gone.actionInfoList[0].useInteractionButtonToActivateAnimation = true;
    queued.activateCustomAction(hero.object);
    gone.activateCustomAction(hero.object);
    queued.activateCustomAction(hero.object);  // already queued: not twice
    ASSERT_EQ(hero.runner->actionSystemListStoredToPlay.size(), 2u);
    // The queue isn't asserted straight after the destruction: a frame passes, then the runner is
    // told to drop the entries whose object is gone.
    engine::Object::destroy(&gone.sceneObject());
    step();
    hero.runner->checkEmptyActionSystemListStored();
    ASSERT_EQ(hero.runner->actionSystemListStoredToPlay.size(), 1u);

    actionSystem& removed = makeAction("Removed", 1, 0.5f);
    // This flag makes the difference to an ordinary end: the finished definition is removed from
    // the runner, which then turns to the stored queue.
    removed.actionInfoList[0].removeActionOnEnd = true;
    removed.activateCustomAction(hero.object);
    ASSERT_EQ(hero.runner->getCurrentActionSystem(), &removed);
    stepUntil([&] { return hero.runner->getCurrentActionSystem() != &removed; }, 2);
    // The head of the queue is sent again and stays queued.
    EXPECT_EQ(hero.runner->getCurrentActionSystem(), &queued);
    EXPECT_TRUE(hero.runner->actionFound);
    EXPECT_EQ(hero.runner->actionSystemListStoredToPlay.size(), 1u);

    // Leaving a zone drops the definition from the queue, and clears what was found.
    hero.runner->setPlayerActionDeactivate(&queued);
    EXPECT_TRUE(hero.runner->actionSystemListStoredToPlay.empty());
    EXPECT_FALSE(hero.runner->actionFound);
}

TEST_F(ActionRunnerTest, JumpAndTimeInTheAirStopTheAction) {
    character hero = makeCharacter("Hero");
    actionSystem& vault = makeAction("Vault", 1, 10);
    vault.actionInfoList[0].stopActionIfPlayerIsOnAir = true;
    vault.actionInfoList[0].delayToStopActionIfPlayerIsOnAir = 0.5f;
    vault.activateCustomAction(hero.object);
    // Only 0.1 s of the 10 s animation has passed here, so a stop within the next 2 s can't be its
    // natural end.
    step(5, 0.02f);
    ASSERT_TRUE(hero.runner->actionActive);
    hero.motor->playerOnGround = false;
    const float leftGround = engine::Time::time();
    const float stopped = stepUntil([&] { return !hero.runner->actionActive; }, 2, 0.02f);
    ASSERT_GT(stopped, 0);
    // With frames of 0.02 s and a delay of 0.5 s, the stop must fall after 0.48 s and no later
    // than 0.55 s from leaving the ground.
    EXPECT_GT(stopped, leftGround + 0.5f - 0.02f);
    EXPECT_LE(stopped, leftGround + 0.5f + 0.05f);

    // The jump stops an action only when its entry allows it.
    hero.motor->playerOnGround = true;
    actionSystem& sit = makeAction("Sit", 1, 10);
    sit.activateCustomAction(hero.object);
    hero.runner->inputCheckIfResumePlayerOnJump();
    EXPECT_TRUE(hero.runner->actionActive);
    sit.actionInfoList[0].jumpCanResumePlayer = true;
    hero.runner->inputCheckIfResumePlayerOnJump();
    EXPECT_FALSE(hero.runner->actionActive);
}

TEST_F(ActionRunnerTest, AnimationEndsAfterDurationAndDelayScaledByTheAnimatorSpeed) {
    struct timing {
        // Worked through: 2 / 1 / 1 + 0.5 = 2.5, then 1 / 1 / 0.5 + 0 = 2, and 2 / 2 / 0.5 + 1 =
        // 3.
        float duration, speed, animatorSpeed, delay, expectedEnd;
    };
    // End, in seconds after the animation started: duration / speed / min(animator, 1) + delay.
    for (const timing& t :
         {timing{2, 1, 1, 0.5f, 2.5f}, timing{1, 1, 0.5f, 0, 2.0f}, timing{2, 2, 0.5f, 1, 3.0f}}) {
        character hero = makeCharacter("Hero");
        auto& animator = hero.object->addComponent<Animator>();
        animator.speed = t.animatorSpeed;
        hero.runner->mainAnimator = &animator;
        actionSystem& action = makeAction("Timed", 1, t.duration);
        action.actionInfoList[0].animationSpeed = t.speed;
        action.actionInfoList[0].delayToPlayAnimation = t.delay;
        const float sent = engine::Time::time();
        action.activateCustomAction(hero.object);
        const float started = stepUntil([&] { return hero.runner->startAction; }, 2);
        // The delay counts twice: once between the send and the start, and again in the end time
        // measured from the start. In the third case the animation starts 1 s after the send and
        // ends 3 s after that.
        EXPECT_NEAR(started - sent, t.delay, 0.02f);
        EXPECT_NEAR(hero.runner->getCurrentActionDuration(), t.expectedEnd, 1e-4f);
        const float ended = stepUntil([&] { return !hero.runner->actionActive; }, 5);
        EXPECT_NEAR(ended - hero.runner->lastTimeAnimationPlayed, t.expectedEnd, 0.02f);
    }

    // A stopped animator never reaches the end.
    character frozen = makeCharacter("Frozen");
    auto& animator = frozen.object->addComponent<Animator>();
    frozen.runner->mainAnimator = &animator;
    actionSystem& action = makeAction("Frozen", 1, 0.5f);
    action.activateCustomAction(frozen.object);
    // Two frames let the animation begin at normal speed before the animator is stopped. The 100
    // frames after that cover 2 s, four times the entry's duration.
    step(2, 0.02f);
    animator.speed = 0;
    step(100, 0.02f);
    EXPECT_TRUE(frozen.runner->actionActive);
}

TEST_F(ActionRunnerTest, ChainedEntriesPlayBackToBackUntilOneRestores) {
    character hero = makeCharacter("Hero");
    actionSystem& chain = makeAction("Chain", 3, 0.3f);
    // Only the first two entries are changed. The third keeps resumePlayerAfterAction from
    // makeAction, and that ends the chain.
    for (int i = 0; i < 2; ++i) {
        chain.actionInfoList[static_cast<size_t>(i)].resumePlayerAfterAction = false;
        chain.actionInfoList[static_cast<size_t>(i)].increaseActionIndexAfterComplete = true;
    }
    std::vector<std::string> played;
    hero.runner->eventBeforeStartAction.addListener(
        [&] { played.push_back(hero.runner->currentActionName); });
    chain.activateCustomAction(hero.object);
    stepUntil([&] { return !hero.runner->actionActive; }, 3);
    EXPECT_EQ(played, (std::vector<std::string>{"Chain 0", "Chain 1", "Chain 2"}));
    // The runner advances through the entries on its own index, so sending the same definition
    // again starts at "Chain 0", which the second half relies on.
    EXPECT_EQ(chain.currentActionInfoIndex, 0) << "the definition's index is left alone";

    // An entry waiting for the button holds the character until the next press.
    played.clear();
    chain.actionInfoList[0].waitForNextPlayerInteractionButtonPress = true;
    chain.actionInfoList[0].useInteractionButtonToActivateAnimation = true;
    chain.activateCustomAction(hero.object);
    EXPECT_TRUE(played.empty()) << "the first entry waits for the button too";
    // Stands for the button press. The first press plays entry 0, which then holds the character,
    // and only the second press moves on to entry 1.
    hero.runner->playCurrentAnimation();
    stepUntil([&] { return hero.runner->waitingForNextPlayerInput; }, 2);
    step(20);
    EXPECT_TRUE(hero.runner->actionActive);
    EXPECT_EQ(played, std::vector<std::string>{"Chain 0"});
    hero.runner->playCurrentAnimation();
    EXPECT_EQ(played, (std::vector<std::string>{"Chain 0", "Chain 1"}));
}

TEST_F(ActionRunnerTest, NoTransitionCheckStartsTheAnimationBeforeThePausing) {
    character hero = makeCharacter("Hero");
    actionSystem& action = makeAction("Quick", 1, 1);
    bool startedBeforePause = false;
    // The flag is overwritten whenever the event fires. The second half starts with it true, so
    // finding it false also proves that the event fired again.
    hero.runner->eventOnStartAction.addListener(
        [&] { startedBeforePause = hero.runner->playingAnimation; });
    action.activateCustomAction(hero.object);
    EXPECT_TRUE(startedBeforePause);

    action.actionInfoList[0].ignoreAnimationTransitionCheck = false;
    // The first send is still active, and sending a definition that is already running is ignored,
    // so it has to be stopped before the resend.
    hero.runner->stopAllActions();
    action.activateCustomAction(hero.object);
    EXPECT_FALSE(startedBeforePause) << "the transition wait lasts at least one frame";
}

}  // namespace
