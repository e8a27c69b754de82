/*
 * Runs a character's close combat by choosing, frame by frame, between walking about, blocking,
 * rolling and attacking. An action that is active or has just ended makes the update return early,
 * so the later ones wait their turn and attacks come last. The attack step works out a waiting
 * time, picks an attack or the next step of a combo, and hands its name to the close combat
 * system, whose own state tells whether an attack is playing and how far a combo has come. Time
 * stamps of the last block, roll and attack link the steps, and the resets move some of them on
 * purpose.
 */
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"

using engine::Random;
using engine::Time;

namespace {
float draw(Vector2 range) {
    return Random::range(range.x, range.y);
}
}  // namespace

void AICloseCombatSystemBrain::start() {
    // Taken before the working values can change at run time, so the starting ones are not lost.
    originalMinRandomTimeBetweenAttacks = minRandomTimeBetweenAttacks;
    originalMaxRandomTimeBetweenAttacks = maxRandomTimeBetweenAttacks;
    originalRandomWalkEnabled = randomWalkEnabled;
}

void AICloseCombatSystemBrain::log(const std::string& text) const {
    if (showDebugPrint) engine::Debug::log(text, this);
}

bool AICloseCombatSystemBrain::attackPlaying() const {
    const closeCombatSystem* combat = mainCloseCombatSystem.get();
    // Without a combat system nothing counts as playing, so walking, blocking and rolling are not
    // held back.
    return combat && combat->combatPlaying;
}

bool AICloseCombatSystemBrain::isAIBehaviorAttackInProcess() const {
    return attackPlaying();
}

void AICloseCombatSystemBrain::setCloseCombatSystemActiveState(bool state) {
    if (closeCombatSystemActive == state) return;
    closeCombatSystemActive = state;
    waitingForFullComboComplete = false;
    if (useEventsOnStateChange) (state ? evenOnStateEnabled : eventOnStateDisabled).invoke();
    // Lets the event for a visible but unreachable target fire once more; it fires at most once
    // per activation.
    eventIfTargetCantBeReachedButVisibleActivated = false;
    if (state)
        if (const closeCombatSystem* combat = mainCloseCombatSystem.get();
            combat && combat->useStrafeMode)
            if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
                core->strafeModeActive = true;
    // With the stamp at 0, the gap since the last attack normally counts as over, so the first
    // attack need not wait for it.
    lastTimeAttack = 0;
    waitToActivateAttackActive = false;
    waitToActivateAttackActiveCounter = 0;
}

// ---- per frame ----

void AICloseCombatSystemBrain::updateAI() {
    if (!closeCombatSystemActive) return;
    // Remembered before checkWalkEnd so that the message appears only in the frame in which the
    // walk ends.
    const bool walking = walkActive;
    checkWalkEnd();
    if (walking && !walkActive) engine::Debug::log("walk position reached", this);
    if (jumpToTargetOnRangeDistance) checkJumpState();
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!insideMinDistanceToAttack && core && core->isOnSpotted() &&
        !core->getCanReachCurrentTargetValue() && core->checkIfTargetVisible(0)) {
        log("target is visible but can't be reached");
        if (useEventIfTargetCantBeReachedButVisible &&
            !eventIfTargetCantBeReachedButVisibleActivated) {
            eventIfTargetCantBeReachedButVisible.invoke();
            eventIfTargetCantBeReachedButVisibleActivated = true;
        }
    }
}

void AICloseCombatSystemBrain::updateMainCloseCombatBehavior() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!closeCombatSystemActive || behaviorStatesPaused) return;
    if (core && core->isAIPaused()) return;
    const float now = Time::time();

    // The block is dropped only in the frame in which forcing begins. Calling resetBlockState
    // every frame would keep renewing lastTimeBlockActive, and the 0.3 second check below could
    // then hold back the forced attack.
    const bool forcing = ignoreOtherActionsToForceAttackActive;
    checkForceAttack();
    if (!forcing && ignoreOtherActionsToForceAttackActive) resetBlockState();
    // Walking comes first: a walk that is active or starts here ends the update before block, roll
    // or attack is looked at.
    if (!blockActive && !attackPlaying()) checkWalkState();
    if (walkActive) return;
    if (!ignoreOtherActionsToForceAttackActive && blockEnabled) updateBlockState();
    // Keeps block, roll and attack from following each other at once. After a roll at time 10,
    // with both enabled, the update stops here until 10.3, and attacks wait until 11 because of
    // the one second check further down.
    if (blockEnabled && rollEnabled && now < lastTimeRollActive + 0.3f) return;
    if (blockActive) return;
    if (blockEnabled && rollEnabled && now < lastTimeBlockActive + 0.3f) return;
    if (!blockActive && !walkActive && !attackPlaying()) checkRollState();
    if (rollEnabled && now < lastTimeRollActive + 1) return;
    if (!(insideMinDistanceToAttack && canUseAttackActive)) return;
    if (checkVerticalDistanceToTarget && core) {
        const float vertical = core->getVerticalDistanceToCurrentEnemyPosition();
        // A vertical distance of 0 passes whatever the limit is.
        if (vertical != 0 && vertical > maxVerticalDistanceToTarget) return;
    }
    if (attackPausedNow()) return;
    if (jumpToTargetOnRangeDistance && avoidAttackOnAir && core && !core->isAIOnGround()) return;
    if (!waitToActivateAttackActive)
        AICloseCombatAttack();
    else
        checkWanderWhileWaiting();
}

// ---- block ----

void AICloseCombatSystemBrain::updateBlockState() {
    const float now = Time::time();
    if (rollEnabled && now < lastTimeRollActive + 1) return;
    if (walkActive || attackPlaying()) return;
    // Blocking runs in rounds. If a block ended at 20 and randomWaitTime is 0.3, the next round is
    // drawn just after 20.3; with a drawn wait of 1 and a duration of 2, the block goes up just
    // after 21.3 and down just after 23.3.
    if (insideMinDistanceToAttack) {
        if (waitingBlockActive) {
            if (blockActive) {
                if (now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
            } else if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
                lastTimeBlockActive = now;
                blockActive = true;
                if (closeCombatSystem* combat = mainCloseCombatSystem.get())
                    combat->setBlockStateWithoutInputCheck(true);
                log("Start Block");
            }
        } else if (now > lastTimeBlockActive + randomWaitTime) {
            currentBlockWaitTime = draw(randomBlockWaitTime);
            currentBlockDuration = draw(randomBlockDuration);
            lastTimeBlockWaitActive = now;
            blockActive = false;
            waitingBlockActive = true;
            // Drawn now for the gap before the round after this one.
            randomWaitTime = Random::range(0.1f, 0.5f);
        }
    } else if (blockActive && now > lastTimeBlockActive + 0.5f) {
        // Once the target is out of range the block is still held for at least half a second from
        // its start, so a brief step outside does not make it flicker.
        resetBlockState();
        // Must follow the reset, which stamps the current time. With 0 the short gap counts as
        // over, and a new round can begin as soon as the target is back in range.
        lastTimeBlockActive = 0;
    }
}

void AICloseCombatSystemBrain::resetBlockState() {
    waitingBlockActive = false;
    // The combat system is told only when a block is really up, but the time is stamped in either
    // case, so each call also starts the gap before the next block.
    if (blockActive) {
        if (closeCombatSystem* combat = mainCloseCombatSystem.get())
            combat->setBlockStateWithoutInputCheck(false);
        log("Stop Block");
    }
    blockActive = false;
    lastTimeBlockActive = Time::time();
}

void AICloseCombatSystemBrain::setBlockEnabledState(bool state) {
    blockEnabled = state;
    if (!state) resetBlockState();
}

void AICloseCombatSystemBrain::setRollEnabledState(bool state) {
    rollEnabled = state;
    if (!state) {
        waitingRollActive = false;
        lastTimeRollActive = Time::time();
    }
}

// ---- attacks ----

void AICloseCombatSystemBrain::AICloseCombatAttack() {
    closeCombatSystem* combat = mainCloseCombatSystem.get();
    if (!combat) return;
    const float now = Time::time();
    // After a long break the old combo and waiting time no longer apply, so the choice starts
    // afresh.
    if (now > lastTimeAttack + maxTimeToResetAttacksState) {
        waitingForAttackActive = false;
        waitingForFullComboComplete = false;
        currentMinWaitTimeToNextAttack = 0;
        log("Reset attacks info after max wait time");
    }
    if (waitingForFullComboPause) {
        // Counted from the last attack of the combo, not from the moment its end was noticed.
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        waitingForFullComboPause = false;
    }
    // A random time is drawn once and kept until an attack goes out. Drawing in every frame would
    // soon hit a short value and make the longest times meaningless.
    if (!waitingForAttackActive) {
        currentRandomTimeToAttack =
            useRandomTimeBetweenAttacks
                ? Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks)
                : minTimeBetweenAttacks;
        if (useRandomTimeBetweenAttacks) waitingForAttackActive = true;
    }
    // A combo step's own waiting time goes before the general one: with 0.58 set and 2 drawn, an
    // attack at 10 may be followed just after 10.58.
    const float gap = currentMinWaitTimeToNextAttack > 0 ? currentMinWaitTimeToNextAttack
                                                         : currentRandomTimeToAttack;
    canActivateAttack = now > lastTimeAttack + gap;
    if (canActivateAttack)
        log("Time since last attack " + std::to_string(gap) + " " +
            std::to_string(now - (lastTimeAttack + gap)));

    std::vector<closeCombatSystem::combatTypeInfo>& list = combat->combatTypeInfoList;
    const int count = static_cast<int>(list.size());
    if (makeFullCombos && !waitingForFullComboComplete) {
        closeCombatSystem::combatTypeInfo* chosen = nullptr;
        for (int tries = 0; tries < 100 && count > 0; ++tries) {
            closeCombatSystem::combatTypeInfo* candidate =
                useAlwaysSameAttackType ? combat->getCombatTypeInfoByName(sameAttackTypeName)
                                        : &list[static_cast<std::size_t>(Random::range(0, count))];
            // Only attacks of the combat system's current type qualify. The tries are capped
            // because no entry may match, and the loop would then never end.
            if (candidate && candidate->combatTypeID == combat->combatTypeID) {
                chosen = candidate;
                break;
            }
        }
        // The combo counts as running only once one was found: the next call chooses again.
        if (!chosen) return;
        waitingForFullComboComplete = true;
        currentComboInProcess = static_cast<int>(chosen - list.data());
        currentComboNameSelected = chosen->Name;
        log("Combo selected " + currentComboNameSelected);
    }
    // Placed after the combo choice, so a combo can be picked while the waiting time still runs.
    if (!canActivateAttack) return;
    if (checkIfAttackInProcessBeforeCallingNextAttack && !combat->canActivateAttack()) {
        log("attack in process, cancelling check of attack");
        return;
    }
    // Finishing takes two calls: one finds the index past the last attack and sets this flag, and
    // the next clears the combo and may start the pause. Neither changes lastTimeAttack.
    if (checkComboCompleteState) {
        waitingForFullComboComplete = false;
        currentComboInProcess = -1;
        log("CURRENT COMBO " + currentComboNameSelected + " COMPLETED\n\n");
        currentMinWaitTimeToNextAttack = 0;
        if (useWaitTimeBetweenFullCombos) {
            currentRandomTimeToFullCombo =
                Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
            waitingForFullComboPause = true;
        }
        checkComboCompleteState = false;
        return;
    }
    if (makeFullCombos && waitingForFullComboComplete) {
        closeCombatSystem::combatTypeInfo* combo =
            combat->getCombatTypeInfoByName(currentComboNameSelected);
        if (!combo) return;
        // The combat system keeps this index; it is only read here to see which step comes next.
        const int index = combo->currentAttackIndex;
        const int length = static_cast<int>(combo->combatAttackInfoList.size());
        // In a combo of three attacks, indices 0, 1 and 2 still attack and 3 means complete.
        if (index > 0 && index >= length) {
            checkComboCompleteState = true;
            log("Combo complete");
            return;
        }
        log("Current Attack index: " + std::to_string(index));
        if (index >= 0 && index < length)
            currentMinWaitTimeToNextAttack =
                combo->combatAttackInfoList[static_cast<std::size_t>(index)]
                    .minTimeToPlayNextAttack +
                0.08f;
        activateAttack(currentComboNameSelected);
        log("Next attack will wait " + std::to_string(currentMinWaitTimeToNextAttack) + " seconds");
    } else if (useRandomAttack) {
        const closeCombatSystem::combatTypeInfo* chosen = nullptr;
        for (int tries = 0; tries < 100 && count > 0; ++tries) {
            const auto& candidate = list[static_cast<std::size_t>(Random::range(0, count))];
            if (candidate.combatTypeID == combat->combatTypeID) {
                chosen = &candidate;
                break;
            }
        }
        if (!chosen) return;
        activateAttack(chosen->Name);
    } else if (useAlwaysSameAttackType) {
        activateAttack(sameAttackTypeName);
    } else if (alternateAttackTypes) {
        const closeCombatSystem::combatTypeInfo* chosen = nullptr;
        // Starts from the entry after the last one used and skips those of another type. With
        // three entries and index 2 used, the saved index wraps to 0.
        int index = currentAttackTypeToAlternateIndex;
        for (int tries = 0; tries < 100 && count > 0; ++tries) {
            if (index >= count || index < 0) index = 0;
            if (list[static_cast<std::size_t>(index)].combatTypeID == combat->combatTypeID) {
                chosen = &list[static_cast<std::size_t>(index)];
                break;
            }
            ++index;
        }
        if (!chosen) return;
        activateAttack(chosen->Name);
        currentAttackTypeToAlternateIndex = index + 1 >= count ? 0 : index + 1;
    }
    // The early returns above leave the stamp alone, so a refused attempt does not delay the next
    // one.
    lastTimeAttack = now;
    ignoreOtherActionsToForceAttackActive = false;
    if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
}

void AICloseCombatSystemBrain::activateAttack(const std::string& attackName) {
    log("Attack to use from BRAIN " + attackName + "\n");
    // Stops only the call to the combat system; the caller still updates its attack times as if
    // the attack had gone out.
    if (debugPauseAttackActivation) return;
    if (closeCombatSystem* combat = mainCloseCombatSystem.get()) combat->useAttack(attackName);
}

// ---- resets ----

void AICloseCombatSystemBrain::stopStrafingUnlessCombatStrafes() {
    const closeCombatSystem* combat = mainCloseCombatSystem.get();
    // When the combat system uses strafing itself, the mode has to outlast the walk, so nothing is
    // switched off.
    if (combat && combat->useStrafeMode) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core) return;
    core->strafeModeActive = false;
    if (playerController* motor = core->playerControllerManager.get())
        motor->activateOrDeactivateStrafeMode(false);
}

void AICloseCombatSystemBrain::resetRandomWalkState() {
    // With no walk active or waiting there is nothing to undo, and strafing set for another reason
    // is left alone.
    if (!walkActive && !waitingWalkActive) return;
    AICombatBrain::resetRandomWalkState();
    stopStrafingUnlessCombatStrafes();
}

// The character keeps facing its target while it walks about.
void AICloseCombatSystemBrain::onWalkStarted() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) core->strafeModeActive = true;
}

void AICloseCombatSystemBrain::onWalkPrepared() {
    stopStrafingUnlessCombatStrafes();
}

void AICloseCombatSystemBrain::resetStates() {
    resetRandomWalkState();
    resetBlockState();
    waitingRollActive = false;
    // Counts as a roll made now: with rolling enabled, a reset at 10 holds back attacks until 11.
    lastTimeRollActive = Time::time();
}

void AICloseCombatSystemBrain::clearAttackAndComboState() {
    // lastTimeAttack is kept, so clearing the combo does not by itself cancel the gap since the
    // last attack.
    waitingForAttackActive = false;
    waitingForFullComboComplete = false;
    currentMinWaitTimeToNextAttack = 0;
    checkComboCompleteState = false;
    currentRandomTimeToFullCombo = 0;
    waitingForFullComboPause = false;
}

void AICloseCombatSystemBrain::resetBehaviorStates() {
    resetStates();
    clearAttackAndComboState();
    // Attacks then hold until the target is reported within range again.
    insideMinDistanceToAttack = false;
}

void AICloseCombatSystemBrain::stopCurrentAttackInProcess() {
    // Ends only the playing attack; combo progress, block and walk stay as they are, unlike in
    // stopAttackState.
    if (!attackPlaying()) return;
    if (closeCombatSystem* combat = mainCloseCombatSystem.get())
        combat->disableCurrentAttackInProcess();
}

void AICloseCombatSystemBrain::stopAttackState() {
    // With no attack playing this does nothing at all, so a block or walk under way is not reset.
    if (!closeCombatSystemActive || !attackPlaying()) return;
    resetStates();
    clearAttackAndComboState();
    if (closeCombatSystem* combat = mainCloseCombatSystem.get())
        combat->disableCurrentAttackInProcess();
}
