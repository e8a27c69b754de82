// Fire input: press, hold and release of the fire action, the hold task that repeats the hold
// step each physics step, reload, free-fire mode and the computer-run requests.
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/camera/headBob.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// The fire input reaches the weapon: one is drawn (or firing draws it), it may fire from the
// present aim, the cursor is locked and no change or holster is under way.
}  // namespace

bool playerWeaponsManager::fireInputCanReachWeapon() const {
    const playerWeaponsManager& m = *this;
    const bool drawn = m.carryingWeaponInThirdPerson || m.carryingWeaponInFirstPerson;
    return (drawn || m.drawWeaponIfFireButtonPressed) &&
           (m.aimingInThirdPerson || m.carryingWeaponInFirstPerson ||
            m.canFireWeaponsWithoutAiming || m.drawWeaponIfFireButtonPressed) &&
           m.cursorLocked && !m.changingWeapon && !m.keepingWeapon;
}

namespace {

bool fireHandsInPosition(const playerWeaponsManager& m) {
    // Without the character's IK nothing places the hands: there is nothing to wait for.
    return !m.getIKSystem() || m.currentWeaponWithHandsInPosition();
}

}  // namespace

// Free-fire entry and draw on fire; true when the press drew the weapon and ends there. A
// pair's draw on fire draws at once, whether or not a weapon is moving.
bool playerWeaponsManager::freeFireEntryOrDrawOnFire(bool drawWhileMoving) {
    playerWeaponsManager& m = *this;
    playerController* motor = m.playerControllerManager.get();
    // A character steered along a navigation mesh neither free-fires nor draws on fire.
    if (motor && motor->isPlayerNavMeshEnabled()) return false;
    // Free-fire entry: firing a drawn weapon in third person aims it at once.
    if (m.isThirdPersonView && !m.aimingInThirdPerson && m.carryingWeaponInThirdPerson &&
        m.canFireWeaponsWithoutAiming) {
        if (!motor || motor->isPlayerMovingOn3dWorld()) {
            m.enableFreeFireModeState();
            m.aimModeInputPressed = false;
            m.aimingWeaponFromShooting = true;
            if (!m.useQuickDrawWeapon || engine::Time::time() > m.lastTimeDrawWeapon + 0.2f)
                m.aimInCurrentView(true);
        } else {
            // Movement locked to a plane aims without free fire; the release timeout still
            // ends the aim.
            m.checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = true;
            m.aimInCurrentView(true);
        }
    }
    const bool drawn = m.carryingWeaponInThirdPerson || m.carryingWeaponInFirstPerson;
    if (!drawn && m.drawWeaponIfFireButtonPressed) {
        if (drawWhileMoving || !m.currentWeaponIsMoving()) m.drawOrKeepWeapon(true);
        return true;
    }
    return false;
}

void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (!generalWeaponsInputActive || usingDualWeapon || !fireWeaponsInputActive ||
        !shootWeaponEnabled)
        return;
    if (fullBodyAwarenessActive && !weaponCanFire()) return;
    // A release always ends the fire, even where the press would reach nothing now (a death,
    // a weapon on its way to the holster): the trigger is let go either way.
    auto releaseOnly = [&] {
        if (!holdingButton) {
            stopUpdateHoldShootWeaponCoroutine();
            holdShootActive = false;
            if (shootingActive || shootingSingleWeapon) shootWeapon(false);
        }
    };
    if (!canUseWeaponsInput()) return releaseOnly();
    if (holdingButton) setHoldShootWeaponState(true);
    if (!fireInputCanReachWeapon()) return releaseOnly();
    playerController* motor = playerControllerManager.get();
    const bool movingIn3d = !motor || motor->isPlayerMovingOn3dWorld();
    if (!holdingButton) {
        holdShootActive = false;
        shootWeapon(false);
        if (movingIn3d && canFireWeaponsWithoutAiming) {
            if (aimingInThirdPerson && aimingWeaponFromShooting && isThirdPersonView) {
                // The free-fire timeout starts with the release.
                checkToKeepWeaponAfterAimingWeaponFromShooting = true;
                if (motor) motor->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(true);
            } else if (aimingWeaponFromShooting && isThirdPersonView &&
                       engine::Time::time() < lastTimeDrawWeapon + 0.2f) {
                // A tap right after a quick draw never aimed: free fire ends with it.
                disableFreeFireModeState();
            }
        }
        aimingWeaponFromShooting = false;
        if (motor) motor->setUsingFreeFireModeState(false);
        usingFreeFireMode = false;
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (freeFireEntryOrDrawOnFire(false)) return;
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    if (isThirdPersonView && !fireHandsInPosition(*this)) return;
    const weaponInfo& w = currentWeaponSystem->weaponSettings;
    // A plain automatic weapon fires from the hold step instead.
    if (!w.automatic || w.useBurst) shootWeapon(true);
}

void playerWeaponsManager::inputHoldShootWeapon() {
    if (!generalWeaponsInputActive || usingDualWeapon || !fireWeaponsInputActive ||
        !shootWeaponEnabled) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (holdTaskRunning && currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (!canUseWeaponsInput()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (!fireInputCanReachWeapon()) return;
    if (freeFireEntryOrDrawOnFire(false)) return;
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    if (isThirdPersonView && !fireHandsInPosition(*this)) return;
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!firearm) return;
    const weaponInfo& w = firearm->weaponSettings;
    if (!w.automatic)
        firearm->checkWeaponAbilityHoldButton();
    else if (!w.useBurst)
        shootWeapon(true);
}

void playerWeaponsManager::setHoldShootWeaponState(bool state) {
    stopUpdateHoldShootWeaponCoroutine();
    if (!state) return;
    holdShootActive = true;
    holdTaskRunning = true;
    holdShootWeaponCoroutine = startTask(holdShootWeaponTask());
}

engine::Task playerWeaponsManager::holdShootWeaponTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        inputHoldShootWeapon();
    }
}

void playerWeaponsManager::stopUpdateHoldShootWeaponCoroutine() {
    holdTaskRunning = false;
    stopTask(holdShootWeaponCoroutine);
}

void playerWeaponsManager::shootWeapon(bool state) {
    if (playerCurrentlyBusy) return;
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (!state) {
        shootingSingleWeapon = false;
        shootingActive = false;
        if (firearm) firearm->shootWeapon(isThirdPersonView, false, fullBodyAwarenessActive);
        return;
    }
    if (!firearm || firearm->isShootingBurst()) return;
    // A weapon that hid the cursor shows it again once it fires; firing ends a run.
    if (IKWeaponSystem* held = currentIKWeapon.get(); held && held->isCursorHidden()) {
        enableOrDisableGeneralWeaponCursor(true);
        held->setCursorHiddenState(false);
    }
    disablePlayerRunningState();
    shootingSingleWeapon = !firearm->isWeaponReloading() && firearm->getWeaponClipSize() >= 1;
    shootingActive = shootingSingleWeapon;
    firearm->shootWeapon(isThirdPersonView, true, fullBodyAwarenessActive);
    setLastTimeFired();
    lastTimeWeaponUsed = engine::Time::time();
    checkToUpdateInventoryWeaponAmmoText();
    firearm->checkWeaponAbilityHoldButton();
}

void playerWeaponsManager::inputReloadWeapon() {
    if (!generalWeaponsInputActive || !canUseCarriedWeaponsInput()) return;
    if (usingDualWeapon) {
        // Both hands reload, the right one first.
        for (playerWeaponSystem* firearm :
             {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
            if (firearm) firearm->manualReload();
        lastTimeReload = engine::Time::time();
        return;
    }
    if (currentWeaponSystem) {
        currentWeaponSystem->manualReload();
        lastTimeReload = engine::Time::time();
    }
}

bool playerWeaponsManager::stopShootingFireWeaponIfActive() {
    if (!isPlayerCarringWeapon() || !shootingActive) return false;
    resetWeaponFiringAndAimingIfPlayerDisabled();
    stopUpdateHoldShootWeaponCoroutine();
    if (usingDualWeapon) {
        // Both hands let go of their triggers.
        stopDualHoldTasks();
        shootDualWeapon(false, true, true);
    }
    shootingActive = false;
    return true;
}

void playerWeaponsManager::resetWeaponFiringAndAimingIfPlayerDisabled() {
    if (!weaponsModeActive) return;
    if (!ignoreDisableAimModeIfActive) disableFreeFireModeState();
    if (usingDualWeapon)
        shootDualWeapon(false, false, false);
    else
        shootWeapon(false);
}

void playerWeaponsManager::enableFreeFireModeState() {
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    playerController* controller = playerControllerManager.get();
    if (controller) {
        controller->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
        controller->setUsingFreeFireModeState(true);
    }
    usingFreeFireMode = true;
}

void playerWeaponsManager::disableFreeFireModeState() {
    aimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting2_5d = false;
    if (playerController* controller = playerControllerManager.get())
        controller->setCheckToKeepWeaponAfterAimingWeaponFromShootingState(false);
    usingFreeFireMode = false;
    if (playerController* controller = playerControllerManager.get())
        controller->setUsingFreeFireModeState(false);
    if (!fullBodyAwarenessActive) setOriginalCameraBodyWeightValue();
    if (ignoreUpperBodyRotationSystem) {
        enableOrDisableIKUpperBodyExternally(false);
        return;
    }
    if (pauseUpperBodyRotationSystemActive) return;
    // The body's extra turn eases back while the bend lets go.
    checkSetExtraRotationCoroutine(false);
    if (upperBodyRotationSystem* body = getUpperBodyRotationManager()) {
        body->enableOrDisableIKUpperBody(false);
        body->setCurrentBodyRotation(extraRotation);
    }
    checkUpperBodyRotationSystemValues(false);
}

void playerWeaponsManager::checkForDisableFreeFireModeAfterStopFiring() {
    // Free-fire aiming ends a while after the last shot; a reload with animation holds it.
    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (!drawn || !aimingInThirdPerson) return;
    if (!checkToKeepWeaponAfterAimingWeaponFromShooting &&
        !checkToKeepWeaponAfterAimingWeaponFromShooting2_5d)
        return;
    if (isReloadingWithAnimationActive()) setLastTimeFired();
    if (engine::Time::time() > lastTimeFired + timeToStopAimAfterStopFiring)
        disableFreeFireModeAfterStopFiring();
}

void playerWeaponsManager::serveAIRequests() {
    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (drawWeaponRequested) {
        if (drawn)
            drawWeaponRequested = false;
        else
            inputDrawWeapon();
    }
    if (keepWeaponRequested) {
        if (!drawn)
            keepWeaponRequested = false;
        else
            inputDrawWeapon();
    }
    if (aimWeaponRequested) {
        if (isAimingWeapons())
            aimWeaponRequested = false;
        else
            inputAimWeapon();
    }
    if (stopAimWeaponRequested) {
        if (!isAimingWeapons())
            stopAimWeaponRequested = false;
        else
            inputAimWeapon();
    }
}

void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool state) {
    if (!(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson)) drawWeaponRequested = state;
}

void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool state) {
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) keepWeaponRequested = state;
}

void playerWeaponsManager::aimCurrentWeaponWhenItIsReady(bool state) {
    aimWeaponRequested = state;
    stopAimWeaponRequested = false;
}

void playerWeaponsManager::stopAimCurrentWeaponWhenItIsReady(bool state) {
    stopAimWeaponRequested = state;
    aimWeaponRequested = false;
}

void playerWeaponsManager::checkWeaponCameraShake(bool usingRightHandDualWeapon) {
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (usingDualWeapon)
        weapon = usingRightHandDualWeapon ? currentRightIKWeapon.get() : currentLeftIkWeapon.get();
    if (!weapon) return;
    const bool firstPersonView = carryingWeaponInFirstPerson || fullBodyAwarenessActive;
    if (const IKWeaponSystem::weaponShotShakeInfo* shake =
            weapon->shotShakeFor(firstPersonView, carryingWeaponInThirdPerson))
        setHeadBobShotShakeState(*shake);
}

void playerWeaponsManager::setHeadBobShotShakeState(
    const IKWeaponSystem::weaponShotShakeInfo& shake) {
    if (headBob* bob = getHeadBob()) bob->setShotShakeState(shake);
}
