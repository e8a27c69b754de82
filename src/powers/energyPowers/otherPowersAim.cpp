// Aiming powers: the aim input toggles or holds the aim in third person (in first person powers
// are always ready and the aim follows the view); entering the aim drives the camera (aiming
// state, aim assist, rotation speed), the power arm, the head look, the upper-body turn or the
// head track, the controller's aiming flags and the reticle. Firing in third person can aim by
// itself (free-fire aiming), which ends a short time after the last shot.
#include <algorithm>
#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/texture.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

using engine::Time;

namespace {
// Brings camera, motor, arms and reticle into line with the aim flags, which useAimMode flips
// before it calls activateAimMode or deactivateAimMode. The free-fire functions go through the
// same useAimMode, so the flags they set beforehand decide whether the aim flips, is held or is
// taken over. A shot raises the aim, the release starts a wait, and checkFreeFireAimTimeout ends
// it. Beside this, updateFreeAimArmsPivot reads the free-fire flags to choose the hand and turn
// the arm pivot. The components involved may be absent and are tested before use.
void setShown(SceneObject* object, bool state) {
    // Null is accepted, so callers can pass unset references straight in, and setActive runs only
    // on a real change.
    if (object && object->activeSelf() != state) object->setActive(state);
}
}  // namespace

// ---- input ----

bool otherPowers::canUseInput() const {
    // Without a motor there is no close combat to wait for, so input is allowed.
    const playerController* motor = playerControllerManager.get();
    return !(motor && motor->closeCombatAttackInProcess);
}

void otherPowers::inputSetAimPowerState(bool state) {
    if (otherPowersInputPaused || !canUseInput() || playerCurrentlyBusy || !powersModeActive)
        return;
    // Recorded before the early return below, because useAimMode reads it to tell an aim the
    // player asked for from one raised by firing.
    aimModeInputPressed = state;
    // The aim state is asked for, not toggled: asking again for the state the aim is already in
    // (a brain asking every frame) leaves it, except that asking to aim takes a free-fire aim
    // over.
    const bool freeFire = aimingPowerFromShooting || usingFreeFireMode ||
                          checkToKeepPowersAfterAimingPowerFromShooting;
    // Example: a free-fire aim is up and state is true. The two states match, but freeFire lets
    // the call through, and useAimMode turns the aim into a manual one instead of lowering it.
    if (!firstPersonActive && state == aimingInThirdPerson && !(state && freeFire)) return;
    useAimMode();
}

void otherPowers::inputAimPower() {
    if (otherPowersInputPaused || !canUseInput() || playerCurrentlyBusy || !powersModeActive)
        return;
    // This is a true toggle, unlike inputSetAimPowerState: a second press asks for the opposite
    // state.
    aimModeInputPressed = !aimModeInputPressed;
    useAimMode();
}

void otherPowers::useAimMode() {
    // Flips the aim, or holds it for free fire, then applies the result. Callers must set the
    // free-fire flags and aimModeInputPressed first, since both are read here. In first person it
    // does nothing, because changeCameraToThirdOrFirstView sets that aim.
    playerController* motor = playerControllerManager.get();
    if (!canMove || !settings.aimModeEnabled || firstPersonActive ||
        (motor && motor->sphereModeActive))
        return;
    // Powers that may not be aimed crouched stand the character up first.
    if (!canCrouchWhenUsingPowersOnThirdPerson && motor && motor->isCrouching()) {
        // Standing up can fail, so the crouch is tested again; if the character is still down, the
        // call ends before a flag has changed.
        motor->crouch();
        if (motor->isCrouching()) return;
    }
    // Flipping during a free-fire aim would lower it, so it is held instead. On the first shot
    // aimingPowerFromShooting is already true but aimingInThirdPerson is still false, so nothing
    // is held and the flip raises the aim. Releasing the aim input during free fire lowers nothing
    // either; that is left to the timeout.
    const bool freeFireHoldsAim =
        aimingInThirdPerson &&
        (aimingPowerFromShooting || checkToKeepPowersAfterAimingPowerFromShooting);
    if (!freeFireHoldsAim) aimOrKeepPower();
    // The aim input takes the aim over from free-fire aiming.
    if (aimModeInputPressed && (checkToKeepPowersAfterAimingPowerFromShooting || usingFreeFireMode))
        disableFreeFireModeState();
    // Read after disableFreeFireModeState, so an aim that was just taken over enters
    // activateAimMode again with the free-fire flags cleared and gets the full aiming camera and
    // rotation speed.
    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();

    if (runWhenAimingPowerInThirdPerson && !aimingPowerFromShooting && motor) {
        if (aimingInThirdPerson) {
            // Remembers whether the run predates the aim. A character already running keeps
            // running when the aim is lowered here; one that this block set running is stopped if
            // stopRunIfPreviouslyNotRunning is set.
            runningPreviouslyAiming = motor->running;
            if (!motor->running) motor->checkIfCanRun();
        } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
            motor->stopRun();
        }
    }
}

// ---- aim flags ----

void otherPowers::aimOrKeepPower() {
    // Flips the flag of the current view and nothing else of the aim: camera, arms and cursor
    // follow when useAimMode calls activateAimMode or deactivateAimMode.
    playerController* motor = playerControllerManager.get();
    if (firstPersonActive) {
        aimingInFirstPerson = !aimingInFirstPerson;
        if (motor) motor->setAimingPowersState(aimingInFirstPerson);
    } else {
        aimingInThirdPerson = !aimingInThirdPerson;
        if (motor) motor->setAimingPowersState(aimingInThirdPerson);
        if (!aimingInThirdPerson) weaponAimedFromFiringActive = false;
    }
    if (!setNewAnimatorCrouchID) return;
    // The crouch pose id belongs to the weapons manager, which hands it on to the motor; a
    // character without weapons sets the motor's directly.
    auto setCrouchID = [this, motor](int id) {
        if (playerWeaponsManager* weapons = weaponsManager.get())
            weapons->setCurrentCrouchID(id);
        else if (motor)
            motor->setCurrentCrouchIDValue(id);
    };
    if (isAimingPower()) {
        setCrouchID(newAnimatorCrouchID);
        // Marks that the pose id was set here, so the branch below puts it back to 0 once and does
        // not overwrite an id that came from elsewhere.
        newAnimatorCrouchIDActive = true;
    } else if (newAnimatorCrouchIDActive) {
        setCrouchID(0);
        newAnimatorCrouchIDActive = false;
    }
}

void otherPowers::aimOrKeepPowerInFirstPerson(bool state) {
    // Sets the flag outright instead of flipping it, so repeated calls are harmless; the crouch
    // pose id is not touched.
    aimingInFirstPerson = state;
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(state);
}

void otherPowers::aimOrKeepPowerInThirdPerson(bool state) {
    aimingInThirdPerson = state;
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(state);
    if (!state) weaponAimedFromFiringActive = false;
}

void otherPowers::setAimOrKeepPowerState(bool firstPersonState, bool thirdPersonState) {
    aimingInFirstPerson = firstPersonState;
    aimingInThirdPerson = thirdPersonState;
    // The motor is told the third-person state alone, so (true, false) leaves it with no powers
    // aim, just as changeCameraToThirdOrFirstView does on entering first person.
    if (playerController* motor = playerControllerManager.get())
        motor->setAimingPowersState(thirdPersonState);
    if (!thirdPersonState) weaponAimedFromFiringActive = false;
}

void otherPowers::keepPower() {
    // Drops the flags and the enemy icons but leaves camera, arms, cursor and usingPowers as they
    // are; deactivateAimMode is the full way out.
    aimingInFirstPerson = aimingInThirdPerson = false;
    weaponAimedFromFiringActive = false;
    removeLocatedEnemiesIcons();
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(false);
}

// ---- entering and leaving the aim ----

void otherPowers::activateAimMode() {
    // Also runs while an aim is already up, when the input takes over a free-fire aim, so each
    // step has to bear being repeated.
    playerCamera* camera = playerCameraManager.get();
    playerController* motor = playerControllerManager.get();
    IKSystem* ik = IKSystemManager.get();
    grabObjects* grab = grabObjectsManager.get();
    // A carried physical object leaves the hands that now aim.
    if (grab) grab->checkIfDropObjectIfPhysical();
    // A free-fire aim keeps the walking view unless it aims the camera too.
    if (camera &&
        !(canFirePowersWithoutAiming && aimingPowerFromShooting && !useAimCameraOnFreeFireMode))
        camera->activateAiming();
    if (ik && headLookWhenAiming) ik->setHeadLookState(true, headLookSpeed, headLookTarget.get());
    if (motor) motor->enableOrDisableAiminig(true);
    usingPowers = true;
    if (motor) motor->setUsingPowersState(true);
    enableOrDisablePowerCursor(true);
    if (grab) grab->setAimingState(true);
    if (ik) ik->changeArmState(1);

    // A character without a motor counts as moving in the 3D world. The upper-body system is used
    // there if enabled, and the head track in the other cases. If the upper-body system is chosen
    // but absent, the head track does not step in. deactivateAimMode makes the same choice, so the
    // two must stay in step.
    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    if (useUpperBodyRotationSystemToAim && world3d) {
        if (upperBodyRotationSystem* body = upperBodyRotationManager.get()) {
            // The rotation point is handed over before the upper-body IK is switched on below, so
            // the IK starts with the point already in place.
            if (!firstPersonActive && usePowerRotationPoint) {
                body->setCurrentWeaponRotationPoint(powerRotationPoint.get(), rotationPointInfo,
                                                    -1);
                body->usingWeaponRotationPoint = true;
            }
            body->enableOrDisableIKUpperBody(true);
        }
    } else if (headTrack* head = headTrackManager.get()) {
        head->cameraBodyWeightTarget = 1;
        head->headTrackActiveWhileAiming = true;
        head->canUseHeadTrackOnLockedCameraActive = true;
    }

    const bool turnBased = motor && motor->turnBasedCombatActionActive;
    // Skipped during turn-based combat actions. The camera is given the reticle's rect as its
    // cursor here, and deactivateAimMode takes it back by passing null.
    if (useAimAssistInThirdPerson && !turnBased && camera) {
        camera->setCurrentLockedCameraCursor(cursorRectTransform.get());
        camera->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                             maxDistanceToCameraCenterAimAssist);
        if (!camera->isCameraTypeFree() && useAimAssistInLockedCamera)
            camera->setLookAtTargetOnLockedCameraState();
        camera->setLookAtTargetState(true, nullptr);
        camera->disableStrafeModeActivateFromNoTargetsFoundActive();
    }
    // Free fire keeps the normal rotation speed, since the player did not ask for a careful aim.
    // checkFreeFireAimOnFire therefore has to set usingFreeFireMode before it calls useAimMode.
    if (!usingFreeFireMode && useLowerRotationSpeedAimedThirdPerson && camera)
        camera->changeRotationSpeedValue(verticalRotationSpeedAimedInThirdPerson,
                                         horizontalRotationSpeedAimedInThirdPerson);
    // Raised last, so listeners find the aim fully set up. It is raised again when the input takes
    // over a free-fire aim.
    checkEventsOnAimStateChange(true);
}

void otherPowers::deactivateAimMode() {
    // Does not ask whether an aim is up: changeCameraToThirdOrFirstView and
    // resetPowerFiringAndAimingIfPlayerDisabled call it directly, so the stop event can come
    // without a start event before it.
    playerCamera* camera = playerCameraManager.get();
    playerController* motor = playerControllerManager.get();
    IKSystem* ik = IKSystemManager.get();
    if (ik && headLookWhenAiming) ik->setHeadLookState(false, headLookSpeed, headLookTarget.get());
    // A view change keeps the camera's aiming state: the camera changes it itself.
    if (camera && !ignoreDeactivateAiming) camera->deactivateAiming();
    if (motor) motor->enableOrDisableAiminig(false);
    usingPowers = false;
    if (motor) motor->setUsingPowersState(false);
    enableOrDisablePowerCursor(false);
    // The aim ends for a floating held object too, which is let go.
    if (grabObjects* grab = grabObjectsManager.get()) grab->checkIfDropObjectIfNotPhysical(true);
    if (ik) ik->changeArmState(0);

    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    if (useUpperBodyRotationSystemToAim && world3d) {
        if (upperBodyRotationSystem* body = upperBodyRotationManager.get())
            body->enableOrDisableIKUpperBody(false);
    } else if (headTrack* head = headTrackManager.get()) {
        head->setOriginalCameraBodyWeightValue();
        head->headTrackActiveWhileAiming = false;
        head->canUseHeadTrackOnLockedCameraActive = false;
    }

    // useAimMode has already lowered the flag when it calls this, but direct callers have not, so
    // all of them are cleared here.
    aimingInFirstPerson = aimingInThirdPerson = false;
    weaponAimedFromFiringActive = false;
    if (motor) motor->setAimingPowersState(false);

    const bool turnBased = motor && motor->turnBasedCombatActionActive;
    if (useAimAssistInThirdPerson && !turnBased && camera) {
        camera->setCurrentLockedCameraCursor(nullptr);
        camera->setMaxDistanceToCameraCenter(useMaxDistanceToCameraCenterAimAssist,
                                             maxDistanceToCameraCenterAimAssist);
        camera->setLookAtTargetState(false, nullptr);
    }
    // Targets located under this aim are dropped with it; the release then fires nothing.
    if (!locatedEnemies.empty()) {
        homingProjectiles = false;
        removeLocatedEnemiesIcons();
    }
    if (useLowerRotationSpeedAimedThirdPerson && camera) camera->setOriginalRotationSpeed();
    checkEventsOnAimStateChange(false);
}

void otherPowers::checkEventsOnAimStateChange(bool state) {
    if (!useEventOnStartStopAim) return;
    (state ? eventOnStartAim : eventOnStopAim).invoke();
}

// ---- hand, reticle and view ----

void otherPowers::setAimModeSide(bool state) {
    // True picks the right hand, false the left. In first person the hand and arm are still
    // recorded but the shoot point stays put; changeCameraToThirdOrFirstView hangs it on
    // handActive when the view returns to third person.
    aimsettings.handActive = state ? aimsettings.rightHand : aimsettings.leftHand;
    if (IKSystem* ik = IKSystemManager.get()) ik->changeArmSide(state);
    usingRightArm = state;
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    SceneObject* hand = aimsettings.handActive.get();
    if (firstPersonActive || !shootPoint || !hand) return;
    shootPoint->setParent(&hand->transform());
    // Zero position and identity rotation put the shoot point exactly on the new hand; otherwise
    // it would carry over an offset from the old parent.
    shootPoint->setLocalPosition(Vector3::zero());
    shootPoint->setLocalRotation(Quaternion::identity());
}

void otherPowers::enableOrDisablePowerCursor(bool state) {
    SceneObject* cursor = settings.cursor.get();
    // Without a cursor object the camera is not told of the reticle state either.
    if (!cursor) return;
    setShown(cursor, state);
    if (state) {
        checkCustomReticle();
    } else if (engine::RectTransform* rect = cursorRectTransform.get()) {
        // The cursor is put back to its parent's origin while hidden, so the next aim does not
        // start from a place it was moved to before.
        rect->setLocalPosition(Vector3::zero());
    }
    if (playerCamera* camera = playerCameraManager.get())
        camera->checkUpdateReticleActiveState(state);
}

void otherPowers::checkCustomReticle() {
    if (!settings.cursor) return;
    const Powers* power = getCurrentPower();
    // No current power means the regular reticle. Exactly one of the two is meant to show, and
    // custom being true also guarantees that power is not null below.
    const bool custom = power && power->useCustomReticle;
    setShown(settings.customReticle.get(), custom);
    setShown(settings.regularReticle.get(), !custom);
    if (custom)
        if (engine::RawImage* image = settings.customReticleImage.get())
            image->texture = power->customReticle.get();
}

void otherPowers::changeCameraToThirdOrFirstView(bool isFirstPersonActive) {
    // Ends the aim of the old view, moves the shoot point, then sets the state of the new view.
    // The order matters: deactivateAimMode clears the aim flags and usingPowers and hides the
    // cursor, so first person must be made ready after it.
    firstPersonActive = isFirstPersonActive;
    ignoreDeactivateAiming = true;
    deactivateAimMode();
    ignoreDeactivateAiming = false;

    if (engine::Transform* shootPoint = shootsettings.shootZone.get()) {
        // The original place is noted once, before this function first moves the point. Noting it
        // on later calls would record the camera or a hand as the original parent.
        if (!shootZoneOriginalPlaceStored) {
            shootZoneOriginalParent = shootPoint->parent();
            shootZoneOriginalLocalPosition = shootPoint->localPosition();
            shootZoneOriginalPlaceStored = true;
        }
        if (isFirstPersonActive) {
            if (engine::Transform* camera = mainCameraTransform.get()) {
                shootPoint->setParent(camera);
                const engine::Transform* place = shootsettings.firstPersonShootPosition.get();
                // The local position is copied unchanged and so is read in the camera's space.
                // Without a reference the point sits on the camera itself.
                shootPoint->setLocalPosition(place ? place->localPosition() : Vector3::zero());
            }
        } else if (SceneObject* hand = aimsettings.handActive.get()) {
            shootPoint->setParent(&hand->transform());
            shootPoint->setLocalPosition(Vector3::zero());
        } else {
            shootPoint->setParent(shootZoneOriginalParent.get());
            shootPoint->setLocalPosition(shootZoneOriginalLocalPosition);
        }
        shootPoint->setLocalRotation(Quaternion::identity());
    }

    aimingInFirstPerson = isFirstPersonActive;
    aimingInThirdPerson = false;
    weaponAimedFromFiringActive = false;
    playerController* motor = playerControllerManager.get();
    if (motor) motor->setAimingPowersState(false);
    // In powers mode the first-person view is always ready to fire.
    usingPowers = powersModeActive && isFirstPersonActive;
    if (powersModeActive && isFirstPersonActive) enableOrDisablePowerCursor(true);
    if (motor) motor->setUsingPowersState(usingPowers);
}

void otherPowers::changePlayerMode(bool state) {
    enableOrDisablePowerCursor(state);
}

void otherPowers::checkIfChangePlayerMode() {
    // Only shows the cursor; if powers are not in use, it stays as it was.
    if (usingPowers) enableOrDisablePowerCursor(true);
}

void otherPowers::checkIfChangePlayerModeAccordingToViewType() {
    const playerCamera* camera = playerCameraManager.get();
    enableOrDisablePowerCursor(camera && camera->isFirstPersonActive());
}

void otherPowers::enableOrDisableIKOnPowersDuringAction(bool state) {
    // True means the action is over. The upper body or head track and the arms are switched as in
    // entering and leaving the aim, but the aim flags are not touched, so an aim can go on after
    // the action.
    actionActive = !state;
    const playerController* motor = playerControllerManager.get();
    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    if (useUpperBodyRotationSystemToAim && world3d) {
        if (upperBodyRotationSystem* body = upperBodyRotationManager.get())
            body->enableOrDisableIKUpperBody(state);
    } else if (headTrack* head = headTrackManager.get()) {
        if (state) {
            head->cameraBodyWeightTarget = 1;
        } else {
            head->setOriginalCameraBodyWeightValue();
        }
        head->headTrackActiveWhileAiming = state;
        head->canUseHeadTrackOnLockedCameraActive = state;
    }
    if (IKSystem* ik = IKSystemManager.get()) ik->changeArmState(state ? 1 : 0);
}

// ---- free-fire aiming ----

void otherPowers::checkFreeFireAimOnFire() {
    playerController* motor = playerControllerManager.get();
    playerCamera* camera = playerCameraManager.get();
    if ((motor && motor->playerNavMeshEnabled) || !canFirePowersWithoutAiming || firstPersonActive)
        return;
    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    if (!world3d) {
        if (!aimingInThirdPerson) {
            // Outside the 3D world the wait flag is raised by the shot itself, not by the release,
            // so the timeout counts from the last shot straight away. aimingPowerFromShooting is
            // not set, so the aim enters like a manual one.
            checkToKeepPowersAfterAimingPowerFromShooting2_5d = true;
            useAimMode();
        }
        return;
    }
    // An aim the player raised stays manual and gets no timeout. A free-fire aim whose trigger is
    // still held also ends here, as nothing needs to change.
    if (aimingInThirdPerson && !checkToKeepPowersAfterAimingPowerFromShooting) return;
    const bool wasAiming = aimingInThirdPerson;
    if (motor) motor->setUsingFreeFireModeState(true);
    // Set before useAimMode, because activateAimMode reads these flags to choose the camera and
    // the rotation speed.
    aimingPowerFromShooting = usingFreeFireMode = weaponAimedFromFiringActive = true;
    if (camera) camera->setAimingFromShootingState(true);
    // A fire press while waiting takes the aim back to firing.
    if (checkToKeepPowersAfterAimingPowerFromShooting) {
        checkToKeepPowersAfterAimingPowerFromShooting = false;
        if (camera) camera->setCheckToKeepAfterAimingFromShootingState(false);
    }
    if (!wasAiming) {
        if (motor) motor->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        // Must be false here: with usingFreeFireMode already true, a pressed aim input would make
        // useAimMode cancel the free fire that has just begun.
        aimModeInputPressed = false;
        useAimMode();
    }
}

void otherPowers::checkFreeFireAimOnFireRelease() {
    playerController* motor = playerControllerManager.get();
    playerCamera* camera = playerCameraManager.get();
    const bool world3d = !motor || motor->isPlayerMovingOn3dWorld();
    // aimingPowerFromShooting is tested before it is cleared below; it is what separates a
    // free-fire aim, which now waits, from a manual one. weaponAimedFromFiringActive is left set,
    // so the arms keep following the camera during the wait.
    if (world3d && aimingInThirdPerson && canFirePowersWithoutAiming && aimingPowerFromShooting &&
        !firstPersonActive) {
        checkToKeepPowersAfterAimingPowerFromShooting = true;
        if (camera) camera->setCheckToKeepAfterAimingFromShootingState(true);
        if (motor) motor->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
    }
    if (camera && camera->aimingFromShooting) camera->setAimingFromShootingState(false);
    aimingPowerFromShooting = usingFreeFireMode = false;
    if (motor) motor->setUsingFreeFireModeState(false);
}

void otherPowers::checkFreeFireAimTimeout() {
    const bool waiting = checkToKeepPowersAfterAimingPowerFromShooting ||
                         checkToKeepPowersAfterAimingPowerFromShooting2_5d;
    if (firstPersonActive || !aimingInThirdPerson || !waiting) return;
    // With a last shot at 10 s and a delay of 2 s, the aim ends at the first check after 12 s. A
    // new shot that moves lastTimeFired on prolongs it.
    if (Time::time() > lastTimeFired + timeToStopAimAfterStopFiring)
        disableFreeFireModeAfterStopFiring();
}

void otherPowers::disableFreeFireModeAfterStopFiring() {
    if (headTrack* head = headTrackManager.get()) head->setOriginalCameraBodyWeightValue();
    if (checkToKeepPowersAfterAimingPowerFromShooting)
        if (playerCamera* camera = playerCameraManager.get())
            camera->setCheckToKeepAfterAimingFromShootingState(false);
    // Both flags must be cleared before useAimMode below: the first would make it hold the aim
    // instead of flipping it off.
    checkToKeepPowersAfterAimingPowerFromShooting = false;
    checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    if (playerController* motor = playerControllerManager.get())
        motor->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    aimModeInputPressed = false;
    useAimMode();
    if (freeAimModeeActive) disableFreeAimArmsState();
}

void otherPowers::disableFreeFireModeState() {
    // Ends free fire but not the aim: aimingInThirdPerson is untouched, so a raised aim carries on
    // as a manual one. The camera is told before each flag is cleared, because the flag decides
    // whether it needs telling.
    playerCamera* camera = playerCameraManager.get();
    playerController* motor = playerControllerManager.get();
    if (aimingPowerFromShooting && camera) camera->setAimingFromShootingState(false);
    aimingPowerFromShooting = false;
    if (checkToKeepPowersAfterAimingPowerFromShooting && camera)
        camera->setCheckToKeepAfterAimingFromShootingState(false);
    checkToKeepPowersAfterAimingPowerFromShooting = false;
    checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    if (motor) {
        motor->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        motor->setUsingFreeFireModeState(false);
    }
    usingFreeFireMode = false;
    // With this and the wait flag cleared, the next updateFreeAimArmsPivot gives up the free-aim
    // arms.
    weaponAimedFromFiringActive = false;
}

void otherPowers::resetPowerFiringAndAimingIfPlayerDisabled() {
    if (!powersModeActive) return;
    disableFreeFireModeAfterStopFiring();
    // The call above flips the aim, so a character that was not aiming would come out of it
    // aiming. Clearing the flag here and leaving the aim below give the same end state either way.
    aimingInThirdPerson = false;
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(false);
    weaponAimedFromFiringActive = false;
    disableFreeFireModeState();
    shooting = false;
    powerShoot(false);
    // In first person the aim is left alone, since that view stays ready to fire.
    if (!firstPersonActive) deactivateAimMode();
    if (IKSystem* ik = IKSystemManager.get()) ik->disableArmsState();
}

// ---- free-aim arm pivot ----

void otherPowers::updateFreeAimArmsPivot() {
    // A target of 0 is the rest pose, used in first person, without a free-fire aim and without a
    // camera. The function still runs to its end then, so the pivot eases back instead of
    // snapping.
    float target = 0;
    const bool freeFireAim =
        checkToKeepPowersAfterAimingPowerFromShooting || weaponAimedFromFiringActive;
    if (!firstPersonActive && freeFireAim) {
        playerController* motor = playerControllerManager.get();
        // Done once on entry. On a second pass the stored status would be the free-aim one, and
        // the real status could not be restored.
        if (!freeAimModeeActive) {
            if (motor) {
                motor->ignoreLookInCameraDirectionOnFreeFireActive = true;
                motor->ignoreLookInCameraDirection = true;
                motor->ignoreStrafeModeInputCheckActive = true;
                previousPlayerStatusID = motor->playerStatusID;
                motor->playerStatusID = freeAimModePlayerStatusID;
            }
            if (headTrack* head = headTrackManager.get()) head->headTrackActiveWhileAiming = true;
            if (upperBodyRotationSystem* body = upperBodyRotationManager.get())
                body->enableOrDisableIKUpperBody(false);
            freeAimModeeActive = true;
        }
        const engine::Transform& body = motor ? motor->transform() : transform();
        const engine::Transform* rig =
            playerCameraManager ? &playerCameraManager->transform() : mainCameraTransform.get();
        // The angle from the body's forward to the camera's forward, about the body's up axis. The
        // code below treats positive values as the right side.
        const float s =
            rig ? Vector3::signedAngle(body.forward(), rig->forward(), body.up()) : 0.0f;
        const float d = std::fabs(s);
        const auto useRight = [this] {
            if (!usingRightArm) setAimModeSide(true);
        };
        const auto useLeft = [this] {
            if (usingRightArm) setAimModeSide(false);
        };
        if (d <= 45) {
            useRight();
            target = s;
        } else if (d <= 70) {
            target = s;
        } else {
            // Past 70 degrees the hand on the camera's side aims; near straight behind it keeps
            // the side it has, so the hand does not flip back and forth there.
            const float limit = 180 - freeAimModLookInOppositeDirectionExtraRange;
            // The two flags remember the last far side and are not changed below 70 degrees. With
            // an extra range of 20 the limit is 160: while on the right, an angle of -100 switches
            // to the left with target -100, but -170 stays right with target 170. Keeping the sign
            // stops the pivot from swinging across to the other side behind the back.
            if (checkToLookAtRight) {
                if (s < 0 && d < limit) {
                    checkToLookAtLeft = true;
                    checkToLookAtRight = false;
                    useLeft();
                    target = -d;
                } else {
                    useRight();
                    target = d;
                }
            } else if (s > 0 && d < limit) {
                checkToLookAtRight = true;
                checkToLookAtLeft = false;
                useRight();
                target = d;
            } else {
                useLeft();
                target = -d;
            }
        }
    } else if (freeAimModeeActive) {
        disableFreeAimArmsState();
    }
    // With a multiplier of 0.5 and a clamp of 40, a target of 100 becomes 50 and is cut to 40. The
    // clamp value must not be negative, because std::clamp needs its lower bound below or equal to
    // the upper one.
    const float goal = std::clamp(target * armsPivotRotationMultiplier, -armsPivotClampRotation,
                                  armsPivotClampRotation);
    // Closes a share of the gap per call. At speed 5 and a 0.02 s step that is a tenth, so 0
    // towards 40 gives 4, then 7.6. Limiting the share to 1 prevents overshoot on long frames.
    currentArmsPivotRotation += (goal - currentArmsPivotRotation) *
                                Mathf::clamp01(Time::deltaTime() * armsPivotRotationSpeed);
    if (engine::Transform* pivot = armsPivotRotationTransform.get())
        pivot->setLocalEulerAngles(Vector3(0, 0, currentArmsPivotRotation));
}

void otherPowers::disableFreeAimArmsState() {
    if (playerController* motor = playerControllerManager.get()) {
        motor->ignoreLookInCameraDirectionOnFreeFireActive = false;
        motor->ignoreLookInCameraDirection = false;
        // The value -100 marks that no status is stored, so a call without a free aim before it
        // leaves the motor's status alone.
        if (previousPlayerStatusID != -100) motor->playerStatusID = previousPlayerStatusID;
    }
    previousPlayerStatusID = -100;
    if (headTrack* head = headTrackManager.get()) head->headTrackActiveWhileAiming = false;
    // The right hand is the rest side; setAimModeSide also moves the shoot point back to it in
    // third person.
    if (!usingRightArm) setAimModeSide(true);
    freeAimModeeActive = false;
}
