// Clearing a character before something else takes it over (a vehicle seat, a hiding place, a
// gravity volume, death): each step puts one active state away, always in the same order, so the
// systems that react to those changes see them in a fixed sequence.
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/locomotion/modes/externalControllerBehavior.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/scanner/scannerSystem.h"

// Each flag guards one step and the steps do not depend on each other's flags, so a caller can
// leave some out without changing the order of the rest.
void playerStatesManager::checkPlayerStates(bool disableWeaponsValue, bool disableAimModeValue,
                                            bool disableGrabModeValue, bool disableScannerModeValue,
                                            bool resetAnimatorStateValue,
                                            bool disableGravityPowerValue, bool disablePowersValue,
                                            bool disablePlayerModesValue) {
    if (disableWeaponsValue) disableWeapons();
    if (disableAimModeValue) disableAimMode();
    if (disableGrabModeValue) disableGrabMode();
    if (disableScannerModeValue) disableScannerMode();
    if (resetAnimatorStateValue) resetAnimatorState();
    if (disableGravityPowerValue) disableGravityPower();
    if (disablePowersValue) disablePowers();
    // Comes last because it can fire the control modes' callback lists, which then run after the
    // other chosen steps have been carried out.
    if (disablePlayerModesValue) disablePlayerModes();
}

void playerStatesManager::disableScannerMode() {
    scannerSystem* scanner = scannerManager.get();
    if (scanner && scanner->scannerModeIsActivated) scanner->disableScanner();
}

void playerStatesManager::disableWeapons() {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons) return;
    // These three calls run whether or not a weapon is in use, unlike the scanner and gravity
    // steps, which first test that their state is active.
    weapons->checkIfDisableCurrentWeapon();
    weapons->resetWeaponFiringAndAimingIfPlayerDisabled();
    weapons->cancelReloadIfActive();
}

// Without a powers component, power aiming is only the controller's flag.
void playerStatesManager::disableAimMode() {
    if (otherPowers* powers = powersManager.get()) {
        if (powers->aimingInThirdPerson) powers->deactivateAimMode();
        // Returns even when no power was aimed, so with a powers component present the
        // controller's flag is not touched from here.
        return;
    }
    if (playerController* controller = playerManager.get()) controller->setAimingPowersState(false);
}

// A grabbed melee weapon is kept; anything else is dropped.
void playerStatesManager::disableGrabMode() {
    grabObjects* grab = grabManager.get();
    // With nothing grabbed the method ends here, and a pause on the grab input stays as it was.
    if (!grab || !grab->isGrabbedObject()) return;
    grab->checkToDropObjectIfNotPhysicalWeaponElseKeepWeapon();
    // Lifted after the object has been dealt with, so that a pause set during the grab does not
    // outlast it.
    grab->grabObjectsInputPaused = false;
}

void playerStatesManager::resetAnimatorState() {
    playerController* controller = playerManager.get();
    if (!controller) return;
    controller->resetAnimatorState();
    // Needs both the flag and a live reference, as the flag alone does not give a behaviour to
    // end. This runs after the animator reset.
    if (controller->externalControllBehaviorActive)
        if (externalControllerBehavior* behaviour =
                controller->currentExternalControllerBehavior.get())
            behaviour->disableExternalControllerState();
}

void playerStatesManager::disableGravityPower() {
    gravitySystem* gravity = gravityManager.get();
    // Stops the power only; the gravity component itself stays enabled, and
    // setAllControllerComponentsState is what switches that.
    if (gravity && gravity->gravityPowerActive) gravity->stopGravityPower();
}

void playerStatesManager::disablePowers() {
    playerController* controller = playerManager.get();
    // Running is ended here along with the abilities. Aiming a power is not covered by this step
    // but by disableAimMode, so a caller who wants both gone must pass both flags.
    if (controller && controller->running) controller->stopRun();
    if (playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get())
        abilities->deactivateAllAbilites();
}

void playerStatesManager::disablePlayerModes() {
    // A control mode chosen with avoidToSetRegularModeWhenActive has set canSetRegularModeActive
    // to false, so it survives the clearing. Otherwise the default is chosen, and if it is current
    // already, no callbacks fire.
    if (canSetRegularModeActive) setCurrentControlMode(defaultControlStateName);
}
