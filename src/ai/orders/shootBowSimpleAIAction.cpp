/*
 * Plays the bow's inputs on behalf of a character. startAIAction raises the bow, updateSystem
 * fires and checks for the end, and endAIAction in the base leads to resetStatesOnActionEnd, which
 * hands the bow back. The base calls updateSystem from its task only when useUpdateSystemCoroutine
 * is on. aimingWeapon opens the update to shooting, and shootingWeapon tells that a shot has been
 * asked for.
 */
#include "src/ai/orders/shootBowSimpleAIAction.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/combat/bow/bowSystem.h"

void shootBowSimpleAIAction::startAIAction() {
    simpleAIAction::startAIAction();
    if (!actionActive) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!actionUsedByPlayer) {
        lookAtTurnBasedTarget(core);
        if (core) core->setIgnoreLookAtDirectionActiveState(true);
    }
    startCameraSteps(mainPlayerCamera.get());
    if (bowSystem* bow = mainBowSystem.get()) {
        // Arrows fired before this action would otherwise count towards its amount.
        if (useAmountOfProjectilesToShoot) bow->resetLastAmountOfFiredProjectiles();
        bow->setArrowsManagedByInventoryState(false);
        bow->inputSetAimBowState(true);
        if (showDebugPrint) engine::Debug::log("aim bow", this);
    }
    lastTimeAiming = engine::Time::time();
    aimingWeapon = true;
}

void shootBowSimpleAIAction::updateSystem() {
    if (!actionUsedByPlayer) aimAndHoldInPlace(mainFindObjectivesSystem.get());
    if (!aimingWeapon) return;
    bowSystem* bow = mainBowSystem.get();
    if (!bow) return;
    const float now = engine::Time::time();
    // The end is tested only after a first shot, so even an amount of 0 fires once and ends on the
    // next update. The duration runs from the start of aiming: started at 10 s with the default 2,
    // it is over once the clock passes 12.
    if (shootingWeapon) {
        const bool done = useAmountOfProjectilesToShoot
                              ? bow->getLastAmountOfFiredProjectiles() >= amountOfProjectilesToShoot
                              : now > lastTimeAiming + shootWeaponDuration;
        if (done) {
            endAIAction();
            return;
        }
    }
    // The first shot is not held back by the rate. After a shot at 10 s with a rate of 0.5, the
    // next waits until the clock is past 10.5.
    if (useFireRate && shootingWeapon && now <= lastTimeShoot + fireRate) return;
    lastTimeShoot = now;
    setShootWeaponState(true);
}

void shootBowSimpleAIAction::setShootWeaponState(bool state) {
    if (bowSystem* bow = mainBowSystem.get()) bow->inputFireArrow();
    shootingWeapon = state;
}

void shootBowSimpleAIAction::resetStatesOnActionEnd() {
    if (bowSystem* bow = mainBowSystem.get()) {
        if (shootingWeapon) {
            bow->inputSetAimBowState(false);
            if (bow->isAimingBowActive()) bow->cancelBowLoadedStateIfActive();
        }
        // Pairs with the inventory switch made at the start, and runs even if no arrow was loosed.
        bow->setOriginalArrowsManagedByInventoryState();
    }
    shootingWeapon = false;
    aimingWeapon = false;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!actionUsedByPlayer) {
        releaseTargetAndHoldInPlace(core);
        if (core) core->setIgnoreLookAtDirectionActiveState(false);
    }
    endCameraSteps(mainPlayerCamera.get());
}
