/*
 * Decides when a computer-run character fires its current ability and which ability comes next. A
 * frame first copies the pause flag from the decision core, then runs a chain of checks on range,
 * timing, angle and chance that ends in attackTarget. That starts a task pausing the main
 * behaviour for the ability's duration and, for held or toggled input, a second task that presses
 * now and acts again later. Checks and tasks share abilityInProcess and lastTimeAttackActivated,
 * which hold back the next use. The system must be enabled before it can be activated or given an
 * ability by name.
 */
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

using engine::Random;
using engine::Time;

namespace {
// Takes x as the low end and y as the high end, so (2, 5) gives a value from 2 to 5.
float draw(Vector2 range) {
    return Random::range(range.x, range.y);
}
}  // namespace

void AIAbilitiesSystemBrain::start() {
    // setSystemActiveState returns at once when the state is unchanged, so a flag already set in
    // scene data is cleared first. Without this the ability, the distance state and the first rate
    // would not be set up. A disabled system ends up inactive.
    if (systemActive) {
        systemActive = false;
        setSystemActiveState(true);
    }
}

AIAbilitiesSystemBrain::AIAbilityInfo* AIAbilitiesSystemBrain::getCurrentAbilityInfo() {
    // The index is -1 until an ability has been selected, and it may also lie past the end of a
    // list that has shrunk. Both cases give null, which callers have to handle.
    if (currentAIAbilityInfo < 0 ||
        currentAIAbilityInfo >= static_cast<int>(AIAbilityInfoList.size()))
        return nullptr;
    return &AIAbilityInfoList[static_cast<size_t>(currentAIAbilityInfo)];
}

void AIAbilitiesSystemBrain::updateAI() {
    if (!systemActive) return;
    // With no core the last copied value stays in force; updateBehavior reads this copy.
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get()) AIPaused = core->AIPaused;
}

void AIAbilitiesSystemBrain::updateBehavior() {
    if (!systemActive || AIPaused || turnBasedCombatActionActive) return;
    checkAttackState();
}

void AIAbilitiesSystemBrain::drawNewAttackRate() {
    // The rate depends on the current ability, so this has to run after a new one is selected.
    // Without an ability the common range is used.
    const AIAbilityInfo* ability = getCurrentAbilityInfo();
    currentAttackRate = ability && ability->useCustomRandomAttackRangeRate
                            ? draw(ability->customRandomAttackRangeRate)
                            : draw(randomAttackRangeRate);
}

void AIAbilitiesSystemBrain::checkAttackState() {
    if (!attackEnabled) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (!core) return;
    AIAbilityInfo* ability = getCurrentAbilityInfo();

    insideMinDistanceToAttack = core->insideMinDistanceToAttack;
    // An ability may opt out of this range flag, but the distance comparison further down still
    // applies to it.
    if (!insideMinDistanceToAttack && !(ability && ability->ignoreInsideMinDistanceToAttackTarget))
        return;

    const float now = Time::time();
    // A pause of 2 seconds set at time 10 holds until the clock is past 12. The duration is then
    // zeroed, which is what marks the pause as over.
    if (currentPauseAttackStateDuration > 0) {
        if (now <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }

    if (waitToActivateAttackActive || turnBasedCombatActionActive || !canUseAttackActive) return;

    // Losing the target also drops the countdown to the next ability change, so a fresh interval
    // is drawn after the target is spotted again.
    if (!core->onSpotted) {
        if (onSpotted) {
            onSpotted = false;
            checkingToChangeAbilityActive = false;
        }
        return;
    }
    if (!onSpotted) {
        // The first use waits a full rate interval after the target is spotted.
        onSpotted = true;
        lastTimeAttackActivated = now;
    }

    // The first pass only draws an interval and arms the countdown; a later pass makes the change.
    // A running ability holds this back, because its input task reads the current ability again
    // when it ends its wait.
    if (changeAbilityAfterTimeEnabled && !abilityInProcess) {
        if (!checkingToChangeAbilityActive) {
            lastTimeChangeAbility = now;
            timeToChangeAbility = draw(randomChangeAbilityRate);
            checkingToChangeAbilityActive = true;
        } else if (now > lastTimeChangeAbility + timeToChangeAbility) {
            setNextAbility();
            // The pointer still addresses the entry that was current before the change, and the
            // checks below must use the new ability's settings.
            ability = getCurrentAbilityInfo();
        }
    }

    // With the last use at 10 and a rate of 3, nothing fires until the clock is past 13.
    if (now <= lastTimeAttackActivated + currentAttackRate || abilityInProcess) return;

    core->updateCurrentPathDistanceToTargetValue();
    currentPathDistanceToTarget = core->currentPathDistanceToTarget;
    // An unknown path (for example not computed yet) leaves the straight distance to decide.
    if (currentPathDistanceToTarget < 1) currentPathDistanceToTarget = core->getDistanceToTarget();
    // This general limit comes before the ability's own distance. With a limit of 7 and a custom
    // distance of 10, a target at 8 is already refused here, so a custom distance can only tighten
    // the range.
    if (currentPathDistanceToTarget > currentMinDistanceToAttack) return;

    if (ability && ability->checkVerticalDistanceToTarget) {
        const float vertical = core->getVerticalDistanceToCurrentEnemyPosition();
        if (vertical == 0 || vertical >= ability->maxVerticalDistanceToTarget) return;
    }

    const playerController* controller = mainPlayerController.get();
    if (!core->checkIfMinimumAngleToAttack()) return;
    // A missing controller skips this check and does not block the ability.
    if (controller && (controller->actionActive || !controller->canMove)) return;

    if (ability && ability->useCustomAbilityDistance &&
        currentPathDistanceToTarget > ability->customAbilityDistance)
        return;

    // Returns without touching lastTimeAttackActivated, so the ability is tried again on the next
    // check, as soon as the main behaviour's attack is over.
    if (core->isAIBehaviorAttackInProcess()) {
        if (showDebugPrint)
            engine::Debug::log(
                "attack in process in current main behavior, cancelling ability action", this);
        return;
    }
    // The core is asked directly because the member copy dates from the last updateAI call.
    if (core->AIPaused) return;

    if (showDebugPrint) {
        const AINavMesh* nav = mainAINavmeshManager.get();
        const Transform* navTarget = nav ? nav->currentTarget.get() : nullptr;
        engine::Debug::log(std::to_string(currentPathDistanceToTarget) + " " +
                               (navTarget ? navTarget->sceneObject().name() : std::string()),
                           this);
    }

    if (ability && ability->useProbabilityToUseAbility) {
        const int roll = Random::range(0, 100);
        // With a probability of 30, a roll of 30 goes on and a roll of 31 fails. A failed roll
        // restarts the wait with the same rate; otherwise the next frame would roll again and the
        // chance would soon mean little.
        if (static_cast<float>(roll) > ability->probabilityToUseAbility) {
            lastTimeAttackActivated = now;
            if (showDebugPrint)
                engine::Debug::log("probability to activate ability failed, cancelling", this);
            return;
        }
    }

    attackTarget();
    if (showDebugPrint)
        engine::Debug::log("activate ability attack " + std::to_string(currentAttackRate), this);
    // Drawn after the use, so that each interval between uses differs.
    drawNewAttackRate();
}

void AIAbilitiesSystemBrain::setBehaviorStatesPaused(bool state) {
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        core->setBehaviorStatesPausedState(state);
}

engine::Task AIAbilitiesSystemBrain::pauseMainBehaviorTask(float duration) {
    // The pause and its release belong together: if the task is stopped during the wait, the steps
    // after it do not run, and stopPauseMainAttackBehaviorCoroutine does them instead.
    setBehaviorStatesPaused(true);
    co_await engine::waitForSeconds(duration);
    setBehaviorStatesPaused(false);
    abilityInProcess = false;
    // The rate to the next use counts from the end of the ability.
    lastTimeAttackActivated = Time::time();
}

engine::Task AIAbilitiesSystemBrain::abilityInputTask(float holdTime, bool holdType) {
    {
        // The inner block ends before the wait, so neither pointer can be used after it, when the
        // list or the referenced objects may have changed.
        AIAbilityInfo* ability = getCurrentAbilityInfo();
        if (!ability) co_return;
        playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
        if (ability->sendSignalToActivateAbilityEnabled && abilities)
            abilities->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
        if (ability->useEventsOnAbility) ability->eventOnAbilityStart.invoke();
    }
    co_await engine::waitForSeconds(holdTime);
    // The current ability is read again after the wait.
    AIAbilityInfo* ability = getCurrentAbilityInfo();
    if (!ability) co_return;
    playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get();
    if (ability->sendSignalToActivateAbilityEnabled && abilities) {
        // A held ability is let go with a press-up, while a toggled one is switched off by a
        // second press-down. When both types are set, the hold type decides.
        if (holdType)
            abilities->inputSelectAndPressUpNewSeparatedAbility();
        else
            abilities->inputSelectAndPressDownNewSeparatedAbility(ability->Name);
    }
    if (ability->useEventsOnAbility) ability->eventOnAbilityEnd.invoke();
}

void AIAbilitiesSystemBrain::attackTarget() {
    if (showDebugPrint) engine::Debug::log("activate ability attack", this);
    AIAbilityInfo* ability = getCurrentAbilityInfo();
    if (!ability) return;

    // Ends the pause of an earlier use before a new one starts; otherwise the old task would
    // release the main behaviour in the middle of the new ability.
    stopPauseMainAttackBehaviorCoroutine();
    // Set before the task starts, so that a task ending at once leaves it cleared.
    abilityInProcess = true;
    pauseMainBehaviorCoroutine = startTask(pauseMainBehaviorTask(ability->abilityDuration));

    // Held and toggled abilities leave their signals and both events to the input task, which runs
    // beside the pause task on its own time. The plain press below sends one signal and invokes
    // only the start event.
    if (ability->abilityInputHoldType || ability->abilityInputToggleType) {
        stopAbilityInputHoldCoroutine();
        abilityCoroutine = startTask(abilityInputTask(ability->timeToHoldAndReleaseAbilityInput,
                                                      ability->abilityInputHoldType));
        return;
    }
    if (ability->sendSignalToActivateAbilityEnabled)
        if (playerAbilitiesSystem* abilities = mainPlayerAbilitiesSystem.get())
            abilities->inputSelectAndPressDownNewAbility(ability->Name);
    if (ability->useEventsOnAbility) ability->eventOnAbilityStart.invoke();
}

void AIAbilitiesSystemBrain::setAndActivateAbilityByName(const std::string& abilityName) {
    // Distance, rate and probability are not checked on this path. An unknown name leaves the
    // selection as it was, and the ability already selected is then used.
    setNewAbilityByName(abilityName);
    attackTarget();
    if (showDebugPrint)
        engine::Debug::log("activate ability attack " + std::to_string(currentAttackRate), this);
    drawNewAttackRate();
}

void AIAbilitiesSystemBrain::stopPauseMainAttackBehaviorCoroutine() {
    // Stopping the task skips its closing steps, so they are repeated here. They run even when no
    // task was active, which means a call also restarts the wait for the next use.
    stopTask(pauseMainBehaviorCoroutine);
    setBehaviorStatesPaused(false);
    abilityInProcess = false;
    lastTimeAttackActivated = Time::time();
}

void AIAbilitiesSystemBrain::stopAbilityInputHoldCoroutine() {
    stopTask(abilityCoroutine);
}

void AIAbilitiesSystemBrain::stopCurrentAttackInProcess() {
    // Without this test a call on an idle brain would release the main behaviour's pause and
    // restart the rate wait for nothing.
    if (!abilityInProcess) return;
    stopPauseMainAttackBehaviorCoroutine();
    // The input task stops without its release step.
    stopAbilityInputHoldCoroutine();
}

// The index of the first ability with a name drawn from `names`; 0 when none has it.
int AIAbilitiesSystemBrain::candidateIndexFromNames(const std::vector<std::string>& names) const {
    // -1 tells setNextAbility to stop trying, since an empty list cannot give a name on a later
    // try either.
    if (names.empty()) return -1;
    const std::string& name =
        names[static_cast<size_t>(Random::range(0, static_cast<int>(names.size())))];
    for (size_t i = 0; i < AIAbilityInfoList.size(); i++)
        if (AIAbilityInfoList[i].Name == name) return static_cast<int>(i);
    return 0;
}

void AIAbilitiesSystemBrain::setNextAbility() {
    const int n = static_cast<int>(AIAbilityInfoList.size());
    const int previous = currentAbilityIndex;
    int chosen = previous;
    if (n > 0) {
        if (changeAbilityRandomly) {
            // Random picks may hit the current or a disabled ability, so the tries are capped at 4
            // * n + 1, which is 13 for three abilities. When none fits, the current ability stays.
            for (int tries = 0; tries <= 4 * n; tries++) {
                int candidate;
                if (useCustomListToChangeAbility && useCustomListToChangeAbilityInfoList) {
                    candidate = -1;
                    for (const customListToChangeAbilityInfo& list :
                         customListToChangeAbilityInfoList)
                        if (list.isCustomListActive) {
                            candidate = candidateIndexFromNames(list.customListToChangeAbility);
                            break;
                        }
                    // No active name list: there is no candidate, the current ability stays.
                    if (candidate < 0) break;
                } else if (useCustomListToChangeAbility) {
                    candidate = candidateIndexFromNames(customListToChangeAbility);
                    if (candidate < 0) break;
                } else {
                    candidate = Random::range(0, n);
                }
                if (showDebugPrint)
                    engine::Debug::log("setting new ability index " + std::to_string(candidate),
                                       this);
                if (candidate != previous &&
                    AIAbilityInfoList[static_cast<size_t>(candidate)].useAbilityEnabled) {
                    chosen = candidate;
                    break;
                }
            }
        } else {
            // Walks forward and wraps: with three abilities and index 2 current, 0 is looked at
            // first, then 1, then 2 again. The current ability is therefore kept when it is the
            // only enabled one.
            int index = previous;
            for (int steps = 0; steps < 4 * n; steps++) {
                index = index + 1 >= n ? 0 : index + 1;
                if (AIAbilityInfoList[static_cast<size_t>(index)].useAbilityEnabled) {
                    chosen = index;
                    break;
                }
            }
        }
    }
    if (chosen >= 0 && chosen < n) {
        const std::string name = AIAbilityInfoList[static_cast<size_t>(chosen)].Name;
        // Selection goes through the name, so of two entries sharing one, the first becomes
        // current whichever index was chosen.
        setNewAbilityByName(name);
        if (showDebugPrint) engine::Debug::log("changing ability to " + name, this);
    }
    // Cleared even when nothing changed, so that checkAttackState draws a new interval and does
    // not call this every frame.
    checkingToChangeAbilityActive = false;
}

void AIAbilitiesSystemBrain::setNewAbilityByName(const std::string& abilityName) {
    if (!systemEnabled) return;
    for (size_t i = 0; i < AIAbilityInfoList.size(); i++) {
        if (AIAbilityInfoList[i].Name != abilityName) continue;
        // Has to come before the index moves, because getCurrentAbilityInfo would then return the
        // new entry and the old flag would stay set.
        if (AIAbilityInfo* previous = getCurrentAbilityInfo()) previous->isCurrentAbility = false;
        currentAIAbilityInfo = static_cast<int>(i);
        currentAbilityIndex = static_cast<int>(i);
        AIAbilityInfoList[i].isCurrentAbility = true;
        if (showDebugPrint)
            engine::Debug::log("setting current ability index " + std::to_string(i), this);
        return;
    }
}

void AIAbilitiesSystemBrain::setNewAbilityStateByName(const std::string& stateName) {
    if (!systemEnabled) return;
    for (size_t i = 0; i < AIAbilityStatesInfoList.size(); i++) {
        if (AIAbilityStatesInfoList[i].Name != stateName) continue;
        if (currentAIAbilityStatesInfo >= 0 &&
            currentAIAbilityStatesInfo < static_cast<int>(AIAbilityStatesInfoList.size()))
            AIAbilityStatesInfoList[static_cast<size_t>(currentAIAbilityStatesInfo)]
                .isCurrentState = false;
        currentAIAbilityStatesInfo = static_cast<int>(i);
        currentAbilityStateIndex = static_cast<int>(i);
        AIAbilityStatesInfoList[i].isCurrentState = true;
        // Selecting a state replaces any distance given earlier through setNewMinDistanceToAttack.
        currentMinDistanceToAttack = AIAbilityStatesInfoList[i].minDistanceToAttack;
        return;
    }
}

void AIAbilitiesSystemBrain::setCustomListToChangeAbilityInfoListByName(
    const std::string& listName) {
    // Every flag is rewritten, so an unknown name switches all lists off. If several lists share
    // the name, setNextAbility uses the first.
    for (customListToChangeAbilityInfo& list : customListToChangeAbilityInfoList)
        list.isCustomListActive = list.Name == listName;
}

void AIAbilitiesSystemBrain::pauseAttackDuringXTime(float duration) {
    // A second call replaces the running pause and does not add to it. checkAttackState tests only
    // for a duration above 0, so 0 causes no wait.
    currentPauseAttackStateDuration = duration;
    lastTimeAttackPauseWithDuration = Time::time();
    attackStatePaused = true;
}

void AIAbilitiesSystemBrain::checkEventsOnCombatStateChange(bool state) {
    if (!useEventsOnCombatActive) return;
    if (state)
        eventOnCombatActive.invoke();
    else
        eventOnCombatDeactivate.invoke();
}

void AIAbilitiesSystemBrain::setSystemActiveState(bool state) {
    if (!systemEnabled || systemActive == state) return;
    systemActive = state;
    if (state) {
        // The first use after activation waits a full rate interval.
        lastTimeAttackActivated = Time::time();
        // With an empty list there is nothing to select: the brain stays without an ability.
        if (currentAbilityIndex >= 0 &&
            currentAbilityIndex < static_cast<int>(AIAbilityInfoList.size()))
            setNewAbilityByName(AIAbilityInfoList[static_cast<size_t>(currentAbilityIndex)].Name);
        if (currentAbilityStateIndex >= 0 &&
            currentAbilityStateIndex < static_cast<int>(AIAbilityStatesInfoList.size()))
            setNewAbilityStateByName(
                AIAbilityStatesInfoList[static_cast<size_t>(currentAbilityStateIndex)].Name);
        // Follows the ability selection because the selected ability may bring its own rate range.
        drawNewAttackRate();
    }
    onSpotted = false;
    checkingToChangeAbilityActive = false;
    checkEventsOnCombatStateChange(state);
    waitToActivateAttackActive = false;
    waitToActivateAttackActiveCounter = 0;
}

void AIAbilitiesSystemBrain::setSystemEnabledState(bool state) {
    if (systemEnabled == state) return;
    if (state) {
        // setSystemActiveState refuses to work while the system is disabled. The flag is therefore
        // raised before activating and lowered only after deactivating; the other order would
        // leave the brain active.
        systemEnabled = true;
        setSystemActiveState(true);
    } else {
        setSystemActiveState(false);
        systemEnabled = false;
    }
}

void AIAbilitiesSystemBrain::setWaitToActivateAttackActiveState(bool state) {
    if (!changeWaitToActivateAttackEnabled) return;
    if (!useWaitToActivateAttackActiveCounter) {
        waitToActivateAttackActive = state;
        return;
    }
    // With the counter, several callers can ask for a wait independently: after two calls with
    // true and one with false the count is 1 and attacks still wait. Surplus false calls stop at
    // 0.
    if (state)
        waitToActivateAttackActiveCounter++;
    else if (waitToActivateAttackActiveCounter > 0)
        waitToActivateAttackActiveCounter--;
    if (waitToActivateAttackActiveCounter == 0)
        waitToActivateAttackActive = false;
    else
        waitToActivateAttackActive = true;
}
