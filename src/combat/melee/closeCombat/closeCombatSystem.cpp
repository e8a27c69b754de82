/*
 * Plays combos of melee attacks chosen by name. useAttack takes a press, picks the combo and plays
 * or queues a step; the attack's start and end notifications then switch the damage colliders,
 * play a queued step or finish the combo. Within a combo, currentAttackIndex counts accepted
 * presses while comboCounter is the step being played, and the gap between them is what the end
 * notification works off. timerCombat is the fallback that ends combat from update when it runs
 * out. The finishing paths go through disableCombat, which undoes the changes made to movement,
 * root motion, head tracking, gravity and camera.
 */
#include "src/combat/melee/closeCombat/closeCombatSystem.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/powers/meters/staminaSystem.h"

using engine::Debug;
using engine::Time;

// Adds the methods that can be reached by name to the base class's messages. The table is built
// once and shared by all instances.
const engine::MessageTable* closeCombatSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputAttack", &closeCombatSystem::inputAttack)
            .add("useAttack", &closeCombatSystem::useAttack)
            .add("setAttackStartState", &closeCombatSystem::setAttackStartState)
            .add("setAttackEndState", &closeCombatSystem::setAttackEndState)
            .add("disableCurrentAttackInProcess", &closeCombatSystem::disableCurrentAttackInProcess)
            .add("setCurrentPlayerMode", &closeCombatSystem::setCurrentPlayerMode)
            .add("setDamageDetectedOnTriggerById",
                 &closeCombatSystem::setDamageDetectedOnTriggerById)
            .add("setNoDamageDetectedOnTriggerById",
                 &closeCombatSystem::setNoDamageDetectedOnTriggerById)
            .add("inputSetBlockState", &closeCombatSystem::inputSetBlockState)
            .add("setBlockStateWithoutInputCheck",
                 &closeCombatSystem::setBlockStateWithoutInputCheck)
            .add("checkOnAttackBlocked", &closeCombatSystem::checkOnAttackBlocked)
            .add("checkOnAttackBlockedPerfectly", &closeCombatSystem::checkOnAttackBlockedPerfectly)
            .add("enableOrDisableTriggers", &closeCombatSystem::enableOrDisableTriggers)
            .add("enableTriggersIfCombatModeActive",
                 &closeCombatSystem::enableTriggersIfCombatModeActive)
            .add("setFullBodyAwarenessActiveState",
                 &closeCombatSystem::setFullBodyAwarenessActiveState)
            .add("checkLookAtTargetActiveState", &closeCombatSystem::checkLookAtTargetActiveState)
            .add("checkLookAtTargetDeactivateState",
                 &closeCombatSystem::checkLookAtTargetDeactivateState)
            .add("activateAttackWithoutCombatActive",
                 &closeCombatSystem::activateAttackWithoutCombatActive);
    return &table;
}

playerController* closeCombatSystem::controller() const {
    return playerControllerManager.get();
}

void closeCombatSystem::start() {
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!animator) animator = sceneObject().getComponent<engine::Animator>();
    InitializeAudioElements();
    // The parameter name is hashed once here, so a change to the name afterwards has no effect on
    // setAttackIdOnAnimator.
    attackIDAnimatorID = engine::Animator::stringToHash(attackIDAnimatorName);
    // Read once: setAttackStartState spends no stamina unless the stamina system was already
    // assigned at this point.
    if (useStaminaOnAttackEnabled) staminaSystemLocated = static_cast<bool>(mainStaminaSystem);
    originalUseMatchTargetSystemOnAttack = useMatchTargetSystemOnAttack;
}

// ---- whether combat can be used ----

bool closeCombatSystem::canUseInput() const {
    const playerController* c = controller();
    if (!c) return true;
    if (c->usingDevice || c->isDead) return false;
    // An open player menu blocks input, except during a turn-based combat action.
    return c->isTurnBasedCombatActionActive() || !c->playerMenuActive;
}

// The tests run from the mode switches to the controller's state. Without a controller only the
// mode switches count, and combat is then allowed.
bool closeCombatSystem::canUseCombat() const {
    if (!currentPlayerMode) return false;
    if (!combatSystemEnabled) return false;
    const playerController* c = controller();
    if (!c) return true;
    if (c->gravityPowerActive || c->isPlayerUsingPowers()) return false;
    // Carrying weapons rules out close combat unless combat mode was activated temporarily.
    if (c->isPlayerUsingWeapons() && !combatModeActivatedTemporally) return false;
    if (!canUseInput()) return false;
    if (c->playerNavMeshEnabled) return false;
    if (c->isExternalControllBehaviorActive()) {
        const std::string& name = c->getCurrentExternalControllerBehaviorName();
        // With the list switched on, an active external behavior is accepted if its name is
        // listed; with it switched off, every external behavior blocks combat.
        if (checkExternalControllerBehaviorActiveList) {
            for (const std::string& allowed : externalControllerBehaviorNameListToUseCloseCombat)
                if (allowed == name) return true;
            if (showDebugPrint)
                Debug::log(
                    "External Controller behavior active not included on the behavior "
                    "list " +
                        name + ", avoid to use close combat",
                    this);
            return false;
        }
        if (showDebugPrint)
            Debug::log("External Controller behavior active, avoid to use close combat", this);
        return false;
    }
    return true;
}

bool closeCombatSystem::canActivateAttack() const {
    // A wait of 0 means there is nothing to wait for. With a wait of 0.4 after an attack at 10.0,
    // this turns true only once the time is past 10.4.
    return currentWaitTimeToNextAttack == 0 ||
           Time::time() - lastTimeComboAttack > currentWaitTimeToNextAttack;
}

// Looks only among combos of the current combatTypeID. The pointer refers to an element of
// combatTypeInfoList, so it must not be kept across a change to that list.
closeCombatSystem::combatTypeInfo* closeCombatSystem::getCombatTypeInfoByName(
    const std::string& comboName) {
    for (combatTypeInfo& combo : combatTypeInfoList)
        if (combo.combatTypeID == combatTypeID && combo.Name == comboName) return &combo;
    return nullptr;
}

// Finds an attack by its own name, not the combo's, within the current combat type. The first
// match wins, so a name repeated in another combo of that type always resolves to the earlier one.
// On failure the two indexes are left untouched.
bool closeCombatSystem::findAttack(const std::string& attackName, int& comboIndex,
                                   int& attackIndex) {
    for (std::size_t c = 0; c < combatTypeInfoList.size(); ++c) {
        combatTypeInfo& combo = combatTypeInfoList[c];
        if (combo.combatTypeID != combatTypeID) continue;
        for (std::size_t a = 0; a < combo.combatAttackInfoList.size(); ++a) {
            if (combo.combatAttackInfoList[a].Name != attackName) continue;
            comboIndex = static_cast<int>(c);
            attackIndex = static_cast<int>(a);
            return true;
        }
    }
    return false;
}

// ---- the combo step ----

void closeCombatSystem::inputAttack(const std::string& attackName) {
    if (attackInputPaused) return;
    // A general multiplier of 0 makes attacks free, so lack of stamina does not block them then.
    if (useStaminaOnAttackEnabled && attackInputPausedForStamina &&
        generalStaminaUseMultiplier > 0) {
        if (showDebugPrint) Debug::log("Not enough stamina", this);
        return;
    }
    useAttack(attackName);
}

// Takes the name of a combo, not of a single attack, and handles one press of it. The press can be
// dropped, stored for later, counted for the end of the current attack, or played at once.
void closeCombatSystem::useAttack(const std::string& attackName) {
    if (!canUseCombat()) return;
    // A press replayed from the stack is not refused by the stack it comes from.
    if (useAttackInputStack && attackInputStackActive && !ignoreAddAttackInputToStackActive &&
        (attackInputStackComplete ||
         static_cast<int>(attackInputStackList.size()) >= maxAmountOfAttackInputStack)) {
        Debug::log("stack complete, cancelling input", this);
        return;
    }
    playerController* c = controller();
    const bool onGround = !c || c->playerOnGround;
    if (!onGround) {
        if (playerOnGroundToActivateAttack) return;
        usingAttacksOnAir = true;
    } else {
        usingAttacksOnAir = false;
    }

    int comboIndex = -1;
    for (std::size_t i = 0; i < combatTypeInfoList.size(); ++i) {
        const combatTypeInfo& combo = combatTypeInfoList[i];
        // A combo made for the air and one made for the ground can share a name; whether the
        // character stands on the ground decides which is used.
        if (combo.combatTypeID == combatTypeID && combo.attacksUsedOnAir == usingAttacksOnAir &&
            combo.Name == attackName) {
            comboIndex = static_cast<int>(i);
            break;
        }
    }
    if (comboIndex < 0) return;
    combatTypeInfo& combo = combatTypeInfoList[static_cast<std::size_t>(comboIndex)];

    // A change from another combo under way.
    currentComboInProcessName = attackName;
    if (currentComboInProcessName != previousComboInProcessName &&
        !previousComboInProcessName.empty() && !currentComboInProcessName.empty()) {
        if (showDebugPrint)
            Debug::log(
                "changing from " + previousComboInProcessName + " to " + currentComboInProcessName,
                this);
        if (combatTypeInfo* previous = getCombatTypeInfoByName(previousComboInProcessName)) {
            const int count = static_cast<int>(previous->combatAttackInfoList.size());
            // A combo counts as unfinished while it has steps left or is still active. The result
            // is acted on only after the time check, which may cancel the press first.
            const bool refused = !previous->canChangeOfComboWhenPreviousNotComplete &&
                                 (previous->comboCounter < count || previous->attackActive);
            if (refused && showDebugPrint)
                Debug::log("trying to change of combo when current is not complete", this);
            // A counter past the last attack has no minimum time left to wait for.
            if (previous->useMinTimeToChangeCombo && previous->comboCounter >= 0 &&
                previous->comboCounter < count) {
                if (showDebugPrint) Debug::log("checking if combo change is possible", this);
                const float wait =
                    previous->combatAttackInfoList[static_cast<std::size_t>(previous->comboCounter)]
                        .minTimeToPlayNextAttack;
                // With the last attack at 10.0 and a minimum time of 0.5, a press at 10.3 is
                // cancelled and one at 10.6 passes this check.
                if (Time::time() < lastTimeComboAttack + wait) {
                    currentWaitTimeToNextAttack = 0;
                    currentComboInProcessName = previousComboInProcessName;
                    if (showDebugPrint) {
                        Debug::log("change of combo is not possible yet for time", this);
                        Debug::log("combo cancelled", this);
                    }
                    return;
                }
                currentWaitTimeToNextAttack = wait;
            }
            if (refused) {
                currentComboInProcessName = previousComboInProcessName;
                if (showDebugPrint) Debug::log("combo cancelled", this);
                return;
            }
        }
    }
    previousComboInProcessName = currentComboInProcessName;

    if (combo.waitingToStartAttackActive) {
        // After a full combo at 20.0 with a delay of 1, presses before 21.0 are dropped.
        if (Time::time() < combo.lastTimeFullCombo + combo.delayToStartAttackAfterFullCombo) return;
        combo.waitingToStartAttackActive = false;
    }

    const int count = static_cast<int>(combo.combatAttackInfoList.size());
    if (combo.currentAttackIndex < count) {
        bool performed = false;
        if (combo.attackActive) {
            const int counter = combo.comboCounter;
            if (counter >= 0 && counter < count) {
                combatAttackInfo& playing =
                    combo.combatAttackInfoList[static_cast<std::size_t>(counter)];
                if (showDebugPrint)
                    Debug::log("Checking info of the combo counter of " + playing.Name, this);
                // A press made after the minimum time plays the next step now. An earlier one
                // either marks the combo for a reset or goes to the stack.
                if (Time::time() > lastTimeComboAttack + playing.minTimeToPlayNextAttack ||
                    ignoreTimeToPlayNextAttackActive) {
                    if (!playing.playingNextAttack) {
                        if (showDebugPrint) Debug::log("can play next attack", this);
                        // Marks this step as already followed, so further presses during it cannot
                        // advance the counter again.
                        playing.playingNextAttack = true;
                        combo.comboCounter++;
                        if (combo.comboCounter < count) {
                            // The pending id reset is stopped and the id set to 0 here, so this
                            // holds even when the next attack does not use an id.
                            stopResetAttackIdOnAnimatorCoroutine();
                            setAttackIdOnAnimator(0);
                            playAttack(combo.combatAttackInfoList[static_cast<std::size_t>(
                                           combo.comboCounter)],
                                       "next attack ");
                            currentWaitTimeToNextAttack = playing.minTimeToPlayNextAttack;
                            performed = true;
                        }
                    }
                } else if (playing.resetComboIfIncorrectMinTime) {
                    if (showDebugPrint)
                        Debug::log("incorrect timing, resetting combo when animation ends", this);
                    currentWaitTimeToNextAttack = 0;
                    // setAttackEndState sees this mark and ends the whole combat instead of
                    // playing another step.
                    combo.resetingCombo = true;
                } else {
                    Debug::log("min wait time in process, cancelling", this);
                    // A replayed press is not stored again, which would keep it circling in the
                    // stack.
                    if (useAttackInputStack && !attackInputStackComplete &&
                        !ignoreAddAttackInputToStackActive) {
                        if (static_cast<int>(attackInputStackList.size()) <
                            maxAmountOfAttackInputStack) {
                            attackInputStackList.push_back(attackName);
                            attackInputStackActive = true;
                        } else {
                            attackInputStackComplete = true;
                        }
                    }
                }
            }
        } else {
            combo.attackActive = true;
            stopResetAttackIdOnAnimatorCoroutine();
            setAttackIdOnAnimator(0);
            // front() needs a non-empty list, which the comparison of currentAttackIndex with the
            // count ensures.
            playAttack(combo.combatAttackInfoList.front(), " attack ");
            performed = true;
        }
        combatPlaying = true;
        // A zero time means the combat idle is not set, so it is set once and not on each press.
        if (setCombatIdleID && lastTimeClombatPlaying == 0 &&
            (setCombatIdleAfterFirstAttack || setRegularIdleAfterAttackActive)) {
            lastTimeClombatPlaying = Time::time();
            if (c) c->setCurrentIdleIDValue(combatIdleID);
        }
        if (c) c->setCloseCombatAttackInProcessState(true);
        // Must come before time is added to timerCombat, because resetting another combo sets that
        // timer to 0. This combo is left out so its own progress survives.
        resetAttacksIndex(comboIndex);
        // Unless the switch is on, an early press still counts. In a three-step combo the first
        // press gives index 1 and counter 0, and an early second press gives index 2; when step 0
        // ends, 0 is less than 2 - 1, so step 1 is played.
        const bool increase = performed || !combo.increaseAttackIndexOnlyOnAttackPerformedCorrectly;
        if (increase) {
            const combatAttackInfo& counted =
                combo.combatAttackInfoList[static_cast<std::size_t>(combo.currentAttackIndex)];
            // A duration of 1.2 at speed 1.5 adds 0.8 seconds. Speed 0 is skipped because it would
            // divide by zero.
            if (counted.animationSpeed != 0)
                timerCombat += counted.attackDuration / counted.animationSpeed;
            combo.currentAttackIndex++;
        }
        if (showDebugPrint)
            Debug::log(combo.Name + " performed correctly " + (performed ? "true" : "false") +
                           " increase index " + (increase ? "true" : "false"),
                       this);
    } else {
        if (combo.useDelayToStartAttackAfterFullCombo) {
            combo.waitingToStartAttackActive = true;
            combo.lastTimeFullCombo = Time::time();
            return;
        }
        // Only when a delayed reset is pending does this press clear the indexes. It plays nothing
        // itself; the next press starts from the first step.
        if (useDelayToResetAttackIndex && lastTimeCheckResetAttackIndex > 0) {
            resetAttacksIndex(-1);
            Debug::log("reset index", this);
        } else {
            return;
        }
    }
    // Cancels a pending delayed reset, so update does not clear the indexes under a combo that
    // goes on.
    lastTimeCheckResetAttackIndex = 0;
}

// Forces one step of the combo under way. The first flag skips the minimum time and the second
// gets past a full stack without storing the press. Both must be lowered again afterwards, or
// normal presses would skip these checks too.
void closeCombatSystem::activateNextAttackIgnoringWaitingTimes() {
    if (!combatPlaying || currentComboInProcessName.empty()) return;
    ignoreTimeToPlayNextAttackActive = true;
    ignoreAddAttackInputToStackActive = true;
    useAttack(currentComboInProcessName);
    ignoreTimeToPlayNextAttackActive = false;
    ignoreAddAttackInputToStackActive = false;
}

// ---- playing an attack ----

void closeCombatSystem::setAttackIdOnAnimator(int value) {
    if (engine::Animator* a = animator.get()) a->setInteger(attackIDAnimatorID, value);
}

// Starts an attack in one of three ways: a delayed start notification without animation, an
// integer id on the animator, or a cross-fade to the state named like the attack. bodySettings,
// when given, supplies everything after the movement pause.
void closeCombatSystem::playAttack(combatAttackInfo& attack, const std::string& label,
                                   const combatAttackInfo* bodySettings) {
    if (attack.ignoreAttackAnimationAndDamageTrigger) {
        activateAttackWithoutAnimation(attack.Name);
    } else if (attack.useAttackID) {
        setAttackIdOnAnimator(attack.attackID);
        // Schedules the id's return to 0, so it is set only as a short pulse.
        resetAttackIdOnAnimator();
    } else if (engine::Animator* a = animator.get()) {
        a->crossFadeInFixedTime(attack.Name, 0.1f);
    }
    if (showDebugPrint) Debug::log(label + attack.Name, this);
    // The minimum time to the next attack and to a change of combo is measured from here.
    lastTimeComboAttack = Time::time();
    setMoveInputPausedState(!attack.canMoveWhileAttackActive);
    const combatAttackInfo& body = bodySettings ? *bodySettings : attack;
    setRootMotionState(body.useRootMotionOnAttack, body.forceUseRootMotionActive);
    setHeadTrackState(body.pauseHeadTrackOnAttack);
    setHeadTrackLookInOppositeDirection(body.pauseHeadTrackLookInOppositeDirection);
    checkKeepCameraRotationToHeadOnFullBodyAwareness(
        body.keepCameraRotationToHeadOnFullBodyAwareness);
    // Only ever turned on here; gravity comes back in disableCombat, so it stays off through the
    // following steps.
    if (body.disableGravityOnAttacks) disablePlayerGravityDuringAttack(true);
}

void closeCombatSystem::activateAttackWithoutAnimation(const std::string& attackName) {
    // Several may be pending at once: one is never stopped by the next.
    withoutAnimationCoroutines.push_back(startTask(attackWithoutAnimationTask(attackName)));
}

// The name is taken by value because the task resumes after the caller has returned, when a
// reference could be dangling. The short wait also lets useAttack finish its counters before the
// start notification runs.
engine::Task closeCombatSystem::attackWithoutAnimationTask(std::string attackName) {
    co_await engine::waitForSeconds(0.03f);
    setAttackStartState(attackName);
}

void closeCombatSystem::resetAttackIDAnimatorID() {
    setAttackIdOnAnimator(0);
}

void closeCombatSystem::resetAttackIdOnAnimator() {
    // Restarting the wait gives the newest id its full 0.1 seconds.
    stopResetAttackIdOnAnimatorCoroutine();
    resetAttackIDCoroutine = startTask(resetAttackIdTask());
}

engine::Task closeCombatSystem::resetAttackIdTask() {
    co_await engine::waitForSeconds(0.1f);
    setAttackIdOnAnimator(0);
}

void closeCombatSystem::stopResetAttackIdOnAnimatorCoroutine() {
    if (!resetAttackIDCoroutine.empty()) stopTask(resetAttackIDCoroutine);
}

// ---- animation notifications ----

void closeCombatSystem::setAttackStartState(const std::string& attackName) {
    int c = -1, a = -1;
    if (!findAttack(attackName, c, a)) return;
    combatAttackInfo& attack = combatTypeInfoList[static_cast<std::size_t>(c)]
                                   .combatAttackInfoList[static_cast<std::size_t>(a)];
    callEventWithDelay(attack, true);
    if (showDebugPrint) Debug::log("starting " + attack.Name, this);
    changeCollidersState(true, attack.limbForAttack, c, a);
    if (attack.useEventInfoList) checkEventInfoList(attack);
    // Written for each attack, with 1 as the neutral value, so the multiplier of the previous
    // attack does not carry over.
    setCollidersExtraDamageValue(attack.useExtraDamageMultiplier ? attack.extraDamageMultiplier
                                                                 : 1.0f);
    // Attacks in the air are never matched to a target. On the ground the attack must ask for it,
    // unless its setting is being ignored.
    if (useMatchTargetSystemOnAttack && !usingAttacksOnAir &&
        (attack.useMatchPositionSystem || ignoreAttackSettingToMatchTarget)) {
        if (matchPlayerToTargetSystem* match = mainMatchPlayerToTargetSystem.get())
            match->activateMatchPosition(useMainMatchPositionOffset ? mainMatchPositionOffset
                                                                    : attack.matchPositionOffset);
    }
    if (useStaminaOnAttackEnabled && attack.useStaminaOnAttack && staminaSystemLocated) {
        if (staminaSystem* stamina = mainStaminaSystem.get())
            stamina->activeStaminaStateWithCustomAmount(
                attackStaminaStateName, generalStaminaUseMultiplier * attack.staminaUsedOnAttack,
                attack.customRefillStaminaDelayAfterUse);
    }
}

// The end notification decides between a reset, the next step and the end of the combo, in that
// order.
void closeCombatSystem::setAttackEndState(const std::string& attackName) {
    int c = -1, i = -1;
    if (!findAttack(attackName, c, i)) return;
    combatTypeInfo& combo = combatTypeInfoList[static_cast<std::size_t>(c)];
    combatAttackInfo& ended = combo.combatAttackInfoList[static_cast<std::size_t>(i)];
    if (showDebugPrint) Debug::log("end " + ended.Name, this);
    callEventWithDelay(ended, false);
    if (combo.resetingCombo) {
        if (showDebugPrint) Debug::log("reset combo", this);
        disableCombat();
        return;
    }
    const int count = static_cast<int>(combo.combatAttackInfoList.size());
    // True when more presses were counted than steps played, or when a press has already started
    // the step after this one.
    if (combo.comboCounter < combo.currentAttackIndex - 1 || ended.playingNextAttack) {
        // An end from a step before the current one is late: if step 1 is already playing, the end
        // of step 0 arrives with 0 less than 1 and must not advance the counter again.
        if (i >= combo.comboCounter) {
            ended.playingNextAttack = false;
            combo.comboCounter++;
            if (combo.comboCounter < count) {
                stopResetAttackIdOnAnimatorCoroutine();
                setAttackIdOnAnimator(0);
                combatAttackInfo& next =
                    combo.combatAttackInfoList[static_cast<std::size_t>(combo.comboCounter)];
                // The next attack's movement pause; the body settings stay those of the attack
                // that ended until the next one starts.
                playAttack(next, "next attack ", &ended);
            }
        } else if (showDebugPrint) {
            Debug::log(
                "combo counter higher than attack index " + std::to_string(combo.comboCounter),
                this);
        }
        return;
    }
    if (!combo.attackActive) return;
    if (showDebugPrint) Debug::log("combo is over", this);
    // With the delay on, combat ends but the combo's indexes are kept for a while, so a later
    // press can continue from them.
    if (useDelayToResetAttackIndex) {
        if (lastTimeCheckResetAttackIndex == 0) {
            ignoreResetAttackIndexActive = true;
            disableCombat();
            // Must follow disableCombat, which sets this time to 0.
            lastTimeCheckResetAttackIndex = Time::time();
        }
        return;
    }
    disableCombat();
}

// ---- ending combat ----

void closeCombatSystem::resetAttacksIndex(int combatTypeIndexToIgnore) {
    bool anyReset = false;
    for (std::size_t i = 0; i < combatTypeInfoList.size(); ++i) {
        if (static_cast<int>(i) == combatTypeIndexToIgnore) continue;
        combatTypeInfo& combo = combatTypeInfoList[i];
        if (combo.combatTypeID != combatTypeID) continue;
        // Untouched combos are skipped so that they do not count as a reset, which would set
        // timerCombat to 0 while an attack is playing.
        if (!combo.attackActive && combo.currentAttackIndex == 0 && combo.comboCounter == 0)
            continue;
        combo.attackActive = false;
        combo.currentAttackIndex = 0;
        combo.comboCounter = 0;
        combo.resetingCombo = false;
        for (combatAttackInfo& attack : combo.combatAttackInfoList)
            attack.playingNextAttack = false;
        anyReset = true;
    }
    if (anyReset) timerCombat = 0;
}

void closeCombatSystem::disableCurrentAttackInProcess() {
    // The timer is above 0 only while counted attack time remains, so without it there is nothing
    // to cancel.
    if (timerCombat <= 0) return;
    stopActivateDamageTriggerCoroutine();
    stopCheckEventInfoList();
    stopResetAttackIdOnAnimatorCoroutine();
    disableCombat();
}

void closeCombatSystem::stopAllAttacks() {
    disableCurrentAttackInProcess();
}

void closeCombatSystem::stopActivateDamageTriggerCoroutine() {
    if (!damageTriggerCoroutine.empty()) stopTask(damageTriggerCoroutine);
}

// The common end of combat: closes the damage colliders, forgets the combo names and undoes the
// attack's changes. The setters below do nothing when their state is already off, so calling this
// twice does no harm to the controller's settings.
void closeCombatSystem::disableCombat() {
    // The flag is raised by callers that want the indexes kept for the delayed reset. It is
    // lowered again near the end and so lasts for a single call.
    if (!ignoreResetAttackIndexActive) resetAttacksIndex(-1);
    timerCombat = 0;
    changeCollidersState(false, colliderPlace::both, -1, -1);
    combatPlaying = false;
    currentComboInProcessName.clear();
    previousComboInProcessName.clear();
    setAttackIdOnAnimator(0);
    stopResetAttackIdOnAnimatorCoroutine();

    setMoveInputPausedState(false);
    setRootMotionState(false, false);
    setHeadTrackState(false);
    if (headTrackLookInOppositeDirectionStateChanged) setHeadTrackLookInOppositeDirection(false);
    // The triggers stay on while the combat mode is on, ready for the next attack.
    if (!currentPlayerMode) enableOrDisableCloseCombatTriggers(false);
    if (gravityChangedActive) disablePlayerGravityDuringAttack(false);
    if (keepCameraRotationToHeadOnFullBodyAwarenessStateChanged)
        checkKeepCameraRotationToHeadOnFullBodyAwareness(false);

    blockActivePreviously = false;
    currentWaitTimeToNextAttack = 0;
    if (combatModeActivatedTemporally) disableCombatModeActivatedTemporallyValues();
    if (playerController* c = controller()) c->setCloseCombatAttackInProcessState(false);
    ignoreResetAttackIndexActive = false;
    // Starts the wait after which update brings back the regular idle.
    lastTimeClombatPlaying = Time::time();
    lastTimeCheckResetAttackIndex = 0;
}

// ---- movement changes ----

void closeCombatSystem::setMoveInputPausedState(bool state) {
    // Only a real change reaches the controller, so the false passed at the end of combat does not
    // release a movement pause set by something else.
    if (canMoveStatePaused == state) return;
    canMoveStatePaused = state;
    playerController* c = controller();
    if (!c) return;
    c->setMoveInputPausedState(state);
    if (state) c->resetPlayerControllerInput();
}

void closeCombatSystem::setRootMotionState(bool state, bool forceUseRootMotion) {
    // The force setting is passed on only when root motion changes state, and switching root
    // motion off always clears it.
    if (rootMotionStateChanged == state) return;
    rootMotionStateChanged = state;
    playerController* c = controller();
    if (!c) return;
    c->setApplyRootMotionAlwaysActiveState(state);
    c->setActionActiveWithMovementState(state);
    c->setForceUseRootMotionActiveState(state && forceUseRootMotion);
}

// The state means paused, so the controller gets the inverse.
void closeCombatSystem::setHeadTrackState(bool state) {
    if (headTrackStateChanged == state) return;
    headTrackStateChanged = state;
    if (playerController* c = controller()) c->setHeadTrackCanBeUsedState(!state);
}

void closeCombatSystem::setHeadTrackLookInOppositeDirection(bool state) {
    if (headTrackLookInOppositeDirectionStateChanged == state) return;
    headTrackLookInOppositeDirectionStateChanged = state;
    if (headTrack* head = mainHeadTrack.get()) head->lookInOppositeDirectionOutOfRange = !state;
}

void closeCombatSystem::checkKeepCameraRotationToHeadOnFullBodyAwareness(bool state) {
    if (!fullBodyAwarenessActive) return;
    if (keepCameraRotationToHeadOnFullBodyAwarenessStateChanged == state) return;
    keepCameraRotationToHeadOnFullBodyAwarenessStateChanged = state;
    playerController* c = controller();
    if (!c) return;
    if (state) {
        c->setPivotCameraTransformParentCurrentTransformToFollow();
    } else {
        // The parent is restored before the rotation is reset, since a local rotation is relative
        // to the parent.
        c->setPivotCameraTransformOriginalParent();
        c->resetPivotCameraTransformLocalRotation();
    }
}

// A true state holds gravity and the ground check and stops the character's motion. Ending it
// releases both and restarts the fall time.
void closeCombatSystem::disablePlayerGravityDuringAttack(bool state) {
    if (gravityChangedActive == state) return;
    gravityChangedActive = state;
    playerController* c = controller();
    if (!c) return;
    c->setGravityForcePuase(state);
    c->setCheckOnGroungPausedState(state);
    if (state)
        c->setPlayerVelocityToZero();
    else
        c->setLastTimeFalling();
}

// ---- attack input ----

void closeCombatSystem::disableMeleeAttackInputPausedStateWithDuration(float pauseDuration) {
    // A new pause replaces the old one instead of adding to it: 2 seconds begun at 0 and then 0.5
    // begun at 1 end at 1.5.
    stopDisableMeleeAttackInputPausedStateWithDurationCoroutine();
    pauseMeleeAttackInputCoroutine = startTask(pauseMeleeAttackInputTask(pauseDuration));
}

engine::Task closeCombatSystem::pauseMeleeAttackInputTask(float duration) {
    attackInputPaused = true;
    co_await engine::waitForSeconds(duration);
    attackInputPaused = false;
}

void closeCombatSystem::stopDisableMeleeAttackInputPausedStateWithDurationCoroutine() {
    if (!pauseMeleeAttackInputCoroutine.empty()) stopTask(pauseMeleeAttackInputCoroutine);
}

void closeCombatSystem::enableOrDisableUseAttackInputStack(bool state) {
    useAttackInputStack = state;
    // Stored presses are dropped, so none is replayed if the stack is switched on again.
    if (!state) resetAttackInputStack();
}

void closeCombatSystem::resetAttackInputStack() {
    attackInputStackList.clear();
    attackInputStackComplete = false;
    attackInputStackActive = false;
}

// Applies to every limb that has a hitCombat, not only the one attacking.
void closeCombatSystem::setCollidersExtraDamageValue(float value) {
    for (combatLimbInfo& limb : combatLimbList)
        if (hitCombat* trigger = limb.hitCombatManager.get())
            trigger->setCurrentExtraDamageValue(value);
}

// ---- each frame ----

void closeCombatSystem::update() {
    const float now = Time::time();
    if (timerCombat > 0) {
        timerCombat -= Time::deltaTime();
        if (timerCombat < 0) {
            if (!useDelayToResetAttackIndex) {
                disableCombat();
            } else if (lastTimeCheckResetAttackIndex == 0) {
                // The same order as in setAttackEndState: the flag keeps the indexes through
                // disableCombat, and the time is written after that call has cleared it.
                ignoreResetAttackIndexActive = true;
                disableCombat();
                lastTimeCheckResetAttackIndex = now;
            }
        }
    } else {
        if (lastTimeCheckResetAttackIndex > 0 &&
            now > lastTimeCheckResetAttackIndex + delayToResetAttackIndex) {
            resetAttacksIndex(-1);
            if (showDebugPrint) Debug::log("reset index for delay to reset attack index", this);
            lastTimeCheckResetAttackIndex = 0;
        }
        if (setCombatIdleID) {
            if (setRegularIdleAfterAttackActive) {
                // The combat idle is kept while full body awareness asks for it, and otherwise
                // until the wait since the last combat is over.
                if (!combatPlaying && lastTimeClombatPlaying != 0 &&
                    !(fullBodyAwarenessActive && keepCombatIdleOnFBAActiveEnabled) &&
                    now > lastTimeClombatPlaying + minWaitToSetRegularIdAfterAttackActive) {
                    if (playerController* c = controller()) c->setCurrentIdleIDValue(0);
                    lastTimeClombatPlaying = 0;
                }
            } else {
                lastTimeClombatPlaying = 0;
            }
        }
        if (useAttackInputStack && attackInputStackActive && !attackInputStackList.empty() &&
            !combatPlaying) {
            ignoreAddAttackInputToStackActive = true;
            // Copied because erasing the front element would leave a reference dangling. The press
            // is removed before it is tried, so one that useAttack refuses is lost and does not
            // block those behind it.
            const std::string name = attackInputStackList.front();
            attackInputStackList.erase(attackInputStackList.begin());
            useAttack(name);
            ignoreAddAttackInputToStackActive = false;
            // The stack accepts presses again as empty only after its last one was taken.
            if (attackInputStackList.empty()) {
                attackInputStackComplete = false;
                attackInputStackActive = false;
            }
        }
    }
    // Runs on the first update only, so the mode is switched on after start has filled in the
    // controller and animator.
    if (!firstFrameDone) {
        firstFrameDone = true;
        checkIfActivateCloseCombatSystemAtStart = true;
        if (activateCloseCombatSystemAtStart) setCurrentPlayerMode(true);
    }
    if (useAttackInputStack && attackInputStackActive) {
        const playerController* c = controller();
        // Presses stored before another action began are discarded and not replayed once it ends.
        if (c && c->actionActive) resetAttackInputStack();
    }
}
