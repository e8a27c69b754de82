/*
 * Blends the character's hands onto grips on a melee weapon through the animator's IK goals. Other
 * code switches the component on and picks the hands; each IK pass then decides whether the player
 * is busy, moves every enabled hand's weight toward 0 or 1, and writes the goals whose weight is
 * high enough. Busy states normally drop the weights at once, whereas a paused IK body, a running
 * action, an aimed bow or the cutting mode fade them. The weights live in handInfoList and carry
 * over from pass to pass, so switching off has to zero them.
 */
#include "src/character/body/handsOnMeleeWeaponIKSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace {

const char* text(bool b) {
    return b ? "True" : "False";
}

// Moves by at most maxDelta and lands exactly on the target: 0.5 toward 0 with a step of 0.1 gives
// 0.4, while 0.95 toward 1 gives 1. The exact landing lets the caller compare weights with !=.
float stepToward(float value, float target, float maxDelta) {
    if (std::fabs(target - value) <= maxDelta) return target;
    return value + (target > value ? maxDelta : -maxDelta);
}

}  // namespace

void handsOnMeleeWeaponIKSystem::start() {
    // References that are already assigned are kept; only empty ones are looked up on this object.
    if (!animator) animator = sceneObject().getComponent<engine::Animator>();
    if (!IKManager) IKManager = sceneObject().getComponent<IKSystem>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    // The melee side tells the hands when an aimed bow or the cutting mode takes the weapon.
    if (!mainMeleeWeaponsGrabbedManager)
        mainMeleeWeaponsGrabbedManager = sceneObject().getComponent<meleeWeaponsGrabbedManager>();
}

// Reads the usingHands member, so updateOnAnimatorIKState must refresh it first. A missing
// controller counts as busy, and hands in use do not count while an object is grabbed.
bool handsOnMeleeWeaponIKSystem::playerIsBusy() const {
    const playerController* c = playerControllerManager.get();
    if (!c) return true;
    const bool grabbed = IKManager && IKManager->isObjectGrabbed();
    if ((usingHands && !grabbed) || c->firstPersonActive || c->isPlayerOnFFOrZeroGravityModeOn())
        return true;
    return c->usingCloseCombatActive || c->isDead || adjustHandsPaused || c->usingJetpack ||
           c->flyModeActive || c->swimModeActive;
}

void handsOnMeleeWeaponIKSystem::zeroHands() {
    // The stored count is 0 until the first activation or hand selection, and the minimum keeps
    // the loop in range if the list has shrunk since.
    const int count = std::min(handInfoListCount, static_cast<int>(handInfoList.size()));
    for (int i = 0; i < count; ++i) {
        handInfo& hand = handInfoList[i];
        hand.currentIKWeight = hand.IKBodyWeigthTarget = 0;
        hand.bodyPartBusy = false;
    }
}

void handsOnMeleeWeaponIKSystem::setActiveState(bool state) {
    // While adjustHandsEnabled is false, requests to switch off are ignored as well as requests to
    // switch on. Repeating the current state fires no event.
    if (!adjustHandsEnabled || state == handsOnMeleeActive) return;
    handsOnMeleeActive = state;
    if (state) {
        // Done on the first activation only, so a later change of weightLerpSpeed does not
        // overwrite the saved original.
        if (!valuesInitialized) {
            originalWeightLerpSpeed = weightLerpSpeed;
            handInfoListCount = static_cast<int>(handInfoList.size());
            valuesInitialized = true;
        }
        lastTimeHandsActive = engine::Time::time();
        if (useEventsOnActiveStateChange) eventOnActive.invoke();
    } else {
        // The IK pass returns early once inactive, so weights left here would stay and the next
        // activation would start from them.
        zeroHands();
        if (useEventsOnActiveStateChange) eventOnDeactivate.invoke();
    }
}

// The hand that is not chosen is always switched off, whatever `state` is, unless both are
// requested. For example, (true, true, false) enables the right hand and drops the left one's
// weight to 0 at once.
void handsOnMeleeWeaponIKSystem::enableOrDisableRightOrLeftHand(bool state, bool isRightHand,
                                                                bool setStateOnBothHands) {
    handInfoListCount = static_cast<int>(handInfoList.size());
    if (showDebugPrint)
        engine::Debug::log(
            std::string(text(state)) + " " + text(isRightHand) + " " + text(setStateOnBothHands),
            this);
    for (handInfo& hand : handInfoList) {
        if (hand.isRightHand == isRightHand || setStateOnBothHands) {
            hand.IKBodyPartEnabled = state;
        } else {
            hand.IKBodyPartEnabled = false;
            hand.bodyPartBusy = false;
            hand.currentIKWeight = hand.IKBodyWeigthTarget = 0;
        }
        if (showDebugPrint)
            engine::Debug::log(
                hand.Name + " " + text(hand.IKBodyPartEnabled) + " " + text(hand.bodyPartBusy),
                this);
    }
    // Events go out in a second loop so that listeners find both hands already settled. They fire
    // on each call, even when a hand's state has not changed.
    for (handInfo& hand : handInfoList) {
        if (showDebugPrint)
            engine::Debug::log(
                std::string(text(hand.isRightHand)) + " " + text(hand.IKBodyPartEnabled), this);
        if (!hand.useEventOnIKPartEnabledStateChange) continue;
        if (hand.IKBodyPartEnabled)
            hand.eventOnIKPartEnabled.invoke();
        else
            hand.eventOnIKPartDisabled.invoke();
    }
}

void handsOnMeleeWeaponIKSystem::disableStateIfNotCurrentlyActiveOnIKSystem() {
    if (!handsOnMeleeActive) return;
    IKSystem* hub = IKManager.get();
    // With no IK hub this counts as not being the current client, so the state is switched off.
    if (!hub || !hub->checkIfTemporalOnAnimatorIKComponentIfIsCurrent(this)) setActiveState(false);
}

void handsOnMeleeWeaponIKSystem::updateOnAnimatorIKState() {
    if (!handsOnMeleeActive) return;
    playerController* c = playerControllerManager.get();
    engine::Animator* anim = animator.get();
    IKSystem* hub = IKManager.get();
    if (!c || !anim) return;
    const float dt = engine::Time::fixedDeltaTime();
    isThirdPersonView = !c->firstPersonActive;
    usingHands = hub && hub->getUsingHands() && !hub->isObjectGrabbed();
    // The wait after activation counts as busy: activated at time 10 with a wait of 0.5, the hands
    // stay busy until 10.5.
    isBusy =
        playerIsBusy() || engine::Time::time() < lastTimeHandsActive + minWaitTimeToActiveHands;
    // An aimed bow and the cutting mode hold the weapon with their own poses.
    const meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    const bool yield = (hub && hub->isIKBodyPaused()) || c->actionActive ||
                       (melee && (melee->isAimingBowActive() || melee->isCuttingModeActive()));

    // Returning here writes no goals in this pass, so the hands let go at once. With
    // smoothBusyDisableActive set, hands in use elsewhere reach the loop below and fade out
    // instead.
    if (isBusy && !smoothBusyDisableActive) {
        zeroHands();
        return;
    }
    const int count = std::min(handInfoListCount, static_cast<int>(handInfoList.size()));
    for (int i = 0; i < count; ++i) {
        handInfo& hand = handInfoList[i];
        if (!hand.IKBodyPartEnabled) continue;
        currentWeightLerpSpeed = busyBodyPartWeightLerpSpeed;
        if (yield || usingHands) {
            if (!hand.bodyPartBusy) {
                hand.bodyPartBusy = true;
                hand.IKBodyWeigthTarget = 0;
            }
        } else {
            hand.bodyPartBusy = false;
            hand.IKBodyWeigthTarget = 1;
            currentWeightLerpSpeed = weightLerpSpeed;
        }
        // With a speed of 2 and a fixed step of 0.02, a weight moves 0.04 per pass, so a full fade
        // takes 25 passes.
        if (hand.currentIKWeight != hand.IKBodyWeigthTarget)
            hand.currentIKWeight = stepToward(hand.currentIKWeight, hand.IKBodyWeigthTarget,
                                              currentWeightLerpSpeed * dt);
        // A busy hand keeps its last goal while its weight fades, so it does not chase a weapon
        // that another pose is moving. A missing grip also leaves the last goal in place.
        if (!hand.bodyPartBusy) {
            if (Transform* grip = hand.targetToFollow.get()) {
                hand.IKGoalPosition = grip->position();
                hand.IKGoalRotation = grip->rotation();
            }
        }
        // At or below minIKValue nothing is written, which leaves the hand to the animation.
        if (hand.currentIKWeight > minIKValue) {
            anim->setIKRotationWeight(hand.IKGoal, hand.currentIKWeight);
            anim->setIKPositionWeight(hand.IKGoal, hand.currentIKWeight);
            anim->setIKPosition(hand.IKGoal, hand.IKGoalPosition);
            anim->setIKRotation(hand.IKGoal, hand.IKGoalRotation);
        }
    }
}

void handsOnMeleeWeaponIKSystem::enableHandsCheckPausedWithDelayActive(float duration) {
    // A second call restarts the wait; were the earlier task left running, it would clear the flag
    // before the new duration ended.
    stopTask(delayToResumeStateCoroutine);
    handsCheckPausedWithDelayActive = false;
    delayToResumeStateCoroutine = startTask(delayTask(duration));
}

engine::Task handsOnMeleeWeaponIKSystem::delayTask(float duration) {
    handsCheckPausedWithDelayActive = true;
    co_await engine::WaitForSeconds{duration};
    handsCheckPausedWithDelayActive = false;
}

void handsOnMeleeWeaponIKSystem::stopUpdateDelayToResumeStateCoroutine() {
    stopTask(delayToResumeStateCoroutine);
    // A stopped task never reaches its own last line, so the flag must be cleared here.
    handsCheckPausedWithDelayActive = false;
}
