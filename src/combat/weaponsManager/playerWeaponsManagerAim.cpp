// Aim input: aiming on and off in the current view.
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

headTrack* headTrackOfAim(const playerWeaponsManager& manager) {
    SceneObject* player = manager.playerGameObject.get();
    if (!player) player = const_cast<SceneObject*>(&manager.sceneObject());
    auto* registry = player->getComponent<playerComponentsManager>();
    return registry ? registry->getHeadTrack() : nullptr;
}

}  // namespace

bool playerWeaponsManager::aimInputAllowed() const {
    return playerCanAIm() && weaponCanAim() && canUseWeaponsInput();
}

void playerWeaponsManager::inputAimWeapon() {
    if (!generalWeaponsInputActive || !aimInputAllowed()) return;
    // Not while a weapon is on its way into or out of the hands.
    if (changingWeapon || keepingWeapon || currentWeaponIsDrawingOrHolstering()) return;
    aimModeInputPressed = !aimModeInputPressed;
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        if (turnFreeFireIntoAim()) return;
        aimInCurrentView(!(isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson));
        return;
    }
    // Nothing drawn: where the aim input may bring the weapon out, it comes out at once and aims.
    if (!drawAndAimWeaponIfFireButtonPressed || !isThirdPersonView) return;
    quickDrawWeaponThirdPersonAction();
    aimInCurrentView(!aimingInThirdPerson);
}

void playerWeaponsManager::inputStartOrStopAimWeapon(bool state) {
    if (!generalWeaponsInputActive) return;
    // A pair aims by holding only where its right fire input is the aim input.
    if (usingDualWeapon && !aimDualWeaponsWithRightShootInputEnabled) return;
    if (!aimInputAllowed()) return;
    setAimWeaponState(state);
}

bool playerWeaponsManager::turnFreeFireIntoAim() {
    // Aiming on purpose while the weapon is aimed by firing keeps it aimed: free fire (and its
    // timeout) ends and the camera takes its aiming state.
    if (!isThirdPersonView || !aimingInThirdPerson || !isUsingFreeFireMode()) return false;
    aimModeInputPressed = true;
    aimInCurrentView(true);
    return true;
}

void playerWeaponsManager::setAimWeaponState(bool aimingWeapon) {
    aimModeInputPressed = aimingWeapon;
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) {
        // While fire is held in free-fire mode the weapon stays aimed.
        aimCurrentWeapon(usingFreeFireMode || aimingWeapon);
        return;
    }
    if (!drawAndAimWeaponIfFireButtonPressed || !isThirdPersonView || !aimingWeapon) return;
    // Nothing drawn: the weapon comes out at once and aims.
    setActionActiveState(false);
    quickDrawWeaponThirdPersonAction();
    aimInCurrentView(!aimingInThirdPerson);
}

void playerWeaponsManager::aimInCurrentView(bool state) {
    if (isThirdPersonView)
        aimOrDrawWeaponThirdPerson(state);
    else
        aimOrDrawWeaponFirstPerson(state);
}

void playerWeaponsManager::aimOrDrawWeaponThirdPerson(bool state) {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm) return;
    // No aim outside weapons mode, in either view.
    if (state && !weaponsModeActive) return;
    if (!carryingWeaponInThirdPerson && state) return;
    // A request for the state the weapon is already in changes nothing, except an aim asked
    // for on purpose while the weapon is aimed by firing: that one makes it a real aim.
    const bool freeFireActive = isUsingFreeFireMode();
    if (state == aimingInThirdPerson && !(state && aimModeInputPressed && freeFireActive)) return;
    playerController* motor = playerControllerManager.get();
    // Where crouching and aiming do not go together the character stands up to aim, and
    // does not aim when it cannot.
    if (state && !aimingInThirdPerson && motor && motor->isCrouching() &&
        (ignoreCrouchWhileWeaponActive || !motor->canCrouchWhenUsingWeaponsOnThirdPerson)) {
        activateCrouch();
        if (motor->isCrouching()) return;
    }
    // Aiming on purpose ends free fire and its timeout.
    if (aimModeInputPressed && freeFireActive) disableFreeFireModeState();
    // An aim starts only once the hands hold the weapon where it aims from.
    if (state && !handsReadyToAimInThirdPerson()) return;
    const bool wasAiming = aimingInThirdPerson;
    aimingInThirdPerson = state;
    checkPlayerCanJumpWhenAimingState();
    enableOrDisableGrabObjectsManager(state);
    // Both weapons of a pair aim (right, then left); otherwise the selected one.
    for (IKWeaponSystem* aimed :
         usingDualWeapon ? weaponsInUse() : std::vector<IKWeaponSystem*>{weapon}) {
        aimed->aimOrDrawWeaponThirdPerson(state);
        if (playerWeaponSystem* gun = aimed->weaponSystemManager.get()) {
            gun->setWeaponAimState(state, false);
            gun->enableHUD(state);
        }
    }
    activateOrDeactivateAimMode(state);
    setAimAssistInThirdPersonState();
    if (!usingDualWeapon) setAimedCameraRotationSpeed(*weapon, state, fullBodyAwarenessActive);
    // Running on aim, unless the aim only comes from firing and that does not run.
    if (motor && runWhenAimingWeaponInThirdPerson && state != wasAiming &&
        !(aimingWeaponFromShooting && !runAlsoWhenFiringWithoutAiming)) {
        if (state) {
            runningPreviouslyAiming = motor->isPlayerRunning();
            if (!runningPreviouslyAiming) motor->checkIfCanRun();
        } else if (stopRunIfPreviouslyNotRunning && !runningPreviouslyAiming) {
            motor->stopRun();
        }
    }
    afterAimChange(state);
}

void playerWeaponsManager::aimOrDrawWeaponFirstPerson(bool state) {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!weapon || !firearm) return;
    if (state && !weaponsModeActive) return;
    // A pair has no first-person aim.
    if (state && usingDualWeapon) return;
    if (!carryingWeaponInFirstPerson && state) return;
    if (state && !weapon->canAimInFirstPerson) return;
    aimingInFirstPerson = state;
    weapon->aimOrDrawWeaponFirstPerson(state);
    if (firearm->weaponSettings.disableHUDInFirstPersonAim) firearm->enableHUD(!state);
    changeCameraFov(state);
    setAimedCameraRotationSpeed(*weapon, state, true);
    firearm->setWeaponAimState(false, state);
    // The character's own aiming state follows (its animator and air state read it).
    if (playerController* motor = playerControllerManager.get())
        motor->enableOrDisableAiminig(state);
    setAimAssistInFirstPersonState();
    afterAimChange(state);
}

void playerWeaponsManager::afterAimChange(bool state) {
    if (!state && usingFreeFireMode && !aimingWeaponFromShooting) disableFreeFireModeState();
    enableOrDisableWeaponCursor(true);
}

void playerWeaponsManager::setAimedCameraRotationSpeed(const IKWeaponSystem& weapon, bool aiming,
                                                       bool firstPersonPair) {
    const bool slower = firstPersonPair ? weapon.useLowerRotationSpeedAimed
                                        : weapon.useLowerRotationSpeedAimedThirdPerson;
    playerCamera* camera = getPlayerCamera();
    if (!slower || !camera) return;
    if (!aiming) {
        camera->setOriginalRotationSpeed();
    } else if (firstPersonPair) {
        camera->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInFirstPerson,
                                         weapon.horizontalRotationSpeedAimedInFirstPerson);
    } else {
        camera->changeRotationSpeedValue(weapon.verticalRotationSpeedAimedInThirdPerson,
                                         weapon.horizontalRotationSpeedAimedInThirdPerson);
    }
}

bool playerWeaponsManager::handsReadyToAimInThirdPerson() const {
    // Without the character's IK nothing moves the hands onto the weapon: there is nothing to
    // wait for.
    if (!getIKSystem()) return true;
    if (usingDualWeapon) {
        const IKWeaponSystem* right = currentRightIKWeapon.get();
        const IKWeaponSystem* left = currentLeftIkWeapon.get();
        if (!right || !left) return false;
        // A pair's hand with no record of its own follows its weapon directly: nothing moves it
        // into place, so there is nothing to wait for.
        const auto& rightHands = right->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.handsInfo;
        const auto& leftHands = left->thirdPersonWeaponInfo.leftHandDualWeaponInfo.handsInfo;
        return (rightHands.empty() || right->isRightWeaponHandOnPositionToAim()) &&
               (leftHands.empty() || left->isLeftWeaponHandOnPositionToAim());
    }
    const IKWeaponSystem* weapon = currentIKWeapon.get();
    return weapon && weapon->isWeaponHandsOnPositionToAim();
}

void playerWeaponsManager::aimCurrentWeapon(bool state) {
    aimInCurrentView(state);
    setLastTimeFired();
    lastTimeWeaponUsed = engine::Time::time();
}

void playerWeaponsManager::aimCurrentWeaponInput() {
    aimCurrentWeapon(!(isThirdPersonView ? aimingInThirdPerson : aimingInFirstPerson));
}

void playerWeaponsManager::checkPlayerCanJumpWhenAimingState() {
    if (canJumpWhileAimingThirdPerson) return;
    if (playerController* motor = playerControllerManager.get())
        motor->setcanJumpActiveState(!aimingInThirdPerson);
}

void playerWeaponsManager::checkIfStopAimIfPlayerCantGetUpFromCrouch() {
    if (!ignoreCrouchWhileWeaponActive || !aimingInThirdPerson) return;
    playerController* motor = playerControllerManager.get();
    if (!motor || motor->playerCanGetUpFromCrouch()) return;
    aimModeInputPressed = false;
    aimInCurrentView(false);
}

void playerWeaponsManager::enableOrDisableGrabObjectsManager(bool state) {
    if (!canGrabObjectsCarryingWeapons) return;
    SceneObject* player = playerGameObject.get();
    if (!player) player = &sceneObject();
    auto* registry = player->getComponent<playerComponentsManager>();
    grabObjects* grab = registry ? registry->getGrabObjects() : nullptr;
    if (!grab) return;
    grab->setAimingState(state);
    if (!state) grab->dropObject();
}

void playerWeaponsManager::activateOrDeactivateAimMode(bool state) {
    playerCamera* camera = getPlayerCamera();
    if (camera) {
        if (state) {
            // A free-fire aim keeps the walking view unless free fire aims the camera too.
            if (!(aimingWeaponFromShooting && !useAimCameraOnFreeFireMode)) {
                checkUseCustomCameraStateOnAim();
                camera->activateAiming();
            }
        } else {
            camera->deactivateAiming();
        }
    }
    // The controller's aiming state follows (its airborne animation and input timer too).
    if (playerController* controller = playerControllerManager.get())
        controller->enableOrDisableAiminig(state);
    // In full-body awareness head tracking turns the body instead.
    if (ignoreUpperBodyRotationSystem) {
        if (headTrack* head = headTrackOfAim(*this))
            head->setHeadTrackActiveWhileAimingState(state);
        return;
    }
    upperBodyRotationSystem* body = getUpperBodyRotationManager();
    if (body && camera && !camera->isFirstPersonActive()) {
        // The upper body turns the weapons about their rotation points.
        if (usingDualWeapon) {
            auto handPoint = [](IKWeaponSystem* w, bool right) -> Transform* {
                if (!w || !w->thirdPersonWeaponInfo.useWeaponRotationPoint) return nullptr;
                const auto& hand = right ? w->thirdPersonWeaponInfo.rightHandDualWeaopnInfo
                                         : w->thirdPersonWeaponInfo.leftHandDualWeaponInfo;
                if (hand.useDualRotationPoint && hand.weaponRotationPoint)
                    return hand.weaponRotationPoint.get();
                return w->thirdPersonWeaponInfo.weaponRotationPoint.get();
            };
            if (IKWeaponSystem* right = currentRightIKWeapon.get())
                if (Transform* point = handPoint(right, true))
                    body->setCurrentRightWeaponRotationPoint(
                        point, right->thirdPersonWeaponInfo.rotationPointInfo, 1);
            if (IKWeaponSystem* left = currentLeftIkWeapon.get())
                if (Transform* point = handPoint(left, false))
                    body->setCurrentLeftWeaponRotationPoint(
                        point, left->thirdPersonWeaponInfo.rotationPointInfo, 1);
        } else if (IKWeaponSystem* weapon = currentIKWeapon.get();
                   weapon && weapon->thirdPersonWeaponInfo.useWeaponRotationPoint) {
            body->setCurrentWeaponRotationPoint(
                weapon->thirdPersonWeaponInfo.weaponRotationPoint.get(),
                weapon->thirdPersonWeaponInfo.rotationPointInfo, 1);
        }
        body->setUsingDualWeaponState(usingDualWeapon);
        body->setUsingWeaponRotationPointState(true);
    }
    if (pauseUpperBodyRotationSystemActive) return;
    checkSetExtraRotationCoroutine(state);
    if (body) {
        body->enableOrDisableIKUpperBody(state);
        body->setCurrentBodyRotation(extraRotation);
    }
    checkUpperBodyRotationSystemValues(state);
}

void playerWeaponsManager::checkUseCustomCameraStateOnAim() {
    playerCamera* camera = getPlayerCamera();
    // A pair aims with the camera states of its right hand, whichever hand was drawn last.
    IKWeaponSystem* weapon = usingDualWeapon ? currentRightIKWeapon.get() : currentIKWeapon.get();
    if (!camera || !weapon || camera->useCustomThirdPersonAimActivePaused) return;
    const IKWeaponSystem::IKWeaponInfo& info = weapon->thirdPersonWeaponInfo;
    if (info.useCustomThirdPersonAimActive)
        camera->setUseCustomThirdPersonAimActiveState(
            true, info.customDefaultThirdPersonAimRightStateName,
            info.customDefaultThirdPersonAimLeftStateName);
    if (info.useCustomThirdPersonAimCrouchActive)
        camera->setUseCustomThirdPersonAimCrouchActiveState(
            true, info.customDefaultThirdPersonAimRightCrouchStateName,
            info.customDefaultThirdPersonAimLeftCrouchStateName);
}
