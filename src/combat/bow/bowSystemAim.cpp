// The bow's aim: loading and unloading, the aim state with its camera state and events, the shot
// itself, the bow state task, the slow motion in the air and the extra body rotation blend.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/playerActionSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/bow/arrowManager.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/core/utils/QRN_Utils.h"

namespace {
// Unscaled time, so the bow's time stamps and its gravity delay keep real seconds while bullet
// time slows the scaled clock.
float realTime() {
    return Time::unscaledTime();
}
}  // namespace

// Entry point for starting and ending the aim. The checks up front can refuse the change; past
// them, an unfired arrow's load is cancelled and setBowLoadedState carries the new state to the
// rest of the character.
void bowSystem::setAimState(bool state) {
    if (!bowActive) return;
    if (showDebugPrint) Debug::log(std::string("aim ") + (state ? "True" : "False"));
    // With weapon input blocked no aim can start, but one whose press was accepted earlier may
    // still end, so the player isn't stuck aiming. aimInputPressedDown is the record of that
    // press.
    if (!canUseWeaponsInput()) {
        if (state) return;
        if (!aimInputPressedDown) {
            Debug::log("no input down pressed before, cancelling");
            return;
        }
    }
    // The inventory is checked first so that arrowsAvailableToFire is up to date. Having no arrows
    // stops the aim only for a type that counts its arrows in the inventory, and the index is
    // tested against the list's bounds before that type is read.
    if (state && !bowLoadedActive && arrowsManagedByInventory) {
        if (arrowManager* arrows = mainArrowManager.get()) arrows->checkIfArrowsFoundOnInventory();
        if (!arrowsAvailableToFire && currentSimpleWeaponSystem &&
            currentMultipleArrowTypeIndex >= 0 &&
            currentMultipleArrowTypeIndex < static_cast<int>(bowWeaponSystemInfoList.size()) &&
            bowWeaponSystemInfoList[currentMultipleArrowTypeIndex].checkArrowsOnInventory)
            return;
    }
    // Nothing was loaded and there are no arrows, so there is no aim to undo. Returning here keeps
    // the end-of-aim events and the camera restore from running without a matching start.
    if (!state && !bowLoadedActive && arrowsManagedByInventory) {
        if (arrowManager* arrows = mainArrowManager.get()) arrows->checkIfArrowsFoundOnInventory();
        if (!arrowsAvailableToFire) {
            if (showDebugPrint) Debug::log("no arrows available when releasing the aim button");
            return;
        }
    }
    aimInputPressedDown = state;
    // An arrow was loaded but not shot, so this counts as a cancelled load: its action is stopped
    // and listeners are told. After a shot arrowIsFired is true and the step is skipped.
    if (bowLoadedActive && !arrowIsFired) {
        if (playerActionSystem* actions = mainPlayerActionSystem.get())
            actions->stopCustomActionIfCurrentlyActive(loadArrowActionName);
        if (showDebugPrint) Debug::log("bow loaded but not fired");
        eventOnCancelLoadBowOnStopAim.invoke();
    }
    setBowLoadedState(state);
    lastTimeAimBow = realTime();
    lastTimePullBow = 0;
    if (!state) setPositionToPlaceArrowActiveState(false);
}

// Spreads the loaded state over strafing, the load action, the arrow in the hand, body and head,
// and finally setAimBowState for the events and camera. setAimState does the permission checks;
// this method has none of its own.
void bowSystem::setBowLoadedState(bool state) {
    bowLoadedActive = state;
    if (showDebugPrint) Debug::log(std::string("bowLoadedActive ") + (state ? "True" : "False"));
    playerController* controller = mainPlayerController.get();
    playerCamera* camera = mainPlayerCamera.get();
    // The 2.5D view makes the character strafe during the aim even when the setting is off.
    const bool strafe = activateStrafeOnlyWhenAimingBow || (camera && camera->is2_5ViewActive());
    if (state) {
        if (controller) {
            controller->setCurrentStrafeIDValue(loadedBowMovementID);
            if (strafe) controller->activateOrDeactivateStrafeMode(true);
        }
        if (playerActionSystem* actions = mainPlayerActionSystem.get())
            actions->activateCustomAction(loadArrowActionName);
        // A new load counts as not fired, so leaving the aim before the shot is treated as a
        // cancel by setAimState.
        arrowIsFired = false;
        checkSpawnArrowInPlayerHand();
    } else {
        if (controller) {
            controller->setCurrentStrafeIDValue(regularBowMovementID);
            if (strafe) controller->activateOrDeactivateStrafeMode(false);
        }
        setPositionToPlaceArrowActiveState(false);
        // Cleared before setAimBowState runs below, because that method skips the camera while
        // this flag is set. If the aim began without a camera change, checkCameraState finds no
        // stored name and leaves the camera alone.
        fireArrowWithoutAimActive = false;
        stopAimAfterFiringArrowWithoutAimActive = false;
    }
    checkUpperBodyRotationSystemValues(state);
    if (headTrack* head = mainHeadTrack.get()) {
        head->headTrackActiveWhileAiming = state;
        head->canUseHeadTrackOnLockedCameraActive = state;
    }
    if (activateAimingStateOnPlayerControllerEnabled && controller)
        controller->enableOrDisableAiminig(state);
    if (useUpperBodyRotationSystemToAim) checkSetExtraRotationCoroutine(state);
    setAimBowState(state);
    // A delayed cancel still pending belongs to the state just left; if it stayed, it could end an
    // aim started after it.
    stopCancelBowStateCoroutine();
}

// The upper body system and the head track weight are alternatives. With the first one in use the
// method returns before touching the head weight, even when the body component is missing.
void bowSystem::checkUpperBodyRotationSystemValues(bool state) {
    if (useUpperBodyRotationSystemToAim) {
        upperBodyRotationSystem* body = mainUpperBodyRotationSystem.get();
        if (!body) return;
        body->enableOrDisableIKUpperBody(state);
        if (setNewUpperBodyRotationValues) {
            if (state) {
                body->setHorizontalBendingMultiplierValue(horizontalBendingMultiplier);
                body->setVerticalBendingMultiplierValue(verticalBendingMultiplier);
            } else {
                // The values to go back to are kept by the body system itself, so the bow stores
                // no copy of them.
                body->setHorizontalBendingMultiplierValue(
                    body->originalHorizontalBendingMultiplier);
                body->setVerticalBendingMultiplierValue(body->originalVerticalBendingMultiplier);
            }
        }
        return;
    }
    if (headTrack* head = mainHeadTrack.get()) {
        if (state)
            head->setCameraBodyWeightValue(headTrackBodyWeightOnAim);
        else
            head->setOriginalCameraBodyWeightValue();
    }
}

// Sets the flag before the events fire, so code called from them, and the bow state task, already
// read the new state. Camera, held bow collider and bullet time follow after the events.
void bowSystem::setAimBowState(bool state) {
    if (!bowActive) return;
    aimingBowActive = state;
    grabbedObjectMeleeAttackSystem* melee = mainGrabbedObjectMeleeAttackSystem.get();
    if (melee) melee->setAimBowState(state);
    if (state) {
        eventOnStartAim.invoke();
        checkBowEventOnStartAim();
    } else {
        eventOnEndAim.invoke();
        checkBowEventOnEndAim();
    }
    // An arrow fired without aiming leaves the camera as it is.
    if (!fireArrowWithoutAimActive) checkCameraState(state);
    // The held bow collides with the world only while it is aimed.
    if (activateBowCollisionWhenAiming && melee)
        melee->setGrabbedObjectClonnedColliderEnabledState(aimingBowActive);
    checkEventOnBulletTimeState(state);
}

void bowSystem::checkBowEventOnStartAim() {
    if (bowHolderSystem* holder = getCurrentBowHolderSystem()) holder->checkEventOnStartAim();
}
void bowSystem::checkBowEventOnEndAim() {
    if (bowHolderSystem* holder = getCurrentBowHolderSystem()) holder->checkEventOnEndAim();
}
void bowSystem::checkEventOnCancelBowAction() {
    if (bowHolderSystem* holder = getCurrentBowHolderSystem())
        holder->checkEventOnCancelBowAction();
}

// Stores the camera state's name when the aim starts and goes back to it when the aim ends. An
// empty previousCameraState means there is nothing to restore, so a second end in a row does
// nothing.
void bowSystem::checkCameraState(bool state) {
    playerCamera* camera = mainPlayerCamera.get();
    const playerController* controller = mainPlayerController.get();
    if (!camera || (controller && controller->isPlayerOnFirstPerson()) ||
        (!setNewCameraStateOnThirdPerson && !setNewCameraStateOnFBA))
        return;
    const bool fba = camera->isFullBodyAwarenessActive();
    if (state) {
        previousCameraState = camera->getCurrentStateName();
        if (!fba)
            camera->setCameraStateOnlyOnThirdPerson(newCameraStateOnThirdPerson);
        else if (setNewCameraStateOnFBA)
            camera->setCameraState(newCameraStateOnFBA);
        return;
    }
    if (previousCameraState.empty()) return;
    // If the camera was already in the aim state when the aim started, the stored name equals the
    // aim state's name and no switch back is made.
    if (fba) {
        if (previousCameraState != newCameraStateOnFBA) camera->setCameraState(previousCameraState);
    } else if (previousCameraState != newCameraStateOnThirdPerson) {
        camera->setCameraStateOnlyOnThirdPerson(previousCameraState);
    }
    previousCameraState.clear();
}

// Does the bookkeeping of a shot: action, event, arrow count and durability. It makes no direct
// call to the shooter, and it does nothing unless an arrow is loaded.
void bowSystem::fireLoadedArrow() {
    if (!bowActive || !bowLoadedActive) return;
    if (playerActionSystem* actions = mainPlayerActionSystem.get())
        actions->activateCustomAction(fireArrowActionName);
    // From here on the end of the aim is no longer a cancelled load for setAimState.
    arrowIsFired = true;
    lastTimeShootArrow = realTime();
    eventOnFireArrow.invoke();
    if (arrowsManagedByInventory && checkArrowsOnInventory)
        if (arrowManager* arrows = mainArrowManager.get()) {
            arrows->useArrowFromInventory(1);
            // Has to follow the use of the arrow, so that the check sees the reduced amount and
            // the last arrow starts the delayed cancel.
            checkIfArrowsFoundOnInventoryToCancelBowState();
        }
    if (grabbedObjectMeleeAttackSystem* melee = mainGrabbedObjectMeleeAttackSystem.get())
        melee->checkDurabilityOnAttackOnCurrentWeapon(ignoreDurability,
                                                      generalAttackDurabilityMultiplier);
    lastAmountOfFiredProjectiles++;
}

void bowSystem::checkIfArrowsFoundOnInventoryToCancelBowState() {
    arrowManager* arrows = mainArrowManager.get();
    if (!arrows) return;
    arrows->checkIfArrowsFoundOnInventory();
    if (arrowsAvailableToFire) return;
    // Replaces a cancel that is already waiting, so one runs at a time and the delay counts from
    // the latest check.
    stopCancelBowStateCoroutine();
    cancelBowCoroutine = startTask(cancelBowOnEmpty());
}

engine::Task bowSystem::cancelBowOnEmpty() {
    cancelBowCoroutineActive = true;
    // The wait is in real time, so slow motion doesn't stretch it. The aim may end in the
    // meantime, hence the test of bowLoadedActive afterwards.
    co_await engine::waitForSecondsRealtime(cancelBowStateOnEmptyArrowsWaitDelay);
    cancelBowCoroutineActive = false;
    // Keep this as the last step: the call leads through setBowLoadedState to
    // stopCancelBowStateCoroutine, which stops this very task.
    if (bowLoadedActive) setAimState(false);
}

void bowSystem::stopUpdateBowStateCoroutine() {
    stopTask(bowStateCoroutine);
    // With this cleared, a restarted task handles its first grounded step as a landing, which also
    // releases a move input that was left paused.
    onGroundState = false;
}

void bowSystem::stopCancelBowStateCoroutine() {
    stopTask(cancelBowCoroutine);
    cancelBowCoroutineActive = false;
}

void bowSystem::stopCheckIfPlayerOnGroundCoroutine() {
    stopTask(groundCoroutine);
}

// ---- the bow state task ----

engine::Task bowSystem::updateBowState() {
    while (bowActive) {
        co_await engine::waitForFixedUpdate();
        // The bow may have been put away during the wait, so the flag is tested again before
        // anything is touched.
        if (!bowActive) break;
        playerController* controller = mainPlayerController.get();
        const bool onGround = !controller || controller->isPlayerOnGround();
        // onGroundState holds the answer of the step before, which lets the two branches tell
        // standing from landing. On the step in which the player leaves the ground, this branch
        // still runs once more.
        if (onGroundState) {
            if (!onGround) onGroundState = false;
            if (!canMoveWhileUsingBowEnabled && controller) {
                if (aimingBowActive || fireArrowWithoutAimActive) {
                    // pauseMoveInputActive remembers that the pause was made here, so the input is
                    // reset once per aim and not on every step, and released only after such a
                    // pause.
                    if (!pauseMoveInputActive) {
                        controller->setMoveInputPausedState(true);
                        controller->resetPlayerControllerInput();
                        pauseMoveInputActive = true;
                    }
                } else if (pauseMoveInputActive) {
                    controller->setMoveInputPausedState(false);
                    pauseMoveInputActive = false;
                }
            }
            if (onGround && controller && controller->isCrouching()) {
                if (bowLoadedActive) setAimState(false);
                // Cleared after the call, because with weapon input blocked setAimState refuses to
                // end an aim once this flag is false.
                aimInputPressedDown = false;
            }
        } else if (onGround) {
            onGroundState = true;
            if (stopAimBowOnLanding && aimingBowActive) {
                if (bowLoadedActive) setAimState(false);
                aimInputPressedDown = false;
            }
            // An aim that ended in mid-air didn't reach the release in the other branch. If the
            // player is still aiming on the ground, the next step pauses the input again.
            if (pauseMoveInputActive && controller) {
                controller->setMoveInputPausedState(false);
                pauseMoveInputActive = false;
            }
        }
        // Two timers share one start mark. With a fire delay of 1 and a stop wait of 0.4, an arrow
        // goes off after one second and the aim ends 0.4 seconds later. The wait must be shorter
        // than the delay, or the first branch wins and fires again.
        if (fireArrowWithoutAimActive) {
            if (Time::time() > lastTimeCheckFireArrowWithoutAim + delayToFireBowWithoutAim) {
                inputFireArrow();
                if (!autoFireArrowsWithoutAim) stopAimAfterFiringArrowWithoutAimActive = true;
                lastTimeCheckFireArrowWithoutAim = Time::time();
            } else if (stopAimAfterFiringArrowWithoutAimActive &&
                       Time::time() > lastTimeCheckFireArrowWithoutAim + waitTimeToStopAutoFire) {
                // Cleared here as well as in setBowLoadedState, since setAimState can return
                // before it gets that far.
                fireArrowWithoutAimActive = false;
                setAimState(false);
                stopAimAfterFiringArrowWithoutAimActive = false;
            }
        }
    }
}

// ---- slow motion in the air ----

void bowSystem::checkEventOnBulletTimeState(bool state) {
    const playerController* controller = mainPlayerController.get();
    const bool onGround = !controller || controller->isPlayerOnGround();
    if (!activateBulletTimeOnAir) {
        stopCheckIfPlayerOnGroundCoroutine();
        groundCoroutine = startTask(checkIfPlayerOnGround(false));
        return;
    }
    if (state) {
        // Slow motion belongs to an aim begun in the air; one begun on the ground doesn't gain it
        // by jumping later.
        if (onGround) return;
        QRN_Utils::activateTimeBulletXSeconds(0, bulletTimeScale);
        bulletTimeOnAirActive = true;
        stopCheckIfPlayerOnGroundCoroutine();
        // This watch ends the slow motion on landing, even if the bow is still aimed.
        groundCoroutine = startTask(checkIfPlayerOnGround(true));
        if (animationSpeedOnBulletTime != 1)
            if (playerController* c = mainPlayerController.get())
                c->setReducedVelocity(animationSpeedOnBulletTime);
        if (useEventOnBulletTime) eventOnBulletTimeStart.invoke();
        return;
    }
    // After a landing the flag is already cleared, so ending the aim later doesn't reset the time
    // scale a second time.
    if (bulletTimeOnAirActive) {
        endBulletTime();
        stopCheckIfPlayerOnGroundCoroutine();
    }
}

// Undoes the slow motion for both ways out, the end of the aim and the landing. Gravity is reset
// even if the aim was too short for the ground watch to have changed it.
void bowSystem::endBulletTime() {
    QRN_Utils::activateTimeBulletXSeconds(0, 1);
    bulletTimeOnAirActive = false;
    if (playerController* c = mainPlayerController.get()) {
        if (animationSpeedOnBulletTime != 1) c->setNormalVelocity();
        if (reduceGravityMultiplerOnBulletTimeOnAir) c->setGravityMultiplierValue(true, 0);
    }
    if (useEventOnBulletTime) eventOnBulletTimeEnd.invoke();
}

// Waits frame by frame until the player lands, then ends bullet time if it is still on. A missing
// controller counts as landed, so the task can't wait forever on a removed player.
engine::Task bowSystem::checkIfPlayerOnGround(bool bulletTimeChecking) {
    const float startTime = realTime();
    bool gravityChanged = false;
    while (true) {
        co_await engine::nextFrame();
        playerController* controller = mainPlayerController.get();
        if (!controller || controller->isPlayerOnGround()) break;
        // Gravity is changed once, after 0.3 real seconds in the air. At a time scale of 0.2 that
        // is about 0.06 seconds of game time.
        if (bulletTimeChecking && reduceGravityMultiplerOnBulletTimeOnAir && !gravityChanged &&
            realTime() > startTime + 0.3f) {
            controller->setGravityMultiplierValue(false, gravityMultiplerOnBulletTimeOnAir);
            gravityChanged = true;
        }
    }
    co_await engine::nextFrame();
    // Tested again because the aim may have ended bullet time during the wait.
    if (bulletTimeChecking && activateBulletTimeOnAir && bulletTimeOnAirActive) endBulletTime();
}

// ---- extra body rotation ----

void bowSystem::checkSetExtraRotationCoroutine(bool state) {
    // With no extra rotation set there is nothing to do, except when the aim ends while
    // targetRotation is not yet 0: then the blend still runs to take out what is left.
    if (extraUpperBodyRotation == 0 && (state || targetRotation == 0)) return;
    stopTask(extraRotationCoroutine);
    extraRotationCoroutine = startTask(setExtraRotation(state));
}

engine::Task bowSystem::setExtraRotation(bool state) {
    const float target = state ? extraUpperBodyRotation : 0;
    float t = 0;
    while (true) {
        // Counts real time, so the blend lasts about one second in slow motion too. It starts from
        // the current targetRotation, so reversing halfway causes no jump.
        t += Time::unscaledDeltaTime();
        const float f = std::clamp(t, 0.0f, 1.0f);
        // Each frame covers a growing share of what is left. From 0 to 20 with frames of 0.25
        // seconds the values are 5, 12.5, 18.125 and 20.
        targetRotation += (target - targetRotation) * f;
        if (t >= 1) targetRotation = target;
        if (upperBodyRotationSystem* body = mainUpperBodyRotationSystem.get())
            body->setCurrentBodyRotation(targetRotation);
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
}
