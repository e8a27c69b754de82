// Aiming powers: the aim input toggles or holds the aim of the current view; entering the aim
// puts the camera in its aiming state and marks the character as using powers.
#include "src/camera/playerCamera.h"
#include "src/character/playerController.h"
#include "src/powers/otherPowers.h"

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
    if (!canMove || !settings.aimModeEnabled || firstPersonActive) return;
    aimOrKeepPower();
    if (isAimingPower())
        activateAimMode();
    else
        deactivateAimMode();
}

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

void otherPowers::activateAimMode() {
    if (playerCamera* camera = playerCameraManager.get()) camera->activateAiming();
    usingPowers = true;
    if (playerController* motor = playerControllerManager.get()) motor->setUsingPowersState(true);
}

void otherPowers::deactivateAimMode() {
    if (playerCamera* camera = playerCameraManager.get()) camera->deactivateAiming();
    usingPowers = false;
    if (playerController* motor = playerControllerManager.get()) {
        motor->setUsingPowersState(false);
        motor->setAimingPowersState(false);
    }
    aimingInFirstPerson = aimingInThirdPerson = false;
}

void otherPowers::keepPower() {
    aimingInFirstPerson = aimingInThirdPerson = false;
    if (playerController* motor = playerControllerManager.get()) motor->setAimingPowersState(false);
}
