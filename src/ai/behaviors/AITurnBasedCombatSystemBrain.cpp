/*
 * Chooses and runs one command when it is this character's turn, then asks the turn-based combat
 * to move on. setIsCurrentCharacterTurn opens the turn and updateBehavior leads to
 * checkAttackState, which waits until the character is ready and calls attackTarget to draw a
 * category and a command. activateAttack pays the cost and gives the order, at once or after a
 * delay. Later passes of checkAttackState watch currentAttackInProcess and the order, and pass the
 * turn when both delay and order are over. lastCategoryIndex and lastAttackUsedIndex carry the
 * previous choice into the next draw.
 */
#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/progression/playerStatsSystem.h"

using engine::Time;

namespace {
// A chance in percent against a number drawn from 0 to 99.
int roll() {
    return engine::Random::range(0, 100);
}
}  // namespace

void AITurnBasedCombatSystemBrain::log(const std::string& line) const {
    if (showDebugPrint) engine::Debug::log(line, this);
}

// Reaches the combat by message name through its scene object; without a combat system the message
// is dropped.
void AITurnBasedCombatSystemBrain::tellCombat(const std::string& message) {
    if (engine::Behaviour* actions = mainTurnBasedCombatActionsSystem.get())
        actions->sceneObject().sendMessage(message);
}

// Looks the component up on the combat's scene object at each call. If either is missing, nothing
// is being placed and the answer is false.
bool AITurnBasedCombatSystemBrain::combatPlacesCharacter() const {
    const engine::Behaviour* actions = mainTurnBasedCombatActionsSystem.get();
    const auto* place =
        actions ? actions->sceneObject().getComponent<turnBasedCombatActionsSystem>() : nullptr;
    return place && place->isAdjustingCharacterPositionInProcess();
}

void AITurnBasedCombatSystemBrain::start() {
    // Marked active in scene data: it stays so only while enabled.
    if (!systemActive) return;
    if (!systemEnabled) {
        systemActive = false;
        return;
    }
    // setSystemActiveState ignores a state that is already set, so a character active from the
    // start gets its combat event here.
    if (useEventsOnCombatActive) eventOnCombatActive.invoke();
}

void AITurnBasedCombatSystemBrain::updateAI() {
    if (!systemActive) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    AIPaused = core && core->AIPaused;
}

void AITurnBasedCombatSystemBrain::updateBehavior() {
    if (!systemActive || AIPaused) return;
    if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
        currentPathDistanceToTarget = core->currentPathDistanceToTarget;
    checkAttackState();
}

void AITurnBasedCombatSystemBrain::setSystemActiveState(bool state) {
    // Repeating the current state does nothing, so the events below fire once per change.
    if (!systemEnabled || state == systemActive) return;
    systemActive = state;
    if (!state) {
        isCurrentCharacterTurn = false;
        currentAttackInProcess = false;
        delayToActiveteAttackInProcess = false;
        blockActive = false;
    }
    if (useEventsOnCombatActive) (state ? eventOnCombatActive : eventOnCombatDeactivate).invoke();
}

void AITurnBasedCombatSystemBrain::setSystemEnabledState(bool state) {
    if (state == systemEnabled) return;
    systemEnabled = state;
    setSystemActiveState(state);
}

void AITurnBasedCombatSystemBrain::setIsCurrentCharacterTurn(bool state) {
    isCurrentCharacterTurn = state;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (state) {
        if (core) {
            // The AI is paused between turns, and updateBehavior does nothing while AIPaused is
            // set, so the turn has to lift the pause.
            core->setAIPausedState(false);
            currentTarget = core->possibleTargetForTurnBasedCombatSystem;
        }
        // minWaitToActivateAttack counts from this stamp. With a wait of 1 and a turn that begins
        // at 20, no command is chosen up to and including 21.
        lastTimeAttackActivated = Time::time();
        if (useEventIfBlockActiveOnCurrentTurn) {
            health* life = mainHealth.get();
            blockActive = life && life->isBlockDamageActiveState();
            if (blockActive) {
                eventIfBlockActiveOnCurrentTurn.invoke();
                blockActive = false;
            }
        }
    } else if (core) {
        core->setAIPausedState(true);
        core->possibleTargetForTurnBasedCombatSystem = nullptr;
    }
}

void AITurnBasedCombatSystemBrain::setCurrentCharacterTurnTarget(SceneObject* target) {
    currentTarget = target;
}

// A new call replaces the running pause rather than adding to it: 5 asked for at 10 and then 2 at
// 11 ends the pause after 13, not after 15.
void AITurnBasedCombatSystemBrain::pauseAttackDuringXTime(float duration) {
    currentPauseAttackStateDuration = duration;
    lastTimeAttackPauseWithDuration = Time::time();
    attackStatePaused = true;
}

void AITurnBasedCombatSystemBrain::checkAttackState() {
    if (!attackEnabled) return;
    findObjectivesSystem* core = mainFindObjectivesSystem.get();
    if (checkDistanceToTargetEnabled) {
        // Copied afresh on each pass, so a target that moves out of range holds back the whole
        // check, including the end of a running attack.
        insideMinDistanceToAttack = core && core->insideMinDistanceToAttack;
        if (!insideMinDistanceToAttack) return;
    }
    const float now = Time::time();
    if (attackStatePaused) {
        if (now <= lastTimeAttackPauseWithDuration + currentPauseAttackStateDuration) return;
        attackStatePaused = false;
        currentPauseAttackStateDuration = 0;
    }
    // Characters on the player's team stop here and get no drawn command; activateAttackByName
    // does not pass through this check.
    if (waitToActivateAttackActive || !canUseAttackActive || AIOnPlayerTeam ||
        !isCurrentCharacterTurn)
        return;
    if (currentAttackInProcess) {
        characterToReceiveOrders* orders = mainCharacterToReceiveOrders.get();
        // The turn is kept while the delay still runs or the order is still carried out. With no
        // order receiver there is no order to wait for, and the turn passes once no delay runs.
        if (delayToActiveteAttackInProcess || (orders && orders->orderInProcess)) return;
        // setNextTurn sends its message only while isCurrentCharacterTurn is set, so the flag is
        // cleared after the call.
        setNextTurn();
        currentAttackInProcess = false;
        delayToActiveteAttackInProcess = false;
        isCurrentCharacterTurn = false;
        return;
    }
    if (now <= lastTimeAttackActivated + minWaitToActivateAttack) return;
    playerController* motor = mainPlayerController.get();
    if (motor && motor->isActionActive() && !blockActive) return;
    // Being able to move, the distance and the angle count only when the distance check is
    // enabled; otherwise a command may be chosen from anywhere.
    if (checkDistanceToTargetEnabled) {
        if (motor && !motor->canMove) return;
        if (currentPathDistanceToTarget > currentMinDistanceToAttack) return;
        if (core && !core->checkIfMinimumAngleToAttack()) return;
    }
    if (core && core->isAIBehaviorAttackInProcess()) {
        log("attack in process in current main behavior, cancelling action");
        return;
    }
    // No command while the AI is paused or the combat still walks the character to its place.
    if ((core && core->AIPaused) || combatPlacesCharacter()) return;
    // The comparison is strict, so a roll equal to the chance passes: with 40, rolls 0 to 40
    // attack and 41 to 99 do not.
    if (useProbabilityToUseAttack && probabilityToUseAttack < static_cast<float>(roll())) {
        // A failed chance restarts the wait, so the next roll comes after minWaitToActivateAttack
        // and not on the very next pass.
        lastTimeAttackActivated = now;
        log("probability to activate attack failed, cancelling");
        return;
    }
    attackTarget();
}

// Only compares; the cost is taken in activateAttack. Having exactly the amount is enough, so a
// cost of 10 is met by a value of 10. Without playerStatsSystem, a command that needs a stat is
// refused.
bool AITurnBasedCombatSystemBrain::statAllows(const turnBasedCombatAttackInfo& attack) {
    if (ignoreUseStatToUseAction || !attack.useStatToUseAction) return true;
    playerStatsSystem* stats = mainPlayerStatsSystem.get();
    return stats && stats->getStatValue(attack.statNameToUseAction) >= attack.statAmountToUseAction;
}

void AITurnBasedCombatSystemBrain::attackTarget() {
    auto& categories = turnBasedCombatAttackCategoryInfoList;
    const int categoryCount = static_cast<int>(categories.size());
    if (categoryCount == 0) return;
    int category = engine::Random::range(0, categoryCount);
    bool drawAgain = false;
    // A repeat of the last category asks for a new draw. That draw does not exclude the last
    // category, so a list with a single enabled category can still be used turn after turn.
    if (category == lastCategoryIndex && !ignoreIfLastCategoryPreviouslySelected) {
        log("category selected on previous attack, selecting new one");
        drawAgain = true;
    } else if (!categories[category].attackCategoryEnabled) {
        log("category not enabled, selecting new index " + categories[category].Name);
        drawAgain = true;
    } else if (!ignoreProbabilityToCheckCategory &&
               categories[category].useProbabilityToCheckCategory) {
        const int number = roll();
        if (categories[category].probabilityToCheckCategory < static_cast<float>(number)) {
            log("category probability not reached, selecting new index " + std::to_string(number));
            drawAgain = true;
        } else {
            log("category probability reached, selecting command in category " +
                categories[category].Name);
        }
    }
    if (drawAgain) {
        for (int tries = 0; tries < 101; ++tries) {
            category = engine::Random::range(0, categoryCount);
            const turnBasedCombatAttackCategoryInfo& c = categories[category];
            if (!c.attackCategoryEnabled) continue;
            if (ignoreProbabilityToCheckCategory || !c.useProbabilityToCheckCategory) break;
            // Here a roll equal to the chance fails: with 40, rolls 0 to 39 are accepted, and a
            // chance of 0 is never reached.
            if (c.probabilityToCheckCategory > static_cast<float>(roll())) {
                log("category probability reached");
                break;
            }
        }
    }
    // lastAttackUsedIndex is a position in one category's list. Kept across a change of category,
    // it would bar an unrelated command that happens to have the same position.
    if (category != lastCategoryIndex) {
        log("selecting new category, reseting las attack used index");
        lastAttackUsedIndex = -1;
        lastCategoryIndex = category;
    }
    turnBasedCombatAttackCategoryInfo& chosen = categories[category];
    log("category selected " + chosen.Name);
    const int commandCount = static_cast<int>(chosen.turnBasedCombatAttackInfoList.size());
    if (commandCount == 0) return;
    // The 101st draw is the last resort: it may repeat the last command, but a disabled
    // command or one whose cost cannot be paid never runs; with none usable the turn passes.
    int command = -1;
    // With a single command that was also used last, the first 100 draws skip it as a repeat and
    // the 101st runs it if it is enabled and its cost can be met.
    for (int tries = 0; tries < 101; ++tries) {
        const int draw = engine::Random::range(0, commandCount);
        const turnBasedCombatAttackInfo& a = chosen.turnBasedCombatAttackInfoList[draw];
        if (tries == 100) {
            if (a.attackEnabled && statAllows(a)) command = draw;
            break;
        }
        if (draw == lastAttackUsedIndex || !a.attackEnabled) continue;
        if (!ignoreProbabilityToUseAttack && a.useProbabilityToUseAttack) {
            const int number = roll();
            // Equal rolls fail here too: a chance of 25 accepts 0 to 24.
            if (a.probabilityToUseAttack <= static_cast<float>(number)) continue;
            log("command probability reached " + std::to_string(number));
        }
        if (!statAllows(a)) continue;
        command = draw;
        break;
    }
    if (command < 0) {
        log("no command of the category can be used, passing the turn");
        setNextTurn();
        return;
    }
    // activateAttack finds its command through these two indices, so both must be set before the
    // call.
    lastAttackUsedIndex = command;
    currentCategory = category;
    activateAttack();
}

AITurnBasedCombatSystemBrain::turnBasedCombatAttackInfo*
AITurnBasedCombatSystemBrain::getCurrentTurnBasedCombatAttackInfo() {
    // Both indices are checked against the present lists, so a choice not yet made or no longer in
    // range gives null. The result points into the list itself and becomes invalid if that list is
    // resized.
    if (currentCategory < 0 ||
        currentCategory >= static_cast<int>(turnBasedCombatAttackCategoryInfoList.size()))
        return nullptr;
    auto& list =
        turnBasedCombatAttackCategoryInfoList[currentCategory].turnBasedCombatAttackInfoList;
    if (lastAttackUsedIndex < 0 || lastAttackUsedIndex >= static_cast<int>(list.size()))
        return nullptr;
    return &list[lastAttackUsedIndex];
}

void AITurnBasedCombatSystemBrain::activateAttack() {
    turnBasedCombatAttackInfo* attack = getCurrentTurnBasedCombatAttackInfo();
    if (!attack) return;
    // The cost is taken when the command is chosen, before any delay, and the combat is then told
    // to refresh the stats it shows.
    if (!ignoreUseStatToUseAction && attack->useStatToUseAction) {
        if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
            stats->usePlayerStat(attack->statNameToUseAction, attack->statAmountToUseAction);
        tellCombat("updateAllCharacterStatsUIValue");
    }
    currentCommandName = attack->Name;
    if (engine::Behaviour* actions = mainTurnBasedCombatActionsSystem.get())
        actions->sceneObject().sendMessage("setCurrentCommandNameUsed", currentCommandName);
    log("current command selected " + currentCommandName);
    if (attack->useMatchPositionSystem) activateMatchPosition(attack->matchPositionOffset);
    // Must come before the task is started, because the task raises this flag; clearing it
    // afterwards could end the attack before its order is given.
    delayToActiveteAttackInProcess = false;
    if (attack->useDelayToActivateAttack) {
        // An earlier delay still waiting would give an order of its own, so it is stopped first.
        stopDelaytToActivateAttackCoroutine();
        delayTask = startTask(delayToActivateAttack(attack->delayToActivateAttack));
    } else if (characterToReceiveOrders* orders = mainCharacterToReceiveOrders.get()) {
        orders->activateOrder(currentCommandName);
    }
    // From now on checkAttackState chooses nothing new and waits for this attack to end.
    currentAttackInProcess = true;
}

engine::Task AITurnBasedCombatSystemBrain::delayToActivateAttack(float delay) {
    delayToActiveteAttackInProcess = true;
    co_await engine::waitForSeconds(delay);
    // The order is given before the flag drops. In the opposite order, checkAttackState could find
    // neither a delay nor an order and pass the turn too early.
    if (characterToReceiveOrders* orders = mainCharacterToReceiveOrders.get())
        orders->activateOrder(currentCommandName);
    delayToActiveteAttackInProcess = false;
}

void AITurnBasedCombatSystemBrain::stopDelaytToActivateAttackCoroutine() {
    stopTask(delayTask);
}

void AITurnBasedCombatSystemBrain::activateMatchPosition(float offset) {
    // An offset of 0 or less stands for the default: 0 gives defaultMatchOffset, 1.5 is used as it
    // is.
    if (matchPlayerToTargetSystem* match = mainMatchPlayerToTargetSystem.get())
        match->activateMatchPosition(offset > 0 ? offset : defaultMatchOffset);
}

// Runs the first enabled command of that name in an enabled category, without draws or turn
// checks. An unknown name changes nothing.
void AITurnBasedCombatSystemBrain::activateAttackByName(const std::string& attackName) {
    auto& categories = turnBasedCombatAttackCategoryInfoList;
    for (size_t c = 0; c < categories.size(); ++c) {
        if (!categories[c].attackCategoryEnabled) continue;
        auto& list = categories[c].turnBasedCombatAttackInfoList;
        for (size_t a = 0; a < list.size(); ++a) {
            if (list[a].Name != attackName || !list[a].attackEnabled) continue;
            // The named command is recorded like a drawn one, so the next draw treats it as the
            // previous choice.
            lastCategoryIndex = currentCategory = static_cast<int>(c);
            lastAttackUsedIndex = static_cast<int>(a);
            activateAttack();
            return;
        }
    }
}

void AITurnBasedCombatSystemBrain::setNextTurn() {
    if (systemActive && isCurrentCharacterTurn) tellCombat("setNextTurn");
}

void AITurnBasedCombatSystemBrain::checkStateOnCharacterDead() {
    if (!systemActive) return;
    // A death outside the character's own turn leaves the turn alone and only has the combat check
    // the teams.
    if (!isCurrentCharacterTurn) {
        tellCombat("checkTeamsDeadStateAfterCharacterDeath");
        return;
    }
    playerController* motor = mainPlayerController.get();
    // In its own turn the character gives up the turn only if its controller confirms the death;
    // without a controller nothing happens.
    if (!motor || !motor->checkIfPlayerDeadFromHealthComponent()) return;
    log("current character in turn has dead, moving turn to next character");
    // Called while isCurrentCharacterTurn is still set, since otherwise no message would go out
    // and the combat would not be asked to move on.
    setNextTurn();
    currentAttackInProcess = false;
    delayToActiveteAttackInProcess = false;
    isCurrentCharacterTurn = false;
}
