/*
 * Decides whether a jump gets an animation and fires the matching animator trigger through the
 * player controller. At start the controller receives the ground-jump flag and the take-off delay.
 * The two activate methods then ask the controller about its current state and return without
 * firing when a condition stands against it. The double jump also remembers when it last fired, so
 * that repeats inside a set wait can be refused.
 */
#include "src/character/controller/doubleJumpAnimationTrigger.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"

namespace {

const char* text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void doubleJumpAnimationTrigger::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

void doubleJumpAnimationTrigger::start() {
    if (playerController* controller = mainPlayerController.get())
        controller->enableOrDisableUseDelayOnGroundJumpState(groundJumpAnimationEnabled,
                                                             delayToEnterOnAirStateOnGroundJump);
}

void doubleJumpAnimationTrigger::activateGroundJumpAnimation() {
    if (ignoreGroundJumpAnimationActive) {
        print("ignoreGroundJumpAnimationActive");
        return;
    }
    playerController* controller = mainPlayerController.get();
    if (!groundJumpAnimationEnabled || !controller) return;
    const bool allowed = !controller->isCustomCharacterControllerActive() &&
                         !controller->isLastJumpActivatedExternally();
    print(std::string("canActivateAnimationResult ") + text(allowed));
    if (!allowed) return;
    if (groundJumpInPlaceAnimationTriggerID == 0)
        groundJumpInPlaceAnimationTriggerID =
            engine::Animator::stringToHash(groundJumpInPlaceAnimationTriggerName);
    if (groundJumpMovingAnimationTriggerID == 0)
        groundJumpMovingAnimationTriggerID =
            engine::Animator::stringToHash(groundJumpMovingAnimationTriggerName);
    // The controller's answer for a tolerance of 0.2 picks the trigger: the moving jump when true,
    // the jump in place when false.
    const bool moving = controller->isPlayerMoving(0.2f);
    print(moving ? "jump while moving" : "jump in place");
    controller->setAnimatorTrigger(moving ? groundJumpMovingAnimationTriggerName
                                          : groundJumpInPlaceAnimationTriggerName);
}

void doubleJumpAnimationTrigger::activateDoubleJumpAnimation() {
    playerController* controller = mainPlayerController.get();
    if (!doubleJumpAnimationEnabled || !controller) return;
    const float now = engine::Time::time();
    bool allowed = controller->canMove && !controller->isCustomCharacterControllerActive() &&
                   !controller->isAjustingToSurfaceToGrabInProcess() &&
                   !controller->fullBodyAwarenessActive && !controller->isPlayerUsingWeapons();
    // Until a first trigger has fired, lastTimeDoubleJump is just its starting 0, and at time 0.3
    // a wait of 0.5 would refuse the jump, so doubleJumped_ skips the test. After a trigger at
    // 10.0 the next one passes from 10.5 on.
    if (allowed && useMinWaitToUseAnimationAfterDoubleJump && doubleJumped_)
        allowed = now >= lastTimeDoubleJump + minWaitToUseAnimationAfterDoubleJump;
    if (!allowed) return;
    if (doubleJumpAnimationTriggerID == 0)
        doubleJumpAnimationTriggerID =
            engine::Animator::stringToHash(doubleJumpAnimationTriggerName);
    // The head component is optional: without one the animation still plays, with no pause in
    // looking.
    if (headTrack* head = mainHeadTrack.get())
        head->setPauseCanLookStateWithDuration(headTrackCanLookPauseDuration);
    controller->setAnimatorTrigger(doubleJumpAnimationTriggerName);
    // Recorded after every check has passed, so a refused attempt does not lengthen the wait.
    lastTimeDoubleJump = now;
    doubleJumped_ = true;
}

void doubleJumpAnimationTrigger::setIgnoreGroundJumpAnimationActiveState(bool state) {
    ignoreGroundJumpAnimationActive = state;
    print(std::string("ignoreGroundJumpAnimationActive ") + text(state));
}

void doubleJumpAnimationTrigger::setGroundJumpAnimationEnabledState(bool state) {
    groundJumpAnimationEnabled = state;
    print(std::string("groundJumpAnimationEnabled ") + text(state));
}
