/*
 * Runs the timers that decide when a character wanders, rolls, jumps or is pushed into attacking,
 * all measured on the engine clock. A routine draws its random times, stamps the current time and
 * acts when a later call finds that time spent, so it has to be called repeatedly to move on. The
 * flags and stamps are shared: a walk blocks rolls, a recent roll can hold back the next walk, and
 * a forced attack blocks both until its flag is cleared. Derived brains adjust the routines
 * through virtual hooks, while the decision core and the dash component carry out the movement.
 */
#include "src/ai/behaviors/AICombatBrain.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/powers/timeControl/dashSystem.h"

using engine::Random;
using engine::Time;

namespace {
float draw(Vector2 range) {
    return Random::range(range.x, range.y);
}
}  // namespace

// Starts a walk without the waiting phase that checkWalkState goes through. The hook runs last, so
// an override that changes the core's state is not overwritten by the calls here.
void AICombatBrain::beginWalkNow() {
    currentWalkTime = draw(randomWalkWaitTime);
    currentWalkDuration = draw(randomWalkDuration);
    currentWalkRadius = draw(randomWalkRadius);
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) {
        core->ignoreRandomWalkInFrontDirectionEnabled = ignoreRandomWalkInFrontDirectionEnabled;
        core->setRandomWalkPositionState(currentWalkRadius);
    }
    lastTimeWalkActive = Time::time();
    walkActive = true;
    onWalkStarted();
}

// A radius of 0 takes back the walk request made to the core. Clearing waitingWalkActive as well
// makes the next checkWalkState draw new times instead of reusing the old ones.
void AICombatBrain::resetRandomWalkState() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        core->setRandomWalkPositionState(0);
    walkActive = false;
    waitingWalkActive = false;
    lastTimeWalkActive = Time::time();
}

void AICombatBrain::checkWalkEnd() {
    const float now = Time::time();
    // The first second is exempt, so a walk whose point lies close by is not ended as it starts.
    // For a walk begun at 10 with a duration of 3, closeness can end it after 11 and time ends it
    // after 13.
    if (!walkActive || now <= lastTimeWalkActive + 1) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    const bool pathClose = core && core->getRemainingPathDistanceToTarget() < 0.5f;
    const bool close = core && core->getCurrentDistanceToTarget() < 0.5f;
    if (now > lastTimeWalkActive + currentWalkDuration || pathClose || close)
        resetRandomWalkState();
}

void AICombatBrain::checkWalkState() {
    if (ignoreOtherActionsToForceAttackActive || !randomWalkEnabled) return;
    const float now = Time::time();
    // A roll at 5.0 keeps walks from being prepared or started until 5.7, unless the brain opts
    // out through the hook.
    if (rollCoolDownApplies()) {
        rollCoolDownActive = now < lastTimeRollActive + 0.7f;
        if (rollCoolDownActive) return;
    }
    // The first call only prepares: it draws the wait, duration and radius. A later call starts
    // the walk once the wait is over, and resetRandomWalkState opens the next round.
    if (!waitingWalkActive) {
        currentWalkTime = draw(randomWalkWaitTime);
        lastTimeWaitWalkActive = now;
        waitingWalkActive = true;
        currentWalkDuration = draw(randomWalkDuration);
        currentWalkRadius = draw(randomWalkRadius);
        walkActive = false;
        onWalkPrepared();
    } else if (!walkActive && now > lastTimeWaitWalkActive + currentWalkTime) {
        if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) {
            core->ignoreRandomWalkInFrontDirectionEnabled = ignoreRandomWalkInFrontDirectionEnabled;
            core->setRandomWalkPositionState(currentWalkRadius);
        }
        lastTimeWalkActive = now;
        walkActive = true;
        onWalkStarted();
    }
}

void AICombatBrain::checkRollState() {
    if (ignoreOtherActionsToForceAttackActive || !rollEnabled || walkActive) return;
    // Leaving the attack distance drops a pending roll and clears the stamp, so no earlier roll
    // delays anything when the character comes back inside.
    if (!insideMinDistanceToAttack) {
        waitingRollActive = false;
        lastTimeRollActive = 0;
        return;
    }
    const float now = Time::time();
    if (waitingRollActive) {
        if (now <= lastTimeWaitRollActive + currentRollWaitTime) return;
        Vector3 direction;
        findObjectivesSystem* core = mainFindObjectivesSystem.get();
        if (core && core->locked2_5dModeActive) {
            direction = Random::coin() ? Vector3(0, 0, 1) : Vector3(0, 0, -1);
        } else if (!rollMovementDirectionList.empty()) {
            // The index draw relies on the integer range leaving out its upper bound; an inclusive
            // one could read past the end of the list.
            const Vector2 d = rollMovementDirectionList[Random::range(
                0, static_cast<int>(rollMovementDirectionList.size()))];
            direction = Vector3(d.x, d.y, 0);
        }
        dashWithDirection(direction);
        waitingRollActive = false;
        lastTimeRollActive = now;
    } else if (!rollWaitsAfterLastRoll() || now > lastTimeRollActive + randomWaitTime) {
        currentRollWaitTime = draw(randomRollWaitTime);
        lastTimeWaitRollActive = now;
        waitingRollActive = true;
        randomWaitTime = Random::range(0.1f, 0.5f);
    }
}

void AICombatBrain::dashWithDirection(Vector3 direction) {
    if (dashSystem* dash = mainDashSystem.get())
        dash->activateDashStateWithCustomDirection(direction);
    else
        eventToDashWithDirection.invoke(direction);
}

void AICombatBrain::checkJumpState() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core || core->isActionActive() || insideMinDistanceToAttack || isSearchingWeapon() ||
        !core->isAIOnGround() || !core->onSpotted)
        return;
    const float now = Time::time();
    // A stamp of 0 means no jump has been tried yet, so the first one needs no pause.
    if (lastTimeJump > 0 && now <= lastTimeJump + minTimeToJumpAgain) return;
    const float d = core->getDistanceToTarget();
    // Both ends of the band are excluded: with 5 and 10, a distance of 7 passes while exactly 5
    // does not.
    if (!(rangeDistanceToJumpToTarget.x < d && d < rangeDistanceToJumpToTarget.y)) return;
    // A failed chance draw skips this jump (the next chance comes after the usual pause) and
    // keeps the setting: switching it off for good would change the designer's tuning.
    if (useJumpProbability && Random::range(0.0f, 100.0f) > jumpProbability) {
        lastTimeJump = now;
        return;
    }
    if (setNewJumpForce && (!setNewJumpForceMinDistance || d >= newJumpForceMinDistance)) {
        core->setJumpPower(newJumpForce);
        core->activateJumpExternally(0);
    } else {
        core->setOriginalJumpPower();
        core->activateJumpExternally(d);
    }
    lastTimeJump = now;
}

void AICombatBrain::checkForceAttack() {
    const float now = Time::time();
    // Without a first attack there is nothing to measure from, so a stamp of 0 never forces one.
    // With a limit of 10 and the last attack at 20, forcing starts after 30.
    if (!checkToForceAttackIfNotUsedLongTimeAgo || lastTimeAttack <= 0 ||
        ignoreOtherActionsToForceAttackActive ||
        now <= lastTimeAttack + maxWaitTimeToForceAttackIfNotUsedLongTimeAgo)
        return;
    // The flag stops checkWalkState and checkRollState at their first line until an attack clears
    // it, so the walk and pending roll are cancelled here, as those routines no longer would.
    ignoreOtherActionsToForceAttackActive = true;
    resetRandomWalkState();
    waitingRollActive = false;
    lastTimeRollActive = now;
    if (showDebugPrint)
        engine::Debug::log(
            "too much time since last attack active, reseting other states to force an attack");
}

void AICombatBrain::setWaitToActivateAttackActiveState(bool state) {
    if (!changeWaitToActivateAttackEnabled) return;
    // Counting lets several holders ask for the wait, and only the steps between zero and one act.
    // Calls of true, true, false leave the count at 1 and the wait on; one more false ends it.
    // Clamping at zero keeps a surplus false from cancelling a later true.
    if (useWaitToActivateAttackActiveCounter) {
        waitToActivateAttackActiveCounter += state ? 1 : -1;
        if (waitToActivateAttackActiveCounter < 0) waitToActivateAttackActiveCounter = 0;
        if (waitToActivateAttackActiveCounter == 0) {
            if (waitToActivateAttackActive) {
                waitToActivateAttackActive = false;
                if (activateRandomWalkIfWaitToActivateAttackActive && walkActive)
                    resetRandomWalkState();
            }
        } else if (!waitToActivateAttackActive) {
            waitToActivateAttackActive = true;
            if (activateRandomWalkIfWaitToActivateAttackActive) beginWalkNow();
        }
        return;
    }
    // Without the counter the latest call decides, and a repeated true draws a new walk.
    waitToActivateAttackActive = state;
    if (!activateRandomWalkIfWaitToActivateAttackActive) return;
    if (!state && walkActive) resetRandomWalkState();
    if (state) beginWalkNow();
}

void AICombatBrain::checkWanderWhileWaiting() {
    if (waitToActivateAttackActive && activateRandomWalkIfWaitToActivateAttackActive && !walkActive)
        beginWalkNow();
}

void AICombatBrain::pauseAttackDuringXTime(float duration) {
    // A new pause replaces the running one rather than adding to it.
    currentPauseAttackStateDuration = duration;
    lastTimeAttackPauseWithDuration = Time::time();
    attackStatePaused = true;
}

bool AICombatBrain::attackPausedNow() {
    if (!attackStatePaused) return false;
    // An expired pause is cleared only when somebody asks, so the flag alone does not tell whether
    // attacks are still held.
    if (Time::time() <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration)
        return true;
    attackStatePaused = false;
    currentPauseAttackStateDuration = 0;
    return false;
}

void AICombatBrain::changeAttackMode(const std::string& newModeName) {
    if (!isSystemActive()) return;
    // The attack is stopped before the callback, so listeners switch modes after this brain has
    // been told to let go.
    stopAttackState();
    eventToChangeAttackMode.invoke(newModeName);
}

void AICombatBrain::checkEventsOnCombatStateChange(bool state) {
    if (!useEventsOnCombatActive) return;
    (state ? eventOnCombatActive : eventOnCombatDeactivate).invoke();
}

void AICombatBrain::resetRollState() {
    waitingRollActive = false;
    lastTimeRollActive = Time::time();
}

void AICombatBrain::resetStates() {
    resetRandomWalkState();
    resetRollState();
}

void AICombatBrain::checkIfResetStatsOnRandomWalk() {
    if (walkActive) resetStates();
}
