// The fire-weapons mode and outside actions: what is drawn (a single weapon or a dual pair) is
// put away when the mode ends or an action needs the hands, remembered, and drawn again after.
#include "engine/core/task.h"
#include "src/character/playerController.h"
#include "src/combat/IKWeaponSystem.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"

namespace {

// Seconds the draw after an action waits for the character's draw animation.
constexpr float drawAfterActionWait = 0.6f;

// Leaves the aim of the current view, as a holster does, before the weapons leave the hands.
void leaveAim(playerWeaponsManager& m) {
    // Third-person aim is left through the manager's own aim switch, while first-person aim is a
    // flag on the controller. The manager's two flags are cleared below even when there is no
    // controller, so neither stays set.
    if (m.aimingInThirdPerson) m.activateOrDeactivateAimMode(false);
    if (m.aimingInFirstPerson)
        if (playerController* controller = m.playerControllerManager.get())
            controller->aimingInFirstPerson = false;
    m.aimingInThirdPerson = m.aimingInFirstPerson = false;
}

}  // namespace

// The new state is stored before the hands are touched. When the guard below fails, nothing is
// drawn or put away, yet the mode still changes and its events still fire.
void playerWeaponsManager::setWeaponsModeActive(bool state) {
    const bool previous = weaponsModeActive;
    weaponsModeActive = state;
    if (drawKeepWeaponWhenModeChanged && canMove && !playerCurrentlyBusy &&
        checkIfWeaponsAvailable() && (startInitialized || !notActivateWeaponsAtStart)) {
        // Refreshed first, since the draw and keep paths pick the carrying flag by the current
        // view.
        isThirdPersonView = !firstPersonActive;
        if (state) {
            // Draws on a change from off to on with empty hands; a repeated call with true starts
            // no second draw.
            if (!previous && !drawWeaponsPaused && !isPlayerCarringWeapon())
                checkIfDrawSingleOrDualWeapon();
            // A pause holds back one activation: it ends here even though the draw was skipped, so
            // the next change from off to on draws again.
            drawWeaponsPaused = false;
        } else {
            checkIfKeepSingleOrDualWeapon();
            disableFreeFireModeState();
        }
    }
    if (previous == state) return;
    if (useEventsOnStateChange) {
        if (state)
            evenOnStateEnabled.invoke();
        else
            eventOnStateDisabled.invoke();
    }
}

void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    // The memory of a pair is used up at the first attempt. If either weapon system is gone,
    // control falls through to the single current weapon.
    if (usingDualWeaponsPreviously) {
        usingDualWeaponsPreviously = false;
        if (currentRightWeaponSystem && currentLeftWeaponSystem) {
            drawDualWeapons();
            return;
        }
    }
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon) return;
    // Set by checkIfDrawWeaponWithAnimationAfterAction. A wait still pending is stopped first, so
    // two delayed draws cannot overlap.
    if (activateWaitOnDrawWeaponWithAnimationOnThirdPerson) {
        stopTask(drawWeaponAfterWaitCoroutine);
        drawWeaponAfterWaitCoroutine = startTask(waitToDrawWeaponTask());
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
        return;
    }
    // Passes the opposite of the view's carrying flag: with nothing carried, !false gives true,
    // which asks for a draw.
    drawOrKeepWeapon(
        !(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
}

engine::Task playerWeaponsManager::waitToDrawWeaponTask() {
    const bool inputWasActive = generalWeaponsInputActive;
    // Weapon input is off for the 0.6 seconds and then gets its earlier value back. If it was
    // already off, it stays off and no draw follows.
    generalWeaponsInputActive = false;
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    co_await engine::waitForSeconds(drawAfterActionWait);
    generalWeaponsInputActive = inputWasActive;
    // Checked after the wait, because the mode may have ended or a weapon may have been drawn
    // meanwhile.
    if (canMove && generalWeaponsInputActive && weaponsModeActive && currentIKWeapon &&
        !isPlayerCarringWeapon())
        drawOrKeepWeapon(true);
}

void playerWeaponsManager::checkIfKeepSingleOrDualWeapon() {
    if (isPlayerCarringWeapon()) {
        if (usingDualWeapon) {
            keepDualWeapons();
            usingDualWeaponsPreviously = true;
        } else {
            drawOrKeepWeapon(
                !(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
        }
        return;
    }
    // Still on its way to the hands: out of them at once.
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    // Tested before the call, since disableCurrentDualWeapon clears usingDualWeapon; the pair is
    // remembered in a separate flag.
    if (usingDualWeapon) {
        disableCurrentDualWeapon();
        usingDualWeaponsPreviously = true;
    } else {
        disableCurrentWeapon();
    }
}

// Unlike checkIfKeepSingleOrDualWeapon, this takes the weapon out at once whether or not its draw
// has finished. It leaves weaponsModeActive alone.
void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        usingDualWeaponsPreviously = true;
        disableCurrentDualWeapon();
    } else {
        disableCurrentWeapon();
    }
}

// Draws nothing itself: it decides whether the next single-weapon draw goes through the timed
// wait. An early return leaves the earlier decision in place.
void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    if (!weaponsModeActive || !isThirdPersonView) return;
    if (IKWeaponSystem* weapon = currentIKWeapon.get(); weapon && weapon->currentWeapon)
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson =
            weapon->isUseDrawKeepWeaponAnimationActive();
}

// Must run while the carrying flags are still set, because they choose which quick keep runs; both
// callers clear them afterwards. A null firearm skips the aim, carry and HUD steps.
void playerWeaponsManager::takeWeaponOutOfHands(IKWeaponSystem& weapon,
                                                playerWeaponSystem* firearm) {
    weapon.stopWeaponMovement();
    if (firearm) {
        firearm->setWeaponAimState(false, false);
        firearm->setWeaponCarryState(false, false);
        firearm->enableHUD(false);
    }
    if (carryingWeaponInThirdPerson) weapon.quickKeepWeaponThirdPerson();
    if (carryingWeaponInFirstPerson) {
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }
}

void playerWeaponsManager::disableCurrentWeapon() {
    const bool third = carryingWeaponInThirdPerson, first = carryingWeaponInFirstPerson;
    if (!third && !first) return;
    IKWeaponSystem* weapon = currentIKWeapon.get();
    leaveAim(*this);
    // Without a current weapon the carrying flags, HUD and cursor are still reset below.
    if (weapon) takeWeaponOutOfHands(*weapon, currentWeaponSystem.get());
    if (third) setCarryingWeaponInThirdPersonState(false);
    if (first) setCarryingWeaponInFirstPersonState(false);
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    // A pair whose two weapons are still selected stays drawn in the view's flag.
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon &&
        currentRightIKWeapon->currentWeapon && currentLeftIkWeapon->currentWeapon) {
        // Chosen by the present view, not by the copies taken at the top.
        if (isThirdPersonView)
            setCarryingWeaponInThirdPersonState(true);
        else
            setCarryingWeaponInFirstPersonState(true);
    }
}

void playerWeaponsManager::disableCurrentDualWeapon() {
    const bool third = carryingWeaponInThirdPerson, first = carryingWeaponInFirstPerson;
    if (!third && !first) return;
    leaveAim(*this);
    stopDualHoldTasks();
    // Each hand is handled by itself, so a missing weapon on one side does not leave the other in
    // the hands.
    if (IKWeaponSystem* right = currentRightIKWeapon.get())
        takeWeaponOutOfHands(*right, currentRightWeaponSystem.get());
    if (IKWeaponSystem* left = currentLeftIkWeapon.get())
        takeWeaponOutOfHands(*left, currentLeftWeaponSystem.get());
    if (third) setCarryingWeaponInThirdPersonState(false);
    if (first) setCarryingWeaponInFirstPersonState(false);
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    // After this the pair is forgotten here, so a caller that wants it drawn again sets
    // usingDualWeaponsPreviously, as both callers above do.
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    shootingRightWeapon = shootingLeftWeapon = shootingActive = false;
}
