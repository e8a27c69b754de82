/*
 * Fights hand to hand for a computer-run character by passing attacks, blocks, draws and drops to
 * its grabbedObjectMeleeAttackSystem. updateAI keeps watch: it stores the carried weapon's attack
 * types, follows the decision core's target and may raise a block in answer to that target's
 * attack. updateMainMeleeBehavior goes through the walk, block and roll gates and reaches
 * checkAttackState only when none of them holds it back. Both work on the same flags and time
 * stamps, so a reset in one delays or allows actions in the other. Neither does anything until
 * setCombatSystemActiveState has switched the system on.
 */
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

using engine::Random;
using engine::Time;

namespace {

float draw(Vector2 range) {
    return Random::range(range.x, range.y);
}

// An own attack started this recently keeps a reactive block from being raised.
constexpr float kRecentOwnAttack = 0.2f;
// The reactive block is raised also a little outside the attack distance.
constexpr float kReactiveBlockReach = 4;

}  // namespace

void AIMeleeCombatSystemBrain::start() {
    originalRandomWalkEnabled = randomWalkEnabled;
}

void AIMeleeCombatSystemBrain::log(const std::string& text, bool attackLog) const {
    if (attackLog ? showAttackDebugPrint : showDebugPrint) engine::Debug::log(text, this);
}

bool AIMeleeCombatSystemBrain::ownAttackInProcess() const {
    const grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    return runner && runner->attackInProcess;
}

bool AIMeleeCombatSystemBrain::isAIBehaviorAttackInProcess() const {
    return ownAttackInProcess();
}

// Priority 1 lets updateBlockState prepare a block, and 2 lets updateMainMeleeBehavior prepare a
// roll. With both actions disabled the result is 1.
void AIMeleeCombatSystemBrain::drawPriority() {
    // A priority that names a disabled action would keep the other one from ever being
    // prepared, so without rolls the brain always prepares blocks and the other way round.
    if (!rollEnabled)
        currentActionPriority = 1;
    else if (!blockEnabled)
        currentActionPriority = 2;
    else
        currentActionPriority = Random::coin() ? 1 : 2;
}

// ---- activation ----

void AIMeleeCombatSystemBrain::setCombatSystemActiveState(bool state) {
    // With combatSystemEnabled off the call is ignored whole, including a request to deactivate.
    if (!combatSystemEnabled) return;
    combatSystemActive = state;
    // Filled in only when no manager was assigned. The bow search, the weapon count and
    // stopAttackState all read this reference.
    if (state && !mainMeleeWeaponsGrabbedManager)
        if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
            mainMeleeWeaponsGrabbedManager = runner->mainMeleeWeaponsGrabbedManager;
    checkEventsOnCombatStateChange(state);
    if (state) drawPriority();
    eventIfTargetCantBeReachedButVisibleActivated = false;
    // Zero puts the last attack at the start of the clock: at time 30 with a wait of 2 s, the
    // first attack is due at once, since 30 is greater than 0 + 2.
    lastTimeAttack = 0;
    waitToActivateAttackActive = false;
    waitToActivateAttackActiveCounter = 0;
}

// ---- per frame ----

void AIMeleeCombatSystemBrain::updateAI() {
    if (!combatSystemActive) return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // The attack types are copied once, when a weapon is first seen in hand, and again only after
    // weaponInfoStored is cleared. A weapon with an empty amounts list leaves the earlier types in
    // place.
    if (!weaponInfoStored && runner && runner->carryingObject) {
        if (!runner->meleeAttackTypesAmount.empty()) {
            meleeAttackTypes = runner->meleeAttackTypes;
            meleeAttackTypesAmount = runner->meleeAttackTypesAmount;
        }
        weaponInfoStored = true;
        weaponEquiped = true;
    }
    // Runs during turn-based actions and behaviour pauses as well, so a walk already started can
    // still come to its end. Only the target checks below are held back by a turn-based action.
    checkWalkEnd();
    updateWeaponSearch();
    if (!turnBasedCombatActionActive) {
        if (checkCurrentTargetState) checkTargetState();
        checkUnreachableTarget();
    }
    if (jumpToTargetOnRangeDistance) checkJumpState();
}

// A spotted target that the navigation mesh does not reach but the character sees: the first
// carried bow-type melee weapon is drawn; without one, the scene is told once per activation.
void AIMeleeCombatSystemBrain::checkUnreachableTarget() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // While currentMeleeWeaponAtDistance is set the check ends here, so a distance weapon already
    // in use is not selected again on each frame.
    if (!core || insideMinDistanceToAttack || currentMeleeWeaponAtDistance || !core->onSpotted)
        return;
    if (core->getCanReachCurrentTargetValue() || !core->checkIfTargetVisible(0)) return;
    if (showDebugPrint) engine::Debug::log("target is visible but can't be reached", this);
    if (!useMeleeAttackAtDistanceIfTargetCantBeReached) return;
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager && manager->isThereAnyBowMeleeWeaponTypeAvailable()) {
        manager->selectAndDrawFirstBowMeleeWeaponTypeAvailable();
        return;
    }
    if (useEventIfTargetCantBeReachedButVisible && !eventIfTargetCantBeReachedButVisibleActivated) {
        eventIfTargetCantBeReachedButVisibleActivated = true;
        eventIfTargetCantBeReachedButVisible.invoke();
    }
}

// The character keeps facing its target while it walks about.
void AIMeleeCombatSystemBrain::onWalkStarted() {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) core->strafeModeActive = true;
}

void AIMeleeCombatSystemBrain::checkTargetState() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    SceneObject* target = core ? core->getCurrentTargetToAttack() : nullptr;
    // The watched target follows the decision core's: a new target is bound again, so that
    // reactive blocks answer the character actually fought.
    if (currentTargetAssigned && target != currentTarget.get()) currentTargetAssigned = false;
    // Without a target the flag stays false and the binding is tried again on the next call. The
    // target's attack system may also stay null after both lookups, in which case
    // checkReactiveBlock does nothing.
    if (!currentTargetAssigned) {
        currentTarget = target;
        targetGrabbedObjectMeleeAttackSystem = nullptr;
        if (target) {
            previousTarget = target;
            if (auto* components = target->getComponent<playerComponentsManager>())
                targetGrabbedObjectMeleeAttackSystem =
                    components->getGrabbedObjectMeleeAttackSystem();
            if (!targetGrabbedObjectMeleeAttackSystem)
                targetGrabbedObjectMeleeAttackSystem =
                    target->getComponent<grabbedObjectMeleeAttackSystem>();
            currentTargetAssigned = true;
        } else {
            previousTarget = nullptr;
        }
    }
    if (currentTargetAssigned && activateBlockIfTargetAttack) checkReactiveBlock();
}

// Answers the watched target's attack in stages spread over several calls: a chance draw when the
// attack is seen, a reaction delay, a list of tests, then the block itself.
// waitingToActivateBlockFromAttack marks a won draw whose delay is still running.
void AIMeleeCombatSystemBrain::checkReactiveBlock() {
    grabbedObjectMeleeAttackSystem* watched = targetGrabbedObjectMeleeAttackSystem.get();
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!watched || !runner) return;
    const float now = Time::time();

    targetCurrentlyAttacking = watched->attackInProcess;
    // After a lost draw the stamp moves along with the clock while the same attack lasts, so that
    // attack does not get a new draw on each frame. It is cleared once the target was not
    // attacking on the previous call.
    if (lastTimeTryingToBlockFromAttackProbabilityFailed != 0) {
        if (targetCurrentlyAttacking && targetPreviouslAttacking) {
            lastTimeTryingToBlockFromAttackProbabilityFailed = now;
        } else if (!targetPreviouslAttacking) {
            lastTimeTryingToBlockFromAttackProbabilityFailed = 0;
            log("can block from attack again after a failed block");
        }
        // lastTimeAttackDetectedOnTarget holds the last change between attacking and not
        // attacking. When that change lies further back than the limit, the lost draw is forgotten
        // even if the attack is still going on.
        if (now > lastTimeAttackDetectedOnTarget + maxTimeToResetBlockFromAttackFail)
            lastTimeTryingToBlockFromAttackProbabilityFailed = 0;
    }
    if (targetCurrentlyAttacking != targetPreviouslAttacking) {
        targetPreviouslAttacking = targetCurrentlyAttacking;
        lastTimeAttackDetectedOnTarget = now;
    }
    if (currentWaitTimeToActivateBlockIfTargetAttack > 0 &&
        now > lastTimeBlockActiveFromAttack + currentWaitTimeToActivateBlockIfTargetAttack &&
        now > lastTimeBlockActive + currentBlockDuration) {
        waitingToActivateBlockFromAttack = false;
        currentWaitTimeToActivateBlockIfTargetAttack = 0;
        lastTimeWaitingToActivateBlockFromAttack = 0;
        log("can block again");
    }
    const bool noFailPending = lastTimeTryingToBlockFromAttackProbabilityFailed == 0 ||
                               now > lastTimeTryingToBlockFromAttackProbabilityFailed +
                                         minTimToCheckToBlockFromAttackAfterFail;
    if (targetCurrentlyAttacking && noFailPending &&
        currentWaitTimeToActivateBlockIfTargetAttack == 0 &&
        lastTimeWaitingToActivateBlockFromAttack == 0) {
        // With a probability of 30, a roll of 30 wins the draw and a roll of 31 loses it.
        const int roll = Random::range(0, 100);
        if (probabilityToActiveBlockIfTargetAttack >= static_cast<float>(roll)) {
            waitingToActivateBlockFromAttack = true;
            lastTimeBlockActiveFromAttack = 0;
            lastTimeWaitingToActivateBlockFromAttack = now;
            lastTimeTryingToBlockFromAttackProbabilityFailed = 0;
        } else {
            lastTimeTryingToBlockFromAttackProbabilityFailed = now;
        }
        log("target attacking, probability to block is " + std::to_string(roll));
    }

    // A block that is already up answers the attack, so a draw won in the meantime is dropped here
    // and does not lead to a second activation.
    if (blockActive) {
        lastTimeWaitingToActivateBlockFromAttack = 0;
        currentWaitTimeToActivateBlockIfTargetAttack = 0;
        waitingToActivateBlockFromAttack = false;
    } else if (waitingToActivateBlockFromAttack && lastTimeWaitingToActivateBlockFromAttack > 0 &&
               now > lastTimeWaitingToActivateBlockFromAttack +
                         reactionTimeToActiveBlockIfTargetAttack) {
        log("check to activate block");
        // The first reason found stays and is logged: 1 is a roll stamp less than 1 s old, 2 an
        // own attack that has just begun and may not be cancelled, 3 a target that stopped
        // attacking during the reaction delay, 4 a target out of reach.
        int failed = 0;
        if (rollEnabled && now < lastTimeRollActive + 1) failed = 1;
        if (!failed && now < runner->lastTimeAttackActive + kRecentOwnAttack) {
            if (useEventToCancelAttackToActivateAutoBlock) {
                log("cancel attack to activate auto block");
                eventToCancelAttackToActivateBlock.invoke();
            } else {
                failed = 2;
            }
        }
        if (!failed && !targetCurrentlyAttacking) failed = 3;
        if (!failed && !insideMinDistanceToAttack) {
            const SceneObject* target = currentTarget.get();
            // A target that no longer exists gets a distance of 5, just over the reach of 4, so it
            // fails with code 4 like one that is too far away.
            const float d =
                target ? Vector3::distance(transform().position(), target->transform().position())
                       : kReactiveBlockReach + 1;
            if (d > kReactiveBlockReach) failed = 4;
        }
        if (!failed) {
            lastBlockDecision = "block can be activated";
            log(lastBlockDecision);
            // An own attack that began more than 0.2 s ago passed the tests without being
            // cancelled, so it is cancelled here before the block goes up.
            if (runner->attackInProcess && useEventToCancelAttackToActivateAutoBlock)
                eventToCancelAttackToActivateBlock.invoke();
            // Has to come before the lines below: it lowers any block and clears blockActive and
            // waitingBlockActive, which would undo the new block if it ran after them.
            resetStates();
            currentBlockDuration = draw(randomBlockDurationIfTargetAttack);
            blockActive = true;
            runner->inputActivateBlock();
            lastTimeBlockActiveFromAttack = lastTimeBlockActive = now;
            // updateBlockState times and lowers a raised block only in its waiting branch, so both
            // flags must be set together.
            waitingBlockActive = true;
            currentWaitTimeToActivateBlockIfTargetAttack =
                draw(randomWaitTimeToActivateBlockIfTargetAttack);
        } else {
            lastBlockDecision = "block can't be activated " + std::to_string(failed);
            log(lastBlockDecision);
            lastTimeWaitingToActivateBlockFromAttack = 0;
            currentWaitTimeToActivateBlockIfTargetAttack = 0;
        }
        waitingToActivateBlockFromAttack = false;
    }
    // With blockEnabled off, updateMainMeleeBehavior does not call updateBlockState, so a reactive
    // block has to be timed and lowered from here.
    if (!blockEnabled && blockActive) updateBlockState();
}

// ---- behaviour update ----

void AIMeleeCombatSystemBrain::updateMainMeleeBehavior() {
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!combatSystemActive || behaviorStatesPaused || turnBasedCombatActionActive) return;
    if (core && core->isAIPaused()) return;
    const float now = Time::time();

    // The flag is read before checkForceAttack so that the call in which forcing begins can be
    // told apart. The block must be lowered in that call: updateBlockState is skipped while
    // forcing, and a block left up would return below and keep the forced attack from happening.
    const bool forcing = ignoreOtherActionsToForceAttackActive;
    checkForceAttack();
    if (!forcing && ignoreOtherActionsToForceAttackActive) resetBlockState();
    if (!blockActive && !ownAttackInProcess()) checkWalkState();
    if (walkActive) return;
    // The short gaps here and below keep one action from following straight on another. A block's
    // gap runs from its end, because resetBlockState renews the stamp: lowered at 12.0, it holds
    // everything after this point back until 12.3 when blocks and rolls are both enabled.
    if (randomWalkEnabled && now < lastTimeWalkActive + 0.2f) return;
    if (!ignoreOtherActionsToForceAttackActive && blockEnabled) updateBlockState();
    if (blockEnabled && rollEnabled && now < lastTimeRollActive + 0.3f) return;
    if (blockActive) return;
    if (blockEnabled && rollEnabled && now < lastTimeBlockActive + 0.3f) return;

    // Rolls: never while blocking, walking, attacking or with a block prepared; one is prepared
    // only on the roll's turn, and preparing it hands the turn on.
    if (!rollPaused && !blockActive && !walkActive && !ownAttackInProcess() &&
        !waitingBlockActive && (waitingRollActive || currentActionPriority == 2)) {
        const bool wasWaiting = waitingRollActive;
        checkRollState();
        // With both actions enabled this is a coin toss, so the next turn may be a roll again.
        if (!wasWaiting && waitingRollActive) drawPriority();
    }
    if (rollEnabled && now < lastTimeRollActive + minWaitTimeAfterRollActive) return;

    // A distance weapon needs neither canUseAttackActive nor the attack distance, only the core's
    // order to attack the target directly.
    const bool atDistance = currentMeleeWeaponAtDistance && core && core->attackTargetDirectly;
    if (!((canUseAttackActive && insideMinDistanceToAttack) || atDistance)) return;
    if (checkVerticalDistanceToTarget && !currentMeleeWeaponAtDistance && core) {
        // With a limit of 1.5, a vertical distance of 2 stops the attack. A distance weapon is not
        // bound by the limit.
        const float vertical = core->getVerticalDistanceToCurrentEnemyPosition();
        if (vertical != 0 && vertical > maxVerticalDistanceToTarget) return;
    }
    if (attackPausedNow()) return;
    if (jumpToTargetOnRangeDistance && avoidAttackOnAir && core && !core->isAIOnGround()) return;
    // Tested after all the gates above, so an unarmed character looks for a weapon only at a
    // moment when it could otherwise have attacked.
    if (!characterHasWeapons) {
        checkNoMeleeWeaponsAvailableState();
        return;
    }
    if (!waitToActivateAttackActive)
        checkAttackState();
    else
        checkWanderWhileWaiting();
}

// ---- blocks ----

void AIMeleeCombatSystemBrain::updateBlockState() {
    // A block goes through three stages, at most one step per call: prepared, raised, lowered.
    // With a wait of 1 s and a duration of 2 s, one prepared at 10 goes up just after 11 and comes
    // down just after 13, as long as the character stays inside the attack distance.
    const float now = Time::time();
    // resetStates writes the same stamp, so with rolls enabled a reactive block, which calls it,
    // is not lowered by this method during its first second.
    if (rollEnabled && now < lastTimeRollActive + 1) return;
    if (walkActive || ownAttackInProcess() || waitingRollActive) return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (insideMinDistanceToAttack) {
        if (waitingBlockActive) {
            if (blockActive) {
                if (now > lastTimeBlockActive + currentBlockDuration) resetBlockState();
            } else if (now > lastTimeBlockWaitActive + currentBlockWaitTime) {
                blockActive = true;
                if (runner) runner->inputActivateBlock();
                lastTimeBlockActive = now;
            }
        } else if (now > lastTimeBlockActive + randomWaitTime && currentActionPriority == 1) {
            currentBlockWaitTime = draw(randomBlockWaitTime);
            currentBlockDuration = draw(randomBlockDuration);
            lastTimeBlockWaitActive = now;
            blockActive = false;
            waitingBlockActive = true;
            // The pause before another block may be prepared, counted from the end of this one.
            // Drawn anew each time, so that blocks do not follow in a fixed rhythm.
            randomWaitTime = Random::range(0.1f, 0.5f);
            drawPriority();
        }
    } else if (blockActive) {
        // Only a raised block is given up on leaving the distance. A prepared one stays prepared,
        // and if its wait has run out meanwhile it can go up as soon as the character is back
        // inside.
        resetBlockState();
        // Must follow resetBlockState, which sets the stamp to now. With zero, the pauses counted
        // from the last block do not hold up the next action.
        lastTimeBlockActive = 0;
    }
}

// The runner is told to lower the block only if one is up, but the stamp is renewed in either
// case, so each reset also pushes back the next preparation.
void AIMeleeCombatSystemBrain::resetBlockState() {
    waitingBlockActive = false;
    if (blockActive)
        if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
            runner->inputDeactivateBlock();
    blockActive = false;
    lastTimeBlockActive = Time::time();
}

void AIMeleeCombatSystemBrain::checkBlockState() {
    if (!ignoreOtherActionsToForceAttackActive && blockEnabled) updateBlockState();
}

void AIMeleeCombatSystemBrain::resetStates() {
    resetRandomWalkState();
    resetBlockState();
    waitingRollActive = false;
    // No roll took place, but the stamp makes the pauses that follow a roll start at this reset
    // when rolls are enabled.
    lastTimeRollActive = Time::time();
    drawPriority();
}

// ---- attacks ----

void AIMeleeCombatSystemBrain::checkAttackState() {
    // Handles one attack turn: a distance weapon takes its own path and returns, otherwise the
    // waits are checked, a combo is chosen if needed, and at most one attack is started. Only an
    // attack or a redraw of the weapon renews lastTimeAttack, so a turn that ends early is tried
    // again on the next call.
    if (!attackEnabled) return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!runner) return;
    const float now = Time::time();

    if (currentMeleeWeaponAtDistance) {
        if (!aimingMeleeWeapon) {
            log("checking to aim melee weapon");
            // Aiming waits for a recorded draw, that is a stamp above -1, and then for the delay:
            // drawn at 10 with a delay of 0.5, the weapon is aimed after 10.5.
            if (runner->lastTimeDrawMeleeWeapon > -1 &&
                now > runner->lastTimeDrawMeleeWeapon + minWaitTimeToAimMeleeWeaponAfterDraw) {
                log("AIM AFTER DRAW");
                setAimMeleeWeaponState(true);
            }
        }
        // Starting to aim sets this stamp to now, so the first shot after it comes one full rate
        // interval later.
        if (now > lastTimeMeleeAttackAtDistance + meleeAttackAtDistanceRate) {
            eventToMeleeAttackAtDistance.invoke();
            lastTimeMeleeAttackAtDistance = now;
        }
        return;
    }
    // The pause after a full combo.
    if (currentRandomTimeToFullCombo > 0) {
        if (now < lastTimeAttack + currentRandomTimeToFullCombo) return;
        currentRandomTimeToFullCombo = 0;
    }
    if (useRandomTimeBetweenAttacks) {
        // The wait is drawn once and kept until the attack has happened. Drawing on each call
        // would let a short value turn up early and pull the waits towards the minimum.
        if (!waitingForAttackActive) {
            currentRandomTimeToAttack =
                Random::range(minRandomTimeBetweenAttacks, maxRandomTimeBetweenAttacks);
            waitingForAttackActive = true;
        }
    } else {
        currentRandomTimeToAttack = minTimeBetweenAttacks;
    }
    canDoAttack = now > lastTimeAttack + currentRandomTimeToAttack;

    if (makeFullCombos && !waitingForFullComboComplete && !meleeAttackTypes.empty() &&
        !meleeAttackTypesAmount.empty()) {
        waitingForFullComboComplete = true;
        const auto same =
            std::find(meleeAttackTypes.begin(), meleeAttackTypes.end(), sameAttackTypeName);
        if (useAlwaysSameAttackType && same != meleeAttackTypes.end())
            currentAttackTypeIndex = static_cast<int>(same - meleeAttackTypes.begin());
        else
            currentAttackTypeIndex = Random::range(0, static_cast<int>(meleeAttackTypes.size()));
        // The two lists can differ in length: with five types and three amounts, index 4 becomes
        // 2. The combo's name is taken after this, so name and amount belong to the same entry.
        if (currentAttackTypeIndex >= static_cast<int>(meleeAttackTypesAmount.size())) {
            currentAttackTypeIndex = static_cast<int>(meleeAttackTypesAmount.size()) - 1;
            log("currentAttackTypeIndex out of index on the default melee attack types amount "
                "reducing the index to get a proper list element");
        }
        currentComboNameSelected = meleeAttackTypes[static_cast<std::size_t>(
            std::min(currentAttackTypeIndex, static_cast<int>(meleeAttackTypes.size()) - 1))];
        currentAttackIndex = 0;
    }
    if (!canDoAttack) return;

    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    // weaponEquiped is what this class believes, carryingObject what the runner really holds.
    // During an action the difference is left alone and no draw is requested.
    if (weaponEquiped && !runner->carryingObject && !(core && core->isActionActive())) {
        // The weapon went back to its sheath: drawing it again takes this attack's turn.
        runner->drawOrKeepMeleeWeapon();
        weaponEquiped = true;
        ignoreOtherActionsToForceAttackActive = false;
        lastTimeAttack = now;
        return;
    }
    if (checkIfAttackInProcessBeforeCallingNextAttack && !runner->canActivateAttack()) {
        log("attack in process, cancelling check of attack", true);
        return;
    }
    bool attacked = false;
    if (waitingForFullComboComplete) {
        const int amount =
            meleeAttackTypesAmount[static_cast<std::size_t>(std::max(currentAttackTypeIndex, 0))];
        // The turn that finds the combo complete starts no attack. With an amount of 3, attacks go
        // out at index 0, 1 and 2, and the fourth turn closes the combo and draws the pause. An
        // amount of 0 closes it at once.
        if (currentAttackIndex >= amount) {
            waitingForFullComboComplete = false;
            if (useWaitTimeBetweenFullCombos)
                currentRandomTimeToFullCombo =
                    Random::range(minRandomTimeBetweenFullCombos, maxRandomTimeBetweenFullCombos);
        } else if (!runner->attackInProcess) {
            useAttack(currentComboNameSelected);
            ++currentAttackIndex;
            attacked = true;
        }
    } else if (!runner->attackInProcess && !meleeAttackTypes.empty()) {
        // When several settings are on, random comes first, then the fixed type, then alternation.
        // With none of them the first type in the list is used.
        if (useRandomAttack) {
            useAttack(meleeAttackTypes[static_cast<std::size_t>(
                Random::range(0, static_cast<int>(meleeAttackTypes.size())))]);
        } else if (useAlwaysSameAttackType) {
            useAttack(sameAttackTypeName);
        } else if (alternateAttackTypes) {
            // The index outlives the list: updateAI may have stored a weapon with fewer types
            // since the last attack, so the range is checked before use as well as after the step.
            if (currentAttackTypeToAlternateIndex >= static_cast<int>(meleeAttackTypes.size()))
                currentAttackTypeToAlternateIndex = 0;
            useAttack(
                meleeAttackTypes[static_cast<std::size_t>(currentAttackTypeToAlternateIndex)]);
            ++currentAttackTypeToAlternateIndex;
            if (currentAttackTypeToAlternateIndex >= static_cast<int>(meleeAttackTypes.size()))
                currentAttackTypeToAlternateIndex = 0;
        } else {
            useAttack(meleeAttackTypes.front());
        }
        attacked = true;
    }
    if (attacked) {
        // A forced attack is over once one attack has gone out. From the next call on, blocks are
        // updated again.
        ignoreOtherActionsToForceAttackActive = false;
        lastTimeAttack = now;
        if (useRandomTimeBetweenAttacks) waitingForAttackActive = false;
    }
}

void AIMeleeCombatSystemBrain::useAttack(const std::string& attackType) {
    log("use attack " + attackType, true);
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->activateGrabbedObjectMeleeAttack(attackType);
}

// ---- distance weapons ----

void AIMeleeCombatSystemBrain::setCurrentMeleeWeaponAtDistanceState(bool state) {
    currentMeleeWeaponAtDistance = state;
    // Leaving distance mode lowers the aim at once. Entering it does not raise it, because
    // checkAttackState does that after the draw delay.
    if (!state) setAimMeleeWeaponState(false);
}

// The events fire only on a real change, so repeated calls with the same state are harmless and do
// not restart the attack interval.
void AIMeleeCombatSystemBrain::setAimMeleeWeaponState(bool state) {
    log(std::string("setting aim active state ") + (state ? "True" : "False"));
    if (state && !aimingMeleeWeapon) {
        lastTimeMeleeAttackAtDistance = Time::time();
        eventToStartAimMeleeWeapon.invoke();
        aimingMeleeWeapon = true;
    } else if (!state && aimingMeleeWeapon) {
        eventToStopAimMeleeWeapon.invoke();
        aimingMeleeWeapon = false;
    }
}

// ---- drawing and distance ----

void AIMeleeCombatSystemBrain::updateInsideMinDistance(bool state) {
    insideMinDistanceToAttack = state;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // A pending draw, set by resetBehaviorStates, is used up the first time the target comes
    // within the attack distance. It is cleared even when the weapon is already in hand.
    if (state && checkIfDrawMeleeWeaponActive) {
        if (runner && !runner->carryingObject) {
            runner->drawOrKeepMeleeWeapon();
            weaponEquiped = true;
        }
        checkIfDrawMeleeWeaponActive = false;
    }
    if (!state && aimingMeleeWeapon) {
        const findObjectivesSystem* core = mainFindObjectivesSystem.get();
        // The aim is kept outside the attack distance while the core attacks the target directly,
        // since a distance weapon goes on attacking from there.
        if (!(core && core->attackTargetDirectly)) setAimMeleeWeaponState(false);
    }
}

void AIMeleeCombatSystemBrain::setDrawOrHolsterWeaponState(bool state) {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    // Drawing and putting away share one call on the runner, so it may be made only when the
    // wanted state differs from the present one. Otherwise it would do the opposite.
    if (!runner || state == runner->carryingObject) return;
    runner->drawOrKeepMeleeWeapon();
    weaponEquiped = state;
}

void AIMeleeCombatSystemBrain::checkIfDrawMeleeWeaponAfterResumingAI() {
    if (!combatSystemActive || !checkIfDrawMeleeWeaponActive) return;
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && !runner->carryingObject) {
        runner->drawOrKeepMeleeWeapon();
        weaponEquiped = true;
    }
    checkIfDrawMeleeWeaponActive = false;
}

void AIMeleeCombatSystemBrain::updateWeaponsAvailableState() {
    const meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    characterHasWeapons = manager && manager->getCurrentNumberOfWeaponsAvailable() > 0;
}

// ---- resets and stops ----

void AIMeleeCombatSystemBrain::resetBehaviorStates() {
    resetStates();
    waitingForAttackActive = false;
    waitingForFullComboComplete = false;
    currentRandomTimeToFullCombo = 0;
    checkIfDrawMeleeWeaponActive = true;
    // Must run before aimingMeleeWeapon is cleared below, because the stop event fires only while
    // that flag is still set.
    setAimMeleeWeaponState(false);
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (keepWeaponsIfNotTargetsToAttack && runner && runner->carryingObject) {
        runner->drawOrKeepMeleeWeapon();
        weaponEquiped = false;
    }
    insideMinDistanceToAttack = false;
    aimingMeleeWeapon = false;
}

void AIMeleeCombatSystemBrain::dropWeapon() {
    const findObjectivesSystem* core = mainFindObjectivesSystem.get();
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (!combatSystemActive || !weaponEquiped || !runner || behaviorStatesPaused ||
        turnBasedCombatActionActive || !canDropWeaponExternallyEnabled || runner->attackInProcess)
        return;
    if (core && (core->isAIPaused() || core->isActionActive())) return;
    // Read before the drop, while the weapon is still in hand. The random draw below needs the
    // name.
    const std::string previousWeaponName = runner->getCurrentMeleeWeaponName();
    if (!runner->dropMeleeWeaponsExternally()) return;
    setAimMeleeWeaponState(false);
    updateWeaponsAvailableState();
    // True already stands for the next weapon, which is drawn right below. With none left the flag
    // goes false and the method ends.
    weaponEquiped = characterHasWeapons;
    if (!characterHasWeapons) return;
    // The next weapon carried comes out, or a random other one.
    if (drawRandomWeaponOnWeaponDrop)
        runner->drawRandomWeaponFromPrefabList(previousWeaponName);
    else
        runner->drawNextWeaponAvailable();
}

void AIMeleeCombatSystemBrain::stopCurrentAttackInProcess() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    if (runner && runner->attackInProcess) runner->disableCurrentAttackInProcess();
}

void AIMeleeCombatSystemBrain::stopAttackState() {
    grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get();
    const findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!combatSystemActive || !runner || !runner->carryingObject) return;
    // Acts only in the middle of an attack or an action. A character that merely holds its weapon
    // keeps it.
    if (!runner->attackInProcess && !(core && core->isActionActive())) return;
    resetBehaviorStates();
    // Put away at once, without the draw and keep animation.
    meleeWeaponsGrabbedManager* manager = mainMeleeWeaponsGrabbedManager.get();
    if (manager) manager->setIgnoreUseDrawKeepWeaponAnimationState(true);
    runner->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    if (manager) manager->setOriginalIgnoreUseDrawKeepWeaponAnimationState();
    weaponEquiped = false;
}

void AIMeleeCombatSystemBrain::checkAIBehaviorStateOnCharacterSpawn() {
    if (!checkInitialWeaponsOnCharacterSpawnEnabled) return;
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->resetStartWithWeaponCheckedOnCharacterSpawn();
    // Makes updateAI copy the attack types again from the weapon carried after the spawn.
    weaponInfoStored = false;
    updateWeaponsAvailableState();
}

void AIMeleeCombatSystemBrain::setPauseRollState(bool state) {
    rollPaused = state;
    if (state) {
        waitingRollActive = false;
        // With the stamp at zero, pauses counted from an earlier roll no longer hold back blocks
        // and attacks.
        lastTimeRollActive = 0;
    }
}

// ---- parry counter ----

void AIMeleeCombatSystemBrain::checkIfActivateParryCounterOnPerfectBlock() {
    if (!combatSystemActive || !activateParryCounterOnPerfectBlock) return;
    // With a probability of 40, a roll of 40 goes on to the counter and a roll of 41 ends here.
    if (useProbablityToActivateParryCounterOnPerfectBlock &&
        static_cast<float>(Random::range(0, 100)) > probablityToActivateParryCounterOnPerfectBlock)
        return;
    if (!useDelayToActivateParryCounterOnPerfectBlock) {
        eventToActivateParryCounterOnPerfectBlock.invoke();
        return;
    }
    // A second perfect block during the delay replaces the first: with a delay of 0.5, blocks at
    // 10.0 and 10.2 give one event at about 10.7.
    stopParryCounterOnPerfectBlockWithDelayCoroutine();
    parryCounterTask = startTask(parryCounterCoroutine());
}

void AIMeleeCombatSystemBrain::stopParryCounterOnPerfectBlockWithDelayCoroutine() {
    stopTask(parryCounterTask);
}

engine::Task AIMeleeCombatSystemBrain::parryCounterCoroutine() {
    // Neither the chance nor the combat state is tested again after the wait, so a counter that is
    // no longer wanted has to be called off by stopping the task.
    co_await engine::waitForSeconds(delayToActivateParryCounterOnPerfectBlock);
    eventToActivateParryCounterOnPerfectBlock.invoke();
}
