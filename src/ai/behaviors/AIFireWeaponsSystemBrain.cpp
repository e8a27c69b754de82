/*
 * Drives a character's firearms through the weapons manager: it draws, aims, fires in bursts,
 * changes weapons and puts them away according to the target's distance. updateAI refreshes the
 * pause flag and the slower checks, and updateMainFireWeaponsBehavior then goes through walking,
 * rolling, looking, aiming and finally checkAttackState. The flags weaponEquiped, aimingWeapon and
 * shootingWeapon record what the brain has requested, while tests such as readyToFire ask the
 * manager what the hands are really doing. Both views are needed because draws and aims are
 * requested before the weapon is in place. Several resets clear only the brain's own flags, which
 * makes later updates send the requests again.
 */
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using engine::Random;
using engine::Time;

void AIFireWeaponsSystemBrain::start() {
    firstFrameTaken = true;
    originalRandomWalkEnabled = randomWalkEnabled;
    lastTimeWeaponEquippedChecked = Time::time();
}

// ---- the weapons manager's gates ----

bool AIFireWeaponsSystemBrain::weaponDrawn() const {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    return w && w->isPlayerCarringWeapon();
}

bool AIFireWeaponsSystemBrain::weaponMoving() const {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    return w && w->currentWeaponIsMoving();
}

// Both tests are needed: without a manager weaponMoving is false too, so only weaponDrawn keeps
// the answer from being true.
bool AIFireWeaponsSystemBrain::handsInPosition() const {
    return weaponDrawn() && !weaponMoving();
}

// No reload runs and none was stamped by the manager in the last 0.8 s (it stamps the start of
// a manual reload and the end of an animated one), so the weapon has settled in the hands.
bool AIFireWeaponsSystemBrain::reloadNotEnding() const {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    if (!w || !w->reloadingActionNotActive()) return false;
    playerWeaponSystem* gun = w->getCurrentWeaponSystem();
    return !(gun && gun->isWeaponReloading());
}

bool AIFireWeaponsSystemBrain::actionPlaying() const {
    const playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    const playerController* motor = w ? w->playerControllerManager.get() : nullptr;
    return motor && motor->isActionActive();
}

bool AIFireWeaponsSystemBrain::managerCanMove() const {
    const playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    return w && w->canMove;
}

// Firing has to pass all of these at once. A missing manager or core gives false, so callers need
// no null checks of their own.
bool AIFireWeaponsSystemBrain::readyToFire() const {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    return !weaponMoving() && reloadNotEnding() && weaponDrawn() && core &&
           core->checkIfMinimumAngleToAttack() && !actionPlaying() && managerCanMove();
}

// ---- per frame ----

void AIFireWeaponsSystemBrain::updateAI() {
    if (!weaponsSystemActive) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    AIPaused = core && core->AIPaused;
    if (AIPaused) return;
    // Runs once, on the first update more than 0.4 s after start, to pick up a weapon that is
    // already in the hands. It only raises weaponEquiped and never clears it.
    if (!checkIfAICarryingWeapon && Time::time() > lastTimeWeaponEquippedChecked + 0.4f) {
        if (weaponDrawn()) weaponEquiped = true;
        checkIfAICarryingWeapon = true;
    }
    checkWalkEnd();
    // Walking to a pickup: nothing more this frame.
    if (!updateWeaponSearch()) return;
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

void AIFireWeaponsSystemBrain::updateMainFireWeaponsBehavior() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // AIPaused is the copy taken by updateAI, so it is only as fresh as the last updateAI call
    // made while the system was active.
    if (!weaponsSystemActive || AIPaused || !core) return;
    if (behaviorStatesPaused) {
        updateLookAtTargetIfBehaviorPaused();
        return;
    }
    const float now = Time::time();
    // Has to come before the walk and roll checks: the flag it may raise makes both of them return
    // at once in this same update.
    checkForceAttack();
    checkWalkState();
    if (!walkActive) {
        checkRollState();
        // The roll stamp holds back everything below. With the default 1.3, a roll at 8.0 stops
        // aiming and firing until 9.3; resets that write the same stamp have the same effect.
        if (rollEnabled && now < lastTimeRollActive + minWaitTimeAfterRollActive) return;
    } else if (pauseFireWeaponDuringWalkEnabled) {
        return;
    }
    if (!characterHasWeapons) {
        checkNoFireWeaponsAvailableState();
        return;
    }
    // Lowered afresh here, raised by lookAway further down and read by checkAttackState at the
    // end. Without that order the attack check would raise the aim that lookAway has just lowered.
    cancelCheckAttackState = false;
    // With a direct target no path distance is tested. The weapon is drawn, aimed and fired as
    // soon as it is ready, without waiting for attackEnabled, canUseAttackActive or the attack
    // rate, which apply only in checkAttackState.
    if (core->attackTargetDirectly) {
        lookAtTarget();
        if (changeWeaponCheckActive) {
            if (now < lastTimeChangeWeapon + currentMinTimeToUseNewWeaponAfterChange) return;
            changeWeaponCheckActive = false;
        }
        if (weaponEquiped) {
            if (!aimingWeapon && handsInPosition()) setAimWeaponState(true);
            if (aimingWeapon && readyToFire()) {
                if (getCanShootResult())
                    setShootWeaponState(true);
                else if (shootingWeapon)
                    setShootWeaponState(false);
            }
        } else {
            setDrawOrHolsterWeaponState(true);
        }
    } else {
        // The copies also serve checkAttackState, which compares the path distance with
        // minDistanceToShoot.
        currentPathDistanceToTarget = core->currentPathDistanceToTarget;
        minDistanceToAim = core->minDistanceToAim;
        minDistanceToDraw = core->minDistanceToDraw;
        minDistanceToShoot = core->minDistanceToShoot;
        AINavMesh* nav = mainAINavmeshManager.get();
        if (nav && nav->useHalfMinDistance) {
            lookAway();
        } else {
            // The 1.5 margin keeps the character from flickering between looking and not looking
            // at the edge. With an aim distance of 10 it looks at the target up to 10, looks away
            // from 11.5 on, and in between carries on with whatever it was doing.
            if (currentPathDistanceToTarget <= minDistanceToAim) {
                if (!changeWeaponCheckActive && !aimingWeapon && handsInPosition())
                    setAimWeaponState(true);
                lookAtTarget();
            } else if (currentPathDistanceToTarget >= minDistanceToAim + 1.5f) {
                lookAway();
            } else if (core->lookingAtTargetPosition) {
                lookAtTarget();
            }
            if (!changeWeaponCheckActive && !weaponEquiped &&
                currentPathDistanceToTarget <= minDistanceToDraw)
                setDrawOrHolsterWeaponState(true);
        }
        // A weapon just changed to needs its minimum time before the attack check goes on, so the
        // whole update ends here until then.
        if (changeWeaponCheckActive) {
            if (now < lastTimeChangeWeapon + currentMinTimeToUseNewWeaponAfterChange) return;
            changeWeaponCheckActive = false;
        }
    }
    checkAttackState();
    checkWanderWhileWaiting();
}

void AIFireWeaponsSystemBrain::lookAtTarget() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) {
        core->lookingAtTargetPosition = true;
        core->lookAtCurrentPlaceToShoot();
    }
}

// Leaves the weapon drawn and lowers only the aim. The aim is left alone while a weapon change is
// settling.
void AIFireWeaponsSystemBrain::lookAway() {
    if (aimingWeapon && !changeWeaponCheckActive) setAimWeaponState(false);
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        core->lookingAtTargetPosition = false;
    cancelCheckAttackState = true;
}

// While the behaviour is paused only the gaze follows the target, with the same distances and
// margin as the full update; nothing is drawn, aimed or fired.
void AIFireWeaponsSystemBrain::updateLookAtTargetIfBehaviorPaused() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core) return;
    cancelCheckAttackState = false;
    if (core->attackTargetDirectly) {
        lookAtTarget();
        return;
    }
    currentPathDistanceToTarget = core->currentPathDistanceToTarget;
    minDistanceToAim = core->minDistanceToAim;
    minDistanceToDraw = core->minDistanceToDraw;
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
    core->lookingAtTargetPosition = false;
    cancelCheckAttackState = true;
}

void AIFireWeaponsSystemBrain::checkAttackState() {
    if (!attackEnabled || !insideMinDistanceToAttack) return;
    if (attackPausedNow() || !canUseAttackActive) return;
    // Raises the aim for a character inside the attack distance, unless lookAway has run in this
    // update.
    if (!aimingWeapon && !cancelCheckAttackState) setAimWeaponState(true);
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    const bool spotted = core && core->onSpotted;
    // Losing sight of the target drops the running countdown to a weapon change, so the next
    // sighting draws a new one.
    if (onSpotted && !spotted) checkingToChangeWeaponActive = false;
    onSpotted = spotted;
    if (jumpToTargetOnRangeDistance && avoidAttackOnAir && core && !core->isAIOnGround()) return;
    const float now = Time::time();
    if (onSpotted && changeWeaponAfterTimeEnabled) {
        // The first pass starts a random countdown and a later one makes the change. One stamp
        // serves both the countdown and the settling time after it: with a countdown of 6 begun at
        // 20, the change comes after 26, and the stamp is then rewritten for the settling time.
        if (!checkingToChangeWeaponActive && !changeWeaponCheckActive) {
            checkingToChangeWeaponActive = true;
            lastTimeChangeWeapon = now;
            timeToChangeWeapon = Random::range(randomChangeWeaponRate.x, randomChangeWeaponRate.y);
        } else if (checkingToChangeWeaponActive &&
                   now > lastTimeChangeWeapon + timeToChangeWeapon && readyToFire()) {
            // The names are compared because setNextWeapon can end on the same entry. In that case
            // the manager is left alone and a new countdown begins.
            const std::string previous =
                currentAIWeaponInfo >= 0 ? AIWeaponInfoList[currentAIWeaponInfo].Name : "";
            setNextWeapon();
            const std::string next =
                currentAIWeaponInfo >= 0 ? AIWeaponInfoList[currentAIWeaponInfo].Name : "";
            if (next != previous) {
                // The trigger is released while the old weapon is still current. The aim flag is
                // then cleared so that a later update requests the aim again for the new weapon.
                setShootWeaponState(false);
                aimingWeapon = false;
                currentMinTimeToUseNewWeaponAfterChange =
                    AIWeaponInfoList[currentAIWeaponInfo].minTimeToUseNewWeaponAfterChange;
                if (playerWeaponsManager* w = mainPlayerWeaponsManager.get())
                    w->changeCurrentWeaponByName(next);
                changeWeaponCheckActive = true;
                lastTimeChangeWeapon = now;
                resetSetWaitTimeOnFireWeaponBlastValues();
            }
        }
    }
    if (changeWeaponCheckActive) {
        if (now < lastTimeChangeWeapon + currentMinTimeToUseNewWeaponAfterChange) return;
        changeWeaponCheckActive = false;
    }
    // Raising the aim writes this stamp as well, so the first shot from here comes at least one
    // fireWeaponAttackRate after the aim request.
    if (now <= lastTimeFireWeaponAttackAtDistance + fireWeaponAttackRate) return;
    if (weaponEquiped && aimingWeapon && currentPathDistanceToTarget <= minDistanceToShoot &&
        readyToFire()) {
        if (getCanShootResult())
            setShootWeaponState(true);
        else if (shootingWeapon)
            setShootWeaponState(false);
    }
    // Written even when nothing was fired, so the rate spaces the checks and not just the shots.
    lastTimeFireWeaponAttackAtDistance = now;
}

// Alternates firing spells and pauses, with a spell length of 0 meaning none is drawn. Take a
// spell of 2 and a pause of 1, first asked at 0: the answer is true up to 2, and the first call
// after 2 still gives true but starts the pause. Calls within the next second give false; the one
// after that gives true, and the call following it draws a new spell.
bool AIFireWeaponsSystemBrain::getCanShootResult() {
    if (!setWaitTimeOnFireWeaponBlast) return true;
    const float now = Time::time();
    if (waitingForNextFireWeaponBlastActive) {
        if (now <=
            lastTimeWaitingForNextFireWeaponBlastActive + currentWaitTimeRangeOnFireWeaponBlast)
            return false;
        waitingForNextFireWeaponBlastActive = false;
        return true;
    }
    if (currentFireTimeRangeBeforeWaitForNextWeaponBlast != 0) {
        if (now >
            lastTimeSettingFireWeaponBlast + currentFireTimeRangeBeforeWaitForNextWeaponBlast) {
            lastTimeWaitingForNextFireWeaponBlastActive = now;
            waitingForNextFireWeaponBlastActive = true;
            currentFireTimeRangeBeforeWaitForNextWeaponBlast = 0;
            currentWaitTimeRangeOnFireWeaponBlast =
                Random::range(waitTimeRangeOnFireWeaponBlast.x, waitTimeRangeOnFireWeaponBlast.y);
        }
        return true;
    }
    currentFireTimeRangeBeforeWaitForNextWeaponBlast = Random::range(
        fireTimeRangeBeforeWaitForNextWeaponBlast.x, fireTimeRangeBeforeWaitForNextWeaponBlast.y);
    lastTimeSettingFireWeaponBlast = now;
    return true;
}

// ---- firing, aiming, drawing ----

void AIFireWeaponsSystemBrain::setShootWeaponState(bool state) {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    // A semi-automatic weapon fires once per press: the trigger is let go before the next one,
    // as a player's finger would, or the held trigger would never fire again.
    if (w && state && shootingWeapon) {
        playerWeaponSystem* gun = w->getCurrentWeaponSystem();
        if (gun && !gun->weaponSettings.automatic) w->shootWeapon(false);
    }
    if (w) w->shootWeapon(state);
    shootingWeapon = state;
    // A shot request ends the forced-attack state, so walks and rolls are allowed again, and
    // restarts the idle time that checkForceAttack measures.
    if (state) {
        ignoreOtherActionsToForceAttackActive = false;
        lastTimeAttack = Time::time();
    }
}

void AIFireWeaponsSystemBrain::setAimWeaponState(bool state) {
    if (showDebugPrint)
        engine::Debug::log(std::string("setting aim active state ") + (state ? "True" : "False"));
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    // The manager hears only about changes, so repeated calls with the same state send it nothing.
    // Lowering always clears the burst timing, so the next aim starts with a new firing spell.
    if (state && !aimingWeapon) {
        if (w) w->aimCurrentWeaponWhenItIsReady(true);
        lastTimeFireWeaponAttackAtDistance = Time::time();
    } else if (!state && aimingWeapon) {
        if (w) w->stopAimCurrentWeaponWhenItIsReady(true);
    }
    aimingWeapon = state;
    if (!state) resetSetWaitTimeOnFireWeaponBlastValues();
}

void AIFireWeaponsSystemBrain::setDrawOrHolsterWeaponState(bool state) {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    if (state) {
        if (w) w->drawCurrentWeaponWhenItIsReady(true);
        // Set at the request, before the weapon is necessarily in the hands, which is why the
        // behaviour update also asks handsInPosition before aiming.
        weaponEquiped = true;
    } else {
        if (w) w->keepCurrentWeaponWhenItIsReady(true);
        weaponEquiped = false;
        aimingWeapon = false;
        resetSetWaitTimeOnFireWeaponBlastValues();
    }
    if (showDebugPrint)
        engine::Debug::log(std::string("setting draw weapon state ") + (state ? "True" : "False"));
}

void AIFireWeaponsSystemBrain::updateInsideMinDistance(bool state) {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // A core that attacks on the spot counts as inside whatever the caller reports, so the
    // lowering below does not apply to it.
    insideMinDistanceToAttack = (core && core->attackAlwaysOnPlace) ? true : state;
    if (!insideMinDistanceToAttack) {
        if (aimingWeapon && !(core && core->attackTargetDirectly)) setAimWeaponState(false);
        return;
    }
    // A one-time draw, armed by resetBehaviorStates and used up on the next report of being
    // inside, even when the weapon was already drawn.
    if (checkIfDrawWeaponActive) {
        if (!weaponDrawn()) setDrawOrHolsterWeaponState(true);
        checkIfDrawWeaponActive = false;
    }
}

// Moves the selection only; the manager is told separately. The first entry with the name wins,
// and an unknown name leaves the selection as it was. Both index fields are set together because
// setNextWeapon steps from one and checkAttackState reads the other.
void AIFireWeaponsSystemBrain::setNewWeaponByName(const std::string& name) {
    if (!weaponsSystemEnabled) return;
    for (size_t i = 0; i < AIWeaponInfoList.size(); ++i) {
        if (AIWeaponInfoList[i].Name != name) continue;
        if (currentAIWeaponInfo >= 0) AIWeaponInfoList[currentAIWeaponInfo].isCurrentWeapon = false;
        currentAIWeaponInfo = static_cast<int>(i);
        currentWeaponIndex = static_cast<int>(i);
        AIWeaponInfoList[i].isCurrentWeapon = true;
        return;
    }
}

void AIFireWeaponsSystemBrain::setNextWeapon() {
    const int count = static_cast<int>(AIWeaponInfoList.size());
    if (count == 0) return;
    int index = currentWeaponIndex;
    if (changeWeaponRandomly) {
        int draws = 0;
        do {
            index = Random::range(0, count);
            // The limit on draws ends a loop that could otherwise run forever when no other
            // enabled weapon exists.
            if (++draws > 100) {
                if (showDebugPrint) engine::Debug::log("COUNTER LOOP");
                index = 0;
                break;
            }
        } while (index == currentWeaponIndex || !AIWeaponInfoList[index].weaponEnabled);
    } else {
        // With no enabled entry the current one stays.
        for (int step = 1; step <= count; ++step) {
            // The remainder wraps the search round the list. With four entries, the current one at
            // 2 and entry 3 disabled, the steps try 3 and then 0. The last step comes back to the
            // current entry itself.
            const int candidate = (currentWeaponIndex + step) % count;
            if (AIWeaponInfoList[candidate].weaponEnabled) {
                index = candidate;
                break;
            }
        }
    }
    setNewWeaponByName(AIWeaponInfoList[index].Name);
    if (showDebugPrint) engine::Debug::log("changing weapon to " + AIWeaponInfoList[index].Name);
    checkingToChangeWeaponActive = false;
}

// ---- resets and stops ----

void AIFireWeaponsSystemBrain::resetSetWaitTimeOnFireWeaponBlastValues() {
    waitingForNextFireWeaponBlastActive = false;
    currentFireTimeRangeBeforeWaitForNextWeaponBlast = 0;
    lastTimeSettingFireWeaponBlast = 0;
}

// Returns the brain to its state away from a target. The walk and pending roll are dropped, the
// weapon is put away or just lowered depending on the setting, and the one-time draw is armed for
// the next approach.
void AIFireWeaponsSystemBrain::resetBehaviorStates() {
    resetRandomWalkState();
    waitingRollActive = false;
    lastTimeRollActive = Time::time();
    checkIfDrawWeaponActive = true;
    if (keepWeaponsIfNotTargetsToAttack)
        setDrawOrHolsterWeaponState(false);
    else
        stopAim();
    insideMinDistanceToAttack = false;
}

// Forgets the drawn and aimed states without telling the manager, so the weapon itself does not
// move because of this call.
void AIFireWeaponsSystemBrain::resetAttackState() {
    weaponEquiped = false;
    aimingWeapon = false;
    resetSetWaitTimeOnFireWeaponBlastValues();
}

void AIFireWeaponsSystemBrain::setBehaviorStatesPausedState(bool state) {
    behaviorStatesPaused = state;
    // With the flags cleared on pausing, the updates after the pause ask for the draw and aim
    // again instead of relying on what was true before.
    if (state) resetAttackState();
}

void AIFireWeaponsSystemBrain::stopAim() {
    if (aimingWeapon) setAimWeaponState(false);
}

void AIFireWeaponsSystemBrain::stopCurrentAttackInProcess() {
    if (!shootingWeapon && !aimingWeapon) return;
    // The trigger goes first, so firing is called off before the aim is lowered.
    setShootWeaponState(false);
    if (aimingWeapon) setAimWeaponState(false);
}

void AIFireWeaponsSystemBrain::dropWeapon() {
    if (!weaponsSystemActive || AIPaused || behaviorStatesPaused || !canDropWeaponExternallyEnabled)
        return;
    if (shootingWeapon) setShootWeaponState(false);
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    // The manager can refuse the drop. The flags then stay as they are, because the weapon is
    // still held, though the trigger has already been released.
    if (!w || !w->dropWeaponCheckingMinDelay()) return;
    weaponEquiped = false;
    aimingWeapon = false;
    resetSetWaitTimeOnFireWeaponBlastValues();
    // Recounted after the drop, since the result decides whether there is another weapon to draw.
    updateWeaponsAvailableState();
    if (characterHasWeapons) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::updateWeaponsAvailableState() {
    playerWeaponsManager* w = mainPlayerWeaponsManager.get();
    characterHasWeapons = w && w->checkIfWeaponsAvailable();
}

// Brings the flag back in line with the manager in both directions, unlike the check in updateAI.
void AIFireWeaponsSystemBrain::updateIfCarryingWeapon() {
    weaponEquiped = weaponDrawn();
}

void AIFireWeaponsSystemBrain::checkIfDrawWeaponsWhenResumingAI() {
    if (drawWeaponsWhenResumingAI && !weaponEquiped) setDrawOrHolsterWeaponState(true);
}

void AIFireWeaponsSystemBrain::stopAttackState() {
    if (!weaponsSystemActive || !weaponDrawn()) return;
    if (weaponMoving() || reloadNotEnding() || actionPlaying() || !managerCanMove()) {
        resetBehaviorStates();
        if (playerWeaponsManager* w = mainPlayerWeaponsManager.get())
            w->checkIfDisableCurrentWeapon();
    }
}

void AIFireWeaponsSystemBrain::checkEventOnNoWeaponsAvailable() {
    if (useEventsOnNoWeaponsAvailable) eventOnNoWeaponsAvailable.invoke();
}

void AIFireWeaponsSystemBrain::setWeaponsSystemActiveState(bool state) {
    if (!weaponsSystemEnabled) return;
    weaponsSystemActive = state;
    checkEventsOnCombatStateChange(state);
    if (state && drawWeaponWhenAttackModeSelected && !weaponDrawn())
        setDrawOrHolsterWeaponState(true);
    // Clearing the stamp keeps checkForceAttack quiet until the first shot after the switch. The
    // turn counter is cleared too, so requests to wait left from an earlier active spell do not
    // hold on.
    lastTimeAttack = 0;
    onSpotted = false;
    changeWeaponCheckActive = false;
    waitToActivateAttackActive = false;
    waitToActivateAttackActiveCounter = 0;
}

void AIFireWeaponsSystemBrain::checkAIBehaviorStateOnCharacterSpawn() {
    if (!checkInitialWeaponsOnCharacterSpawnEnabled) return;
    if (playerWeaponsManager* w = mainPlayerWeaponsManager.get())
        w->resetInitialWeaponCheckedOnCharacterSpawn();
}

// The input handlers scene data binds by name.
const engine::MessageTable* AIFireWeaponsSystemBrain::messageTable() const {
    using T = AIFireWeaponsSystemBrain;
    // Built once, on the first call, on top of the base class's table, so the inherited handlers
    // stay reachable. The quoted name is what scene data refers to, so renaming the method alone
    // must leave it unchanged.
    static const engine::MessageTable table =
        engine::MessageTable(AICombatBrain::messageTable())
            .add("inputWeaponMeleeAttack", &T::inputWeaponMeleeAttack);
    return &table;
}
