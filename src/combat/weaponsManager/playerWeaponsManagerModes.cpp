// The fire-weapons mode and outside actions: what is drawn (a single weapon or a dual pair) is
// put away when the mode ends or an action needs the hands, remembered, and drawn again after.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// Seconds the draw after an action waits for the character's draw animation.
constexpr float drawAfterActionWait = 0.6f;

}  // namespace

// Drawing and putting away need a player who can move and is not busy, and available weapons;
// before start-up has finished, notActivateWeaponsAtStart also holds them back. A repeated true
// does not draw again, because previous is tested, while a repeated false still puts a drawn
// weapon away. The event and the slots below run on real changes only.
void playerWeaponsManager::setWeaponsModeActive(bool state) {
    const bool previous = weaponsModeActive;
    weaponsModeActive = state;
    if (drawKeepWeaponWhenModeChanged && canMove && !playerCurrentlyBusy &&
        checkIfWeaponsAvailable() && (startInitialized || !notActivateWeaponsAtStart)) {
        isThirdPersonView = !firstPersonActive;
        if (state) {
            if (!previous && !drawWeaponsPaused && !isPlayerCarringWeapon())
                checkIfDrawSingleOrDualWeapon();
            // Cleared after the draw check, so the pause holds back a single activation.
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
    // The quick-access slots outside the inventory show while fire weapons are in use.
    if (storePickedWeaponsOnInventory)
        if (inventoryManager* inventory = mainInventoryManager.get())
            inventory->checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(
                state);
}

// usingDualWeaponsPreviously is used up here even if the pair is no longer complete, and the
// single weapon is tried instead. The animated wait is a one-time request too, set by
// checkIfDrawWeaponWithAnimationAfterAction.
void playerWeaponsManager::checkIfDrawSingleOrDualWeapon() {
    if (usingDualWeaponsPreviously) {
        usingDualWeaponsPreviously = false;
        if (currentRightWeaponSystem && currentLeftWeaponSystem) {
            drawDualWeapons();
            return;
        }
    }
    if (!currentIKWeapon || !currentIKWeapon->currentWeapon) return;
    if (activateWaitOnDrawWeaponWithAnimationOnThirdPerson) {
        stopTask(drawWeaponAfterWaitCoroutine);
        drawWeaponAfterWaitCoroutine = startTask(waitToDrawWeaponTask());
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
        return;
    }
    drawOrKeepWeapon(
        !(isThirdPersonView ? carryingWeaponInThirdPerson : carryingWeaponInFirstPerson));
}

// Keeps weapon input off during the wait, then restores the value found at the start. The
// conditions are checked after the wait because the mode may have ended meanwhile. If input was
// already off beforehand, nothing is drawn.
engine::Task playerWeaponsManager::waitToDrawWeaponTask() {
    const bool inputWasActive = generalWeaponsInputActive;
    generalWeaponsInputActive = false;
    activateWaitOnDrawWeaponWithAnimationOnThirdPerson = false;
    co_await engine::waitForSeconds(drawAfterActionWait);
    generalWeaponsInputActive = inputWasActive;
    if (canMove && generalWeaponsInputActive && weaponsModeActive) drawOrKeepWeaponInput();
}

// Uses the normal put-away when isPlayerCarringWeapon holds, and the immediate removal otherwise.
// Either way a pair is noted in usingDualWeaponsPreviously, so that checkIfDrawSingleOrDualWeapon
// can bring both weapons back.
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
    if (usingDualWeapon) {
        disableCurrentDualWeapon();
        usingDualWeaponsPreviously = true;
    } else {
        disableCurrentWeapon();
    }
}

void playerWeaponsManager::checkIfDisableCurrentWeapon() {
    if (!carryingWeaponInThirdPerson && !carryingWeaponInFirstPerson) return;
    if (usingDualWeapon) {
        // Noted separately because disableCurrentDualWeapon clears usingDualWeapon.
        usingDualWeaponsPreviously = true;
        disableCurrentDualWeapon();
    } else {
        disableCurrentWeapon();
    }
}

void playerWeaponsManager::checkIfDrawWeaponWithAnimationAfterAction() {
    if (!weaponsModeActive || !isThirdPersonView) return;
    if (IKWeaponSystem* weapon = currentIKWeapon.get(); weapon && weapon->currentWeapon)
        activateWaitOnDrawWeaponWithAnimationOnThirdPerson =
            weapon->isUseDrawKeepWeaponAnimationActive();
}

// Reads the live carrying flags to choose the view, so it has to run before leaveHandsAtOnce
// clears them. The firearm may be null; the weapon is still taken out.
void playerWeaponsManager::takeWeaponOutOfHands(IKWeaponSystem& weapon,
                                                playerWeaponSystem* firearm) {
    if (firearm) {
        // Out of the hands without the put-away sound.
        firearm->setPauseDrawKeepWeaponSound();
        firearm->setWeaponAimState(false, false);
        firearm->setWeaponCarryState(false, false);
    }
    if (carryingWeaponInThirdPerson) weapon.quickKeepWeaponThirdPerson();
    if (carryingWeaponInFirstPerson) {
        weapon.quickKeepWeaponFirstPerson();
        weapon.enableOrDisableFirstPersonArms(false);
    }
}

// Reads the live aim flags, so callers clear them only afterwards. The camera's field of view is
// reset whether or not there was an aim.
void playerWeaponsManager::leaveAimAtOnce() {
    if (aimingInThirdPerson) {
        activateOrDeactivateAimMode(false);
        if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) ik->disableIKWeight();
    }
    if (aimingInFirstPerson)
        if (playerController* controller = playerControllerManager.get())
            controller->enableOrDisableAiminig(false);
    changeCameraFov(false);
}

// The carrying flags are cleared first because the cursor call depends on them: with no weapon
// carried it hides both plain cursors. For a pair the IK component is not touched here.
void playerWeaponsManager::leaveHandsAtOnce(bool third, bool first) {
    if (third) {
        setCarryingWeaponInThirdPersonState(false);
        if (!usingDualWeapon)
            if (IKSystem* ik = sceneObject().getComponent<IKSystem>()) {
                ik->quickKeepWeaponState();
                ik->usingWeapons = false;
                ik->setDisableWeaponsState(false);
            }
    }
    if (first) setCarryingWeaponInFirstPersonState(false);
    enableOrDisableWeaponsHUD(false);
    enableOrDisableWeaponCursor(false);
    if (playerCamera* camera = getPlayerCamera()) camera->setOriginalRotationSpeed();
}

// Works from copies of the flags taken on entry, since the steps below clear them. The order
// matters: the aim is left while its flags are still set, the weapon is taken out while the
// carrying flags are still set, and the aim assist is updated last from the copies.
void playerWeaponsManager::disableCurrentWeapon() {
    const bool third = carryingWeaponInThirdPerson, first = carryingWeaponInFirstPerson;
    if (!third && !first) return;
    const bool aimedThird = aimingInThirdPerson, aimedFirst = aimingInFirstPerson;
    IKWeaponSystem* weapon = currentIKWeapon.get();
    playerWeaponSystem* firearm = currentWeaponSystem.get();
    if (weapon) weapon->stopWeaponMovement();
    leaveAimAtOnce();
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    if (weapon) takeWeaponOutOfHands(*weapon, firearm);
    leaveHandsAtOnce(third, first);
    if (firearm) firearm->enableHUD(false);
    // A pair whose two weapons are still selected stays drawn in the view's flag.
    if (usingDualWeapon && currentRightIKWeapon && currentLeftIkWeapon &&
        currentRightIKWeapon->currentWeapon && currentLeftIkWeapon->currentWeapon) {
        // leaveHandsAtOnce has cleared the carrying flag by now, so it is set again here for the
        // current view.
        if (isThirdPersonView)
            setCarryingWeaponInThirdPersonState(true);
        else
            setCarryingWeaponInFirstPersonState(true);
    }
    updateAimAssistAfterLeavingAim(aimedThird, aimedFirst);
}

void playerWeaponsManager::updateAimAssistAfterLeavingAim(bool aimedThird, bool aimedFirst) {
    if (aimedThird) setAimAssistInThirdPersonState();
    if (aimedFirst) setAimAssistInFirstPersonState();
}

// Follows the order of disableCurrentWeapon for both sides, skipping an empty one, and then ends
// the pair itself. With nothing carried it returns at once and usingDualWeapon stays as it was.
void playerWeaponsManager::disableCurrentDualWeapon() {
    const bool third = carryingWeaponInThirdPerson, first = carryingWeaponInFirstPerson;
    if (!third && !first) return;
    const bool aimedThird = aimingInThirdPerson, aimedFirst = aimingInFirstPerson;
    IKWeaponSystem* right = currentRightIKWeapon.get();
    IKWeaponSystem* left = currentLeftIkWeapon.get();
    for (IKWeaponSystem* w : {right, left})
        if (w) w->stopWeaponMovement();
    leaveAimAtOnce();
    aimingInThirdPerson = aimingInFirstPerson = false;
    checkPlayerCanJumpWhenAimingState();
    stopDualHoldTasks();
    if (right) takeWeaponOutOfHands(*right, currentRightWeaponSystem.get());
    if (left) takeWeaponOutOfHands(*left, currentLeftWeaponSystem.get());
    leaveHandsAtOnce(third, first);
    for (playerWeaponSystem* firearm : {currentRightWeaponSystem.get(), currentLeftWeaponSystem.get()})
        if (firearm) firearm->enableHUD(false);
    // Cleared only after leaveHandsAtOnce, which tests it to tell a pair from a single weapon.
    // From here on weaponsInUse goes by currentIKWeapon alone.
    usingDualWeapon = false;
    disableDualWeaponStateOnWeapons();
    shootingRightWeapon = shootingLeftWeapon = shootingActive = false;
    updateAimAssistAfterLeavingAim(aimedThird, aimedFirst);
}
