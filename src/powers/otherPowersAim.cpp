// Aiming powers: the aim input toggles or holds the aim of the current view; entering the aim
// puts the camera in its aiming state and marks the character as using powers.
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/playerController.h"
#include "src/powers/otherPowers.h"

// Press and release both end in useAimMode, which flips the aim and does not read the stored
// state, so an accepted pair turns the aim on and off again.
void otherPowers::inputSetAimPowerState(bool state) {
    const playerController* motor = playerControllerManager.get();
    if (otherPowersInputPaused || (motor && motor->closeCombatAttackInProcess) ||
        playerCurrentlyBusy || !powersModeActive)
        return;
    aimModeInputPressed = state;
    useAimMode();
}

void otherPowers::inputAimPower() {
    const playerController* motor = playerControllerManager.get();
    if (otherPowersInputPaused || (motor && motor->closeCombatAttackInProcess) ||
        playerCurrentlyBusy || !powersModeActive)
        return;
    aimModeInputPressed = !aimModeInputPressed;
    useAimMode();
}

void otherPowers::useAimMode() {
    // First person is turned away here, so on this path aimOrKeepPower flips the third-person
    // flag.
    if (!canMove || !settings.aimModeEnabled || firstPersonActive) return;
    aimOrKeepPower();
    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();
}

// Flips the flag of the current view and reports the new value to the controller. Camera, arms and
// usingPowers are left to the caller.
void otherPowers::aimOrKeepPower() {
    playerController* motor = playerControllerManager.get();
    if (firstPersonActive) {
        aimingInFirstPerson = !aimingInFirstPerson;
        if (motor) motor->setAimingPowersState(aimingInFirstPerson);
    } else {
        aimingInThirdPerson = !aimingInThirdPerson;
        if (motor) motor->setAimingPowersState(aimingInThirdPerson);
    }
}

// Each component is optional and skipped when absent, while usingPowers is set in every case.
void otherPowers::activateAimMode() {
    if (playerCamera* camera = playerCameraManager.get()) camera->activateAiming();
    IKSystem* ik = IKSystemManager.get();
    if (ik && headLookWhenAiming) ik->setHeadLookState(true, headLookSpeed, headLookTarget.get());
    usingPowers = true;
    if (playerController* motor = playerControllerManager.get()) motor->setUsingPowersState(true);
    if (ik) ik->changeArmState(1);
}

void otherPowers::deactivateAimMode() {
    IKSystem* ik = IKSystemManager.get();
    if (ik && headLookWhenAiming) ik->setHeadLookState(false, headLookSpeed, headLookTarget.get());
    if (playerCamera* camera = playerCameraManager.get()) camera->deactivateAiming();
    if (ik) ik->changeArmState(0);
    usingPowers = false;
    if (playerController* motor = playerControllerManager.get()) {
        motor->setUsingPowersState(false);
        motor->setAimingPowersState(false);
    }
    // Both flags are cleared whatever the view, so the next toggle starts from off even when the
    // aim was not ended by a toggle.
    aimingInFirstPerson = aimingInThirdPerson = false;
    // Targets located under this aim are dropped with it; the release then fires nothing.
    if (!locatedEnemies.empty()) {
        homingProjectiles = false;
        removeLocatedEnemiesIcons();
    }
}

// Unlike deactivateAimMode, this leaves the camera, head look, arm state and usingPowers as they
// are; it drops the aim flags and the icons of located targets.
void otherPowers::keepPower() {
    aimingInFirstPerson = aimingInThirdPerson = false;
    removeLocatedEnemiesIcons();
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(false);
}

void otherPowers::setAimModeSide(bool state) {
    usingRightArm = state;
    if (IKSystem* ik = IKSystemManager.get()) ik->changeArmSide(state);
}
