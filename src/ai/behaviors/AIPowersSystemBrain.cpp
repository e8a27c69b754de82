/*
 * Makes a computer-run character fight with energy powers by sending otherPowers the aim and fire
 * inputs and tracking them in its own flags, aimingPower and shootingPower. updateAI copies the
 * pause flag from the core and tends walks and jumps. updateBehavior relies on that flag, sets
 * gaze and aim by the path distance to the target, and hands over to checkAttackState, which takes
 * a firing decision once attackRate has passed. Both firing paths ask getCanShootResult before
 * shootTarget. setAimState is where aim input, flag and burst timers change together.
 */
#include "src/ai/behaviors/AIPowersSystemBrain.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/powers/energyPowers/otherPowers.h"

using engine::Random;
using engine::Time;

namespace {
const char* word(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// This helper and the two below answer false when their component is absent, so without
// findObjectivesSystem or otherPowers the firing conditions cannot be met.
bool AIPowersSystemBrain::minimumAngleHolds() const {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    return core && core->checkIfMinimumAngleToAttack();
}

bool AIPowersSystemBrain::actionPlaying() const {
    const otherPowers* powers = mainOtherPowers.get();
    return powers && powers->isActionActiveInPlayer();
}

bool AIPowersSystemBrain::powersCanMove() const {
    const otherPowers* powers = mainOtherPowers.get();
    return powers && powers->canMove;
}

void AIPowersSystemBrain::updateAI() {
    if (!systemActive) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // A missing core counts as not paused here; updateBehavior stops on a null core by itself.
    AIPaused = core && core->AIPaused;
    if (AIPaused) return;
    checkWalkEnd();
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

void AIPowersSystemBrain::updateBehavior() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!systemActive || AIPaused || !core) return;
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }
    checkForceAttack();
    checkWalkState();
    if (!walkActive) {
        checkRollState();
        // A recent roll ends the pass before look, aim and fire. With a wait of 2 and a roll at
        // time 10, passes before 12 stop here.
        if (rollEnabled && Time::time() < lastTimeRollActive + minWaitTimeAfterRollActive) return;
    } else if (pauseFirePowerDuringWalkEnabled) {
        return;
    }
    // lookAway raises this flag so that checkAttackState does not lift again, in the same pass, an
    // aim the distance bands have just lowered. It has to be cleared before the bands run.
    cancelCheckAttackState = false;
    // A direct attack ignores the path distance and can fire from here on each pass that meets the
    // conditions, without waiting for attackRate.
    if (core->attackTargetDirectly) {
        lookAtTarget();
        if (!aimingPower) setAimState(true);
        if (aimingPower && minimumAngleHolds() && !actionPlaying() && powersCanMove()) {
            if (getCanShootResult())
                shootTarget();
            else if (shootingPower)
                stopShootPower();
        }
    } else {
        currentPathDistanceToTarget = core->currentPathDistanceToTarget;
        minDistanceToAim = core->minDistanceToAim;
        minDistanceToShoot = core->minDistanceToShoot;
        AINavMesh* nav = mainAINavmeshManager.get();
        if (nav && nav->useHalfMinDistance) {
            if (aimingPower) setAimState(false);
            lookAway();
        } else if (currentPathDistanceToTarget <= minDistanceToAim) {
            if (!aimingPower) setAimState(true);
            lookAtTarget();
        } else if (currentPathDistanceToTarget >= minDistanceToAim + 1.5f) {
            if (aimingPower) setAimState(false);
            lookAway();
        } else if (core->lookingAtTargetPosition) {
            lookAtTarget();
        }
    }
    if (!waitToActivateAttackActive)
        checkAttackState();
    else if (activateRandomWalkIfWaitToActivateAttackActive && !walkActive)
        beginWalkNow();
}

void AIPowersSystemBrain::lookAtTarget() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) {
        core->lookingAtTargetPosition = true;
        core->lookAtCurrentPlaceToShoot();
    }
}

void AIPowersSystemBrain::lookAway() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        core->lookingAtTargetPosition = false;
    cancelCheckAttackState = true;
}

// While paused the brain only keeps looking at the target, by the same bands.
void AIPowersSystemBrain::updateLookAtTargetIfBehaviorPaused() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core) return;
    if (core->attackTargetDirectly) {
        lookAtTarget();
        return;
    }
    // updateBehavior returns before its own copy of these distances while behaviors are paused, so
    // they are refreshed here.
    currentPathDistanceToTarget = core->currentPathDistanceToTarget;
    minDistanceToAim = core->minDistanceToAim;
    minDistanceToShoot = core->minDistanceToShoot;
    AINavMesh* nav = mainAINavmeshManager.get();
    if (!(nav && nav->useHalfMinDistance)) {
        if (currentPathDistanceToTarget <= minDistanceToAim) {
            lookAtTarget();
            return;
        }
        if (currentPathDistanceToTarget < minDistanceToAim + 1.5f) {
            if (core->lookingAtTargetPosition) lookAtTarget();
            return;
        }
    }
    lookAway();
}

void AIPowersSystemBrain::checkAttackState() {
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    if (attackPausedNow() || !canUseAttackActive) return;
    // Raising the aim stamps lastTimeAttackAtDistance, so the rate check below holds back the
    // first firing decision until attackRate has passed.
    if (!aimingPower && !cancelCheckAttackState) setAimState(true);
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (jumpToTargetOnRangeDistance && avoidAttackOnAir && core && !core->isAIOnGround()) return;
    const float now = Time::time();
    if (now <= lastTimeAttackAtDistance + attackRate) return;
    // Without the powers able to move no decision is made, and its time is not renewed.
    if (!powersCanMove()) return;
    if (aimingPower) {
        // The powers may have dropped the aim on their own. The flag is cleared first because
        // setAimState(true) sends the aim input only when the flag is down.
        if (otherPowers* powers = mainOtherPowers.get(); powers && !powers->isAimingPower()) {
            aimingPower = false;
            setAimState(true);
        }
        if (currentPathDistanceToTarget <= minDistanceToShoot && minimumAngleHolds() &&
            !actionPlaying()) {
            if (getCanShootResult())
                shootTarget();
            else if (shootingPower)
                stopShootPower();
        }
    }
    lastTimeAttackAtDistance = now;
}

// Alternates a drawn fire time with a drawn wait, moving on only when called. With a fire time of
// 2 and a wait of 1, a first call at 10 starts the burst. The first call after 12 starts the wait
// but still answers true; suppose it comes at 12.1. Calls up to 13.1 then answer false, the next
// one ends the wait, and the call after that draws a new fire time.
bool AIPowersSystemBrain::getCanShootResult() {
    if (!setWaitTimeOnFirePowerBlast) return true;
    const float now = Time::time();
    if (waitingForNextFirePowerBlastActive) {
        if (now <=
            lastTimeWaitingForNextFirePowerBlastActive + currentWaitTimeRangeOnFirePowerBlast)
            return false;
        waitingForNextFirePowerBlastActive = false;
        return true;
    }
    // Zero means no fire time is drawn yet, so a draw of 0 leads to another draw on the next call.
    if (currentFireTimeRangeBeforeWaitForNextPowerBlast != 0) {
        if (now > lastTimeSettingFirePowerBlast + currentFireTimeRangeBeforeWaitForNextPowerBlast) {
            lastTimeWaitingForNextFirePowerBlastActive = now;
            waitingForNextFirePowerBlastActive = true;
            currentFireTimeRangeBeforeWaitForNextPowerBlast = 0;
            currentWaitTimeRangeOnFirePowerBlast =
                Random::range(waitTimeRangeOnFirePowerBlast.x, waitTimeRangeOnFirePowerBlast.y);
        }
        return true;
    }
    currentFireTimeRangeBeforeWaitForNextPowerBlast = Random::range(
        fireTimeRangeBeforeWaitForNextPowerBlast.x, fireTimeRangeBeforeWaitForNextPowerBlast.y);
    lastTimeSettingFirePowerBlast = now;
    return true;
}

void AIPowersSystemBrain::resetSetWaitTimeOnFirePowerBlastValues() {
    waitingForNextFirePowerBlastActive = false;
    currentWaitTimeRangeOnFirePowerBlast = 0;
    currentFireTimeRangeBeforeWaitForNextPowerBlast = 0;
}

// ---- aiming and firing ----

void AIPowersSystemBrain::setAimState(bool state) {
    if (showDebugPrint) engine::Debug::log(std::string("setting aim active state ") + word(state));
    // Inputs go out only on a change, and before aimingPower is overwritten: startAimPower and
    // stopAimPower test the old value and would send nothing if it were set first.
    if (state && !aimingPower) {
        startAimPower();
        lastTimeAttackAtDistance = Time::time();
    } else if (!state && aimingPower) {
        stopAimPower();
        stopShootPower();
    }
    aimingPower = state;
    // The burst timers are cleared even when the aim was already down, so the next aim starts with
    // a fresh fire time.
    if (!state) resetSetWaitTimeOnFirePowerBlastValues();
}

void AIPowersSystemBrain::startAimPower() {
    if (otherPowers* powers = mainOtherPowers.get(); powers && !aimingPower)
        powers->inputSetAimPowerState(true);
}

void AIPowersSystemBrain::stopAimPower() {
    if (otherPowers* powers = mainOtherPowers.get(); powers && aimingPower)
        powers->inputSetAimPowerState(false);
}

void AIPowersSystemBrain::startShootPower() {
    if (otherPowers* powers = mainOtherPowers.get()) powers->inputHoldOrReleaseShootPower(true);
}

void AIPowersSystemBrain::holdShootPower() {
    if (otherPowers* powers = mainOtherPowers.get()) powers->inputHoldShootPower();
}

// Press and hold are sent again at each firing decision, whether or not shootingPower is already
// set. The release comes from stopShootPower.
void AIPowersSystemBrain::shootTarget() {
    startShootPower();
    holdShootPower();
    shootingPower = true;
    ignoreOtherActionsToForceAttackActive = false;
    lastTimeAttack = Time::time();
}

void AIPowersSystemBrain::stopShootPower() {
    if (otherPowers* powers = mainOtherPowers.get()) powers->inputHoldOrReleaseShootPower(false);
    shootingPower = false;
}

void AIPowersSystemBrain::updateInsideMinDistance(bool state) {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    insideMinDistanceToAttack = core && core->attackAlwaysOnPlace ? true : state;
    // This test uses the state passed in, not the stored flag, so attackAlwaysOnPlace does not
    // stop the aim from being lowered.
    if (!state && aimingPower && !(core && core->attackTargetDirectly)) setAimState(false);
}

// ---- resets and stops ----

void AIPowersSystemBrain::resetBehaviorStates() {
    resetRandomWalkState();
    waitingRollActive = false;
    // Stamping the roll time also starts the roll cool-down, so with rolls enabled updateBehavior
    // holds back aim and fire for minWaitTimeAfterRollActive.
    lastTimeRollActive = Time::time();
    setAimState(false);
    insideMinDistanceToAttack = false;
}

// Changes only the brain's own state; no input is sent to the powers.
void AIPowersSystemBrain::resetAttackState() {
    aimingPower = false;
    resetSetWaitTimeOnFirePowerBlastValues();
}

void AIPowersSystemBrain::setBehaviorStatesPausedState(bool state) {
    behaviorStatesPaused = state;
    if (state) resetAttackState();
}

void AIPowersSystemBrain::stopAim() {
    if (aimingPower) setAimState(false);
}

// The stop's log lines are written whatever `showDebugPrint` is.
void AIPowersSystemBrain::stopAttackState() {
    if (!systemActive) return;
    otherPowers* powers = mainOtherPowers.get();
    const bool powersAiming = powers && powers->isAimingPower();
    engine::Debug::log(std::string(word(systemActive)) + " " + word(aimingPower) + " " +
                       word(powersAiming));
    // Takes over the powers' real aim state, so that setAimState(false), reached through
    // resetBehaviorStates, sees an aim to lower and sends the release.
    if (powersAiming) aimingPower = true;
    if (!aimingPower && !powersAiming) return;
    if (actionPlaying() || powersCanMove() || powersAiming) {
        engine::Debug::log("player is busy");
        resetBehaviorStates();
    } else {
        engine::Debug::log("player is not busy");
    }
}

void AIPowersSystemBrain::setSystemActiveState(bool state) {
    // A disabled system ignores the call for false as well as for true.
    if (!systemEnabled) return;
    systemActive = state;
    checkEventsOnCombatStateChange(state);
    lastTimeAttack = 0;
    waitToActivateAttackActive = false;
    waitToActivateAttackActiveCounter = 0;
}
