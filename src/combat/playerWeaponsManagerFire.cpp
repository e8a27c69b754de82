// Fire input: press, hold and release of the fire action, the hold task that repeats the hold
// step each physics step, reload, free-fire mode and the computer-run requests.
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "src/camera/headBob.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/character/playerController.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

// Turns presses, holds and releases of the fire button into shots of the current weapon. A press
// starts a task that calls inputHoldShootWeapon at each physics step; plain automatic weapons fire
// there, while other weapons fire once from the press itself. Firing a drawn but unaimed weapon in
// third person enters free-fire mode, which raises the aim and lets it drop some time after the
// last shot. Requests from computer-run characters go through the same draw and aim inputs and are
// repeated until the wanted state is reached.
void playerWeaponsManager::inputHoldOrReleaseShootWeapon(bool holdingButton) {
    if (!generalWeaponsInputActive || usingDualWeapon || !fireWeaponsInputActive ||
        !shootWeaponEnabled)
        return;
    if (fullBodyAwarenessActive && !weaponCanFire()) return;
    // A release has to end the hold task even when firing is currently blocked, otherwise the task
    // would outlive the button. For a press this does nothing.
    auto releaseOnly = [&] {
        if (!holdingButton) {
            stopUpdateHoldShootWeaponCoroutine();
            holdShootActive = false;
        }
    };
    if (!canUseWeaponsInput()) return releaseOnly();
    // Started before the remaining checks, so a button pressed during a weapon change and kept
    // down begins automatic fire once the change is over.
    if (holdingButton) setHoldShootWeaponState(true);
    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (!(drawn || drawWeaponIfFireButtonPressed) ||
        !(aimingInThirdPerson || carryingWeaponInFirstPerson || canFireWeaponsWithoutAiming ||
          drawWeaponIfFireButtonPressed) ||
        !cursorLocked || changingWeapon || keepingWeapon)
        return releaseOnly();
    if (!holdingButton) {
        holdShootActive = false;
        shootWeapon(false);
        // An aim raised by firing isn't lowered at once: this only arms the delay handled in
        // checkForDisableFreeFireModeAfterStopFiring. The test must come before
        // aimingWeaponFromShooting is cleared below.
        if (canFireWeaponsWithoutAiming && aimingInThirdPerson && aimingWeaponFromShooting &&
            isThirdPersonView)
            checkToKeepWeaponAfterAimingWeaponFromShooting = true;
        aimingWeaponFromShooting = false;
        usingFreeFireMode = false;
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    // Free-fire entry: firing a drawn weapon in third person aims it at once.
    if (isThirdPersonView && !aimingInThirdPerson && carryingWeaponInThirdPerson &&
        canFireWeaponsWithoutAiming) {
        enableFreeFireModeState();
        aimingWeaponFromShooting = true;
        // With quick draw the aim holds off just after drawing: for a weapon drawn at 5.0 s, a
        // press at 5.1 s doesn't raise the aim, but one at 5.3 s does.
        if (!useQuickDrawWeapon || engine::Time::time() > lastTimeDrawWeapon + 0.2f)
            setAimWeaponState(true);
    }
    // This press is spent on drawing the weapon and fires no shot here.
    if (!drawn && drawWeaponIfFireButtonPressed) {
        if (!currentWeaponIsMoving()) drawOrKeepWeapon(true);
        return;
    }
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    const weaponInfo& w = currentWeaponSystem->weaponSettings;
    // A plain automatic weapon fires from the hold step instead.
    if (!w.automatic || w.useBurst) shootWeapon(true);
}

// One step of a held button. Disabled input and reloading end the task, so firing needs a new
// press, whereas passing conditions such as a weapon change merely skip the step and leave the
// task running.
void playerWeaponsManager::inputHoldShootWeapon() {
    if (!generalWeaponsInputActive || usingDualWeapon || !fireWeaponsInputActive ||
        !shootWeaponEnabled) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (currentWeaponSystem && currentWeaponSystem->isWeaponReloading()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    if (!canUseWeaponsInput()) {
        stopUpdateHoldShootWeaponCoroutine();
        return;
    }
    const bool drawn = carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    if (!drawn ||
        !(aimingInThirdPerson || carryingWeaponInFirstPerson || canFireWeaponsWithoutAiming) ||
        !cursorLocked || changingWeapon || keepingWeapon)
        return;
    if (!(carryingWeaponInFirstPerson || aimingInThirdPerson)) return;
    const weaponInfo& w = currentWeaponSystem->weaponSettings;
    // Burst weapons are left out: the press starts the burst and the weapon's own update fires the
    // rest.
    if (w.automatic && !w.useBurst) shootWeapon(true);
}

// The previous task is stopped first so that repeated presses never leave two tasks firing side by
// side.
void playerWeaponsManager::setHoldShootWeaponState(bool state) {
    stopUpdateHoldShootWeaponCoroutine();
    if (!state) return;
    holdShootActive = true;
    holdTaskRunning = true;
    holdShootWeaponCoroutine = startTask(holdShootWeaponTask());
}

// Has no end of its own; it runs until stopUpdateHoldShootWeaponCoroutine stops it.
engine::Task playerWeaponsManager::holdShootWeaponTask() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        inputHoldShootWeapon();
    }
}

// Leaves holdShootActive as it is; a caller handling a release clears that itself.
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
    // A press during a running burst is ignored, so it can't restart or lengthen the burst.
    if (!firearm || firearm->isShootingBurst()) return;
    // An empty magazine or a reload in progress leaves both flags false, though the trigger is
    // still passed to the firearm below.
    shootingSingleWeapon = !firearm->isWeaponReloading() && firearm->getWeaponClipSize() >= 1;
    shootingActive = shootingSingleWeapon;
    firearm->shootWeapon(isThirdPersonView, true, fullBodyAwarenessActive);
    firearm->checkWeaponAbilityHoldButton();
    // Stamped for each accepted press, with or without ammo. The free-fire timeout counts from
    // here.
    lastTimeFired = engine::Time::time();
    lastTimeWeaponUsed = lastTimeFired;
}

// The reload time is recorded when the request is handed over, whatever the firearm does with it.
void playerWeaponsManager::inputReloadWeapon() {
    if (!canUseCarriedWeaponsInput()) return;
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
    // Has to be tested before the reset, since shootWeapon(false) clears shootingActive.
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

// Does nothing outside weapons mode. Otherwise it leaves free-fire mode, unless that is held by
// ignoreDisableAimModeIfActive, and releases the trigger of one or both weapons.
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
    usingFreeFireMode = true;
}

// Clears the mode here and in the player controller, which keeps its own copies of the flags, and
// then lets the upper body return to normal. The flags are cleared before the early returns, so
// they are reset even when the body rotation is ignored or paused.
void playerWeaponsManager::disableFreeFireModeState() {
    aimingWeaponFromShooting = false;
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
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
    // Free-fire aiming ends a while after the last shot.
    if (!checkToKeepWeaponAfterAimingWeaponFromShooting) return;
    // With a last shot at 20 s and a timeout of 3 s, the aim is held until 23 s. Another shot
    // moves lastTimeFired and so extends the wait.
    if (engine::Time::time() < lastTimeFired + timeToStopAimAfterStopFiring) return;
    // Cleared so that the aim is lowered once, not on each later call.
    checkToKeepWeaponAfterAimingWeaponFromShooting = false;
    if (aimingInThirdPerson) setAimWeaponState(false);
    disableFreeFireModeState();
}

// Each request stays set until the wanted state is seen, so an input refused now is tried again on
// the next call. The state is tested first because these inputs toggle: sending one after the goal
// was reached would undo it.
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

// A request is accepted only while its goal is still open; asking to draw a weapon that is already
// drawn changes nothing. Passing false withdraws a pending request. The three methods below work
// the same way.
void playerWeaponsManager::drawCurrentWeaponWhenItIsReady(bool state) {
    if (!(carryingWeaponInThirdPerson || carryingWeaponInFirstPerson)) drawWeaponRequested = state;
}

void playerWeaponsManager::keepCurrentWeaponWhenItIsReady(bool state) {
    if (carryingWeaponInThirdPerson || carryingWeaponInFirstPerson) keepWeaponRequested = state;
}

void playerWeaponsManager::aimCurrentWeaponWhenItsReady(bool state) {
    if (!isAimingWeapons()) aimWeaponRequested = state;
}

void playerWeaponsManager::stopAimCurrentWeaponWhenItsReady(bool state) {
    if (isAimingWeapons()) stopAimWeaponRequested = state;
}

void playerWeaponsManager::checkWeaponCameraShake(bool usingRightHandDualWeapon) {
    // Dual wielding keeps no hand pair here yet: the firing weapon is the current one.
    (void)usingRightHandDualWeapon;
    IKWeaponSystem* weapon = currentIKWeapon.get();
    if (!weapon) return;
    // Full-body awareness uses the first-person shake even though the weapon is carried with the
    // third-person flag.
    const bool firstPersonView = carryingWeaponInFirstPerson || fullBodyAwarenessActive;
    // A weapon with no shake for this view returns null, and the camera is left alone.
    if (const IKWeaponSystem::weaponShotShakeInfo* shake =
            weapon->shotShakeFor(firstPersonView, carryingWeaponInThirdPerson))
        setHeadBobShotShakeState(*shake);
}

void playerWeaponsManager::setHeadBobShotShakeState(
    const IKWeaponSystem::weaponShotShakeInfo& shake) {
    if (headBob* bob = getHeadBob()) bob->setShotShakeState(shake);
}
