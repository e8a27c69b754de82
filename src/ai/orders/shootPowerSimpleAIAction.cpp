/*
 * Fires a power by playing its inputs, one complete press per update. startAIAction takes aim and
 * stamps the time, updateSystem tests for the end and otherwise shoots again, and the reset,
 * reached through endAIAction, releases the fire input and the aim. There is no wait for readiness
 * and no rate limit here, so the pace of the requests is that of the updates.
 */
#include "src/ai/orders/shootPowerSimpleAIAction.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/powers/energyPowers/otherPowers.h"

void shootPowerSimpleAIAction::startAIAction() {
    simpleAIAction::startAIAction();
    if (!actionActive) return;
    if (!actionUsedByPlayer) lookAtTurnBasedTarget(mainFindObjectivesSystem.get());
    startCameraSteps(mainPlayerCamera.get());
    otherPowers* powers = mainOtherPowers.get();
    if (!powers) return;
    if (useAmountOfProjectilesToShoot) powers->resetLastAmountOfFiredProjectiles();
    // A power already being aimed is left as it is, but aimingPower is still set below, so the end
    // of the action lowers that aim too.
    if (!powers->isAimingPower()) {
        powers->inputSetAimPowerState(true);
        if (showDebugPrint) engine::Debug::log("aim power", this);
    }
    lastTimeAiming = engine::Time::time();
    aimingPower = true;
}

void shootPowerSimpleAIAction::updateSystem() {
    if (!actionUsedByPlayer) aimAndHoldInPlace(mainFindObjectivesSystem.get());
    if (!aimingPower) return;
    otherPowers* powers = mainOtherPowers.get();
    if (!powers) return;
    // Tested before the next shot, so none is requested once the limit is met. If each press fires
    // one projectile, an amount of 3 shoots on three updates and ends on the fourth; an amount of
    // 0 still shoots once, as the first update skips the test.
    if (shootingPower) {
        const bool done =
            useAmountOfProjectilesToShoot
                ? powers->getLastAmountOfFiredProjectiles() >= amountOfProjectilesToShoot
                : engine::Time::time() > lastTimeAiming + shootPowerDuration;
        if (done) {
            endAIAction();
            return;
        }
    }
    setShootWeaponState(true);
}

// One shot: press, hold and release the power's fire input at once.
void shootPowerSimpleAIAction::setShootWeaponState(bool state) {
    if (otherPowers* powers = mainOtherPowers.get()) {
        powers->inputHoldOrReleaseShootPower(true);
        powers->inputHoldShootPower();
        powers->inputHoldOrReleaseShootPower(false);
    }
    shootingPower = state;
}

void shootPowerSimpleAIAction::resetStatesOnActionEnd() {
    if (otherPowers* powers = mainOtherPowers.get()) {
        // The fire input is released while the power is still aimed; both flags are read here and
        // cleared afterwards.
        if (shootingPower) powers->inputHoldOrReleaseShootPower(false);
        if (aimingPower) powers->inputSetAimPowerState(false);
    }
    shootingPower = false;
    aimingPower = false;
    if (!actionUsedByPlayer) releaseTargetAndHoldInPlace(mainFindObjectivesSystem.get());
    endCameraSteps(mainPlayerCamera.get());
}
