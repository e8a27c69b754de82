/*
 * Drives the weapons manager through aiming, waiting, firing and release. startAIAction asks for
 * the aim, updateSystem holds fire back until weaponReadyToShoot agrees, then watches the shot
 * count or the clock and calls endAIAction, whose reset lets go of trigger and aim. aimingWeapon
 * and shootingWeapon carry the phase between these calls, and the reset reads them to undo only
 * what was begun.
 */
#include "src/ai/orders/shootFireWeaponSimpleAIAction.h"

#include "engine/core/time.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

void shootFireWeaponSimpleAIAction::startAIAction() {
    simpleAIAction::startAIAction();
    if (!actionActive) return;
    if (!actionUsedByPlayer) lookAtTurnBasedTarget(mainFindObjectivesSystem.get());
    startCameraSteps(mainPlayerCamera.get());
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    // Without a manager aimingWeapon is not set here, so the updates do not go on to fire.
    if (!weapons) return;
    // The manager's count goes on between actions, so it must start from zero for the amount to
    // mean shots of this one.
    if (useAmountOfProjectilesToShoot) weapons->resetLastAmountOfFiredProjectiles();
    if (actionUsedByPlayer)
        weapons->inputAimWeapon();
    else
        weapons->aimCurrentWeaponWhenItIsReady(true);
    aimingWeapon = true;
}

// Drawn and still, no reload under way nor one in the last 0.8 s, no action playing, and the
// manager lets it move.
bool shootFireWeaponSimpleAIAction::weaponReadyToShoot() const {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons || weapons->currentWeaponIsMoving() || !weapons->reloadingActionNotActive() ||
        !weapons->isPlayerCarringWeapon() || !weapons->canMove)
        return false;
    // With no current weapon system this test is passed over, and the manager's own answers above
    // decide.
    if (const playerWeaponSystem* gun = weapons->getCurrentWeaponSystem())
        if (gun->isWeaponReloading()) return false;
    const playerController* motor = weapons->playerControllerManager.get();
    return !(motor && motor->isActionActive());
}

void shootFireWeaponSimpleAIAction::updateSystem() {
    if (!actionUsedByPlayer) aimAndHoldInPlace(mainFindObjectivesSystem.get());
    if (!aimingWeapon) return;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    // Fire is asked for once, on the first update that finds the weapon ready; later updates only
    // look for the end.
    if (!shootingWeapon) {
        if (weaponReadyToShoot()) setShootWeaponState(true);
        return;
    }
    // The count is compared with at least, so several shots between two updates cannot step over
    // the amount: with 3 asked for, a count of 4 also ends the action.
    const bool done = useAmountOfProjectilesToShoot
                          ? weapons->getLastAmountOfFiredProjectiles() >= amountOfProjectilesToShoot
                          : engine::Time::time() > lastTimeShooting + shootWeaponDuration;
    if (done) endAIAction();
}

void shootFireWeaponSimpleAIAction::setShootWeaponState(bool state) {
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
        // The player's character holds its fire input; a computer-run one presses or releases.
        if (actionUsedByPlayer)
            weapons->inputHoldOrReleaseShootWeapon(true);
        else
            weapons->shootWeapon(state);
    }
    shootingWeapon = state;
    // The duration is measured from here and not from the aim, so time spent drawing or reloading
    // is not taken off it: aimed at 10 s and ready at 11.5, a duration of 2 ends after 13.5.
    if (state) lastTimeShooting = engine::Time::time();
}

void shootFireWeaponSimpleAIAction::resetStatesOnActionEnd() {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (weapons) {
        if (shootingWeapon) {
            // The trigger is let go before the aim, and firing is forced to stop if the manager
            // still reports shooting after the release.
            weapons->inputHoldOrReleaseShootWeapon(false);
            if (weapons->isCharacterShooting()) {
                weapons->resetWeaponFiringAndAimingIfPlayerDisabled();
                weapons->setHoldShootWeaponState(false);
            }
        }
        if (aimingWeapon) {
            if (actionUsedByPlayer) {
                // The player's aim goes through the same input as at the start; if the weapon is
                // still aimed afterwards, the state is switched off directly.
                weapons->inputAimWeapon();
                if (weapons->isAimingWeapons()) weapons->setAimWeaponState(false);
            } else {
                weapons->aimCurrentWeaponWhenItIsReady(false);
                weapons->stopAimCurrentWeaponWhenItIsReady(true);
            }
        }
    }
    // Cleared only now, because the branches above read both flags.
    shootingWeapon = false;
    aimingWeapon = false;
    if (!actionUsedByPlayer) releaseTargetAndHoldInPlace(mainFindObjectivesSystem.get());
    endCameraSteps(mainPlayerCamera.get());
}
