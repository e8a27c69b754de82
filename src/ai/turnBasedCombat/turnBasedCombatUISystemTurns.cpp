// The turns of a combat: whose turn is next, how a turn ends, each acting character's automatic
// target, extra turns, and the win or the loss. The update task drives the changes: a turn
// change waits until every living character stands on its position.
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"

namespace {
// Missing object or health counts as dead, so such an entry cannot hold a turn or keep its team in
// the fight.
bool participantAlive(const turnBasedCombatUISystem::characterInfo& info) {
    health* life = info.mainHealth.get();
    return info.mainGameObject && life && !life->isDead();
}
}  // namespace

// Has no end of its own: it runs one menuUpdateStep per fixed update until the task is stopped
// from outside.
engine::Task turnBasedCombatUISystem::menuCoroutineUpdate() {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        menuUpdateStep();
    }
}

void turnBasedCombatUISystem::menuUpdateStep() {
    // One-time placement after the start delay. If the enemies begin, it waits for the first step
    // in which the player team has the turn; the flag then keeps it from running again.
    if (!initialPositionMainActionButtonsPanelAdjusted && currentTurnForPlayerTeam &&
        Time::time() > lastTimeCombatActived + minWaitTimeToStartCombat) {
        updateMainActionButtonsPanelToCharacter();
        updateCurrentCharacterIcon();
        initialPositionMainActionButtonsPanelAdjusted = true;
    }
    checkTargetPickByTouch();
    // Second half of a turn change. setNextTurn raises this flag and sends characters back; the
    // next one is chosen here, once they have arrived.
    if (checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel) {
        if (allCharactersPositionAdjusted()) {
            // The buttons are shown first because setNextCharacterInfo decides about them
            // afterwards: it hides them again when the enemies get the turn or the combat is over.
            enableOrDisableMainActionButtonsPanel(true);
            setNextCharacterInfo();
            checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel = false;
        }
    } else if (currentTurnForPlayerTeam && currentCharacterInfo.mainGameObject &&
               !participantAlive(currentCharacterInfo)) {
        // An acting member of the player's team who dies cannot choose a command any more, so the
        // turn is ended here. The else keeps this from repeating while a change is already
        // pending.
        setNextTurn();
    }
}

// Ends the running turn but does not pick the next character. It starts the return to combat
// positions, clears the menu and command state, and leaves the choice to menuUpdateStep.
void turnBasedCombatUISystem::setNextTurn() {
    const auto reset = [this](characterInfo& member) {
        if (turnBasedCombatActionsSystem* actions = member.mainTurnBasedCombatActionsSystem.get())
            actions->resetToCurrrentCombatPositionAndRotation(!resetCharacterPositionsSmoothly);
    };
    if (adjustBothTeamsPositionOnNextTurnActive) {
        // A single-use request: it is cleared on use, so only this turn change moves both teams on
        // its account.
        adjustBothTeamsPositionOnNextTurnActive = false;
        resetCharacterCombatPositionsOnBothTeams();
    } else if (currentTurnForPlayerTeam) {
        const commandInfo* command = getCurrentCommandInfo();
        // After a player command only the acting character and its target go back, and only if the
        // command or checkResetCharacterPositionActive asks for it. After an enemy turn both teams
        // are reset.
        if ((command && command->checkResetCharacterPositionAfterCommand) ||
            checkResetCharacterPositionActive) {
            if (participantAlive(currentCharacterInfo)) reset(currentCharacterInfo);
            if (participantAlive(currentCharacterTargetInfo)) reset(currentCharacterTargetInfo);
        }
    } else {
        resetCharacterCombatPositionsOnBothTeams();
    }
    closeAllPanelInfo();
    closeAllCommandConfirmationPanels();
    delayToActivateCommandActive = false;
    playingCommandActive = false;
    // This flag is what makes menuUpdateStep wait for the positions and then call
    // setNextCharacterInfo. Without it the combat would stay on the finished turn.
    checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel = true;
    updateAllCharacterStatsUIValue();
    disableCurrentCommandDescription();
}

void turnBasedCombatUISystem::confirmPassTurn() {
    // The flag is raised only for the length of the call, since setNextTurn reads it at once. It
    // makes passing a turn reset positions even when no command asks for it.
    checkResetCharacterPositionActive = true;
    setNextTurn();
    checkResetCharacterPositionActive = false;
}

void turnBasedCombatUISystem::setEnemyTeamTurnDirectly() {
    // Unlike the flag in confirmPassTurn, this one has to outlive the call: setNextCharacterInfo
    // reads and clears it in a later step.
    forceToChangeToEnemyTurnActive = true;
    setNextTurn();
}

void turnBasedCombatUISystem::setNextCharacterInfo() {
    // The result is reached once: a death outside the turn and the end of the running command
    // may both end the same turn.
    if (combatFinished) return;
    // 1. Death check.
    bool playerTeamDead = true;
    bool enemyTeamDead = true;
    playerController* playerMotor = mainPlayerController.get();
    // When the player's death alone loses the combat, the enemies are marked alive and the
    // player's team keeps its starting value of dead, so living companions do not prevent the
    // loss.
    if (loseCombatIfPlayerDiesEnabled && playerMotor && playerMotor->isDead) {
        enemyTeamDead = false;
    } else {
        // Both teams start as dead and the first living member clears its team's flag. An empty
        // team therefore counts as dead.
        for (auto* team : {&playerTeamCharacterList, &enemyTeamCharacterList}) {
            bool& flag = team == &playerTeamCharacterList ? playerTeamDead : enemyTeamDead;
            for (characterInfo& member : *team) {
                if (!participantAlive(member)) continue;
                if (findObjectivesSystem* finder = member.mainFindObjectivesSystem.get())
                    finder->setIsCurrentCharacterTurn(false);
                flag = false;
                break;
            }
        }
    }
    allPlayerTeamDead = playerTeamDead;
    allEnemyTeamDead = enemyTeamDead;
    if (!playerTeamDead && !enemyTeamDead) {
        // 2. The team that had the turn.
        const bool previousTeamWasPlayer = currentTurnForPlayerTeam;
        // 3. Extra turns.
        turnBasedCombatActionsSystem* acting =
            currentCharacterInfo.mainGameObject
                ? currentCharacterInfo.mainTurnBasedCombatActionsSystem.get()
                : nullptr;
        // Keeping the index gives the same character another turn, raising it moves on. With no
        // acting character the index simply moves on.
        if (!acting) {
            ++currentTurnCharacterIndex;
        } else if (!acting->canUseExtraTurns) {
            currentAmountOfExtraTurns = -1;
            ++currentTurnCharacterIndex;
        } else {
            // -1 means that no extra turns are being counted. With amountOfExtraTurns = 2, the
            // first end of turn loads 2 and lowers it to 1, the second lowers it to 0, and the
            // third restores -1 and moves on: three turns in all.
            if (currentAmountOfExtraTurns == -1)
                currentAmountOfExtraTurns = acting->amountOfExtraTurns;
            if (currentAmountOfExtraTurns >= 1) {
                --currentAmountOfExtraTurns;
            } else {
                currentAmountOfExtraTurns = -1;
                ++currentTurnCharacterIndex;
            }
        }
        // 4. Team change.
        std::vector<characterInfo>* team =
            currentTurnForPlayerTeam ? &playerTeamCharacterList : &enemyTeamCharacterList;
        // Looks only from the index onwards, so members before it, who have had their turn, do not
        // keep the team in play. In a team of three, index 3 changes the team, and so does index 2
        // when the third member is dead.
        bool anyAliveFromIndex = false;
        for (size_t i = static_cast<size_t>(std::max(currentTurnCharacterIndex, 0));
             i < team->size(); ++i)
            if (participantAlive((*team)[i])) {
                anyAliveFromIndex = true;
                break;
            }
        if (currentTurnCharacterIndex >= static_cast<int>(team->size()) || !anyAliveFromIndex) {
            currentTurnForPlayerTeam = !currentTurnForPlayerTeam;
            currentTurnCharacterIndex = 0;
        }
        // Comes after the normal team change so that it overrides its outcome: the enemies start
        // from their first member whatever was worked out above.
        if (forceToChangeToEnemyTurnActive) {
            forceToChangeToEnemyTurnActive = false;
            currentTurnForPlayerTeam = false;
            currentTurnCharacterIndex = 0;
        }
        // The pointer is taken again because the team may just have changed; the events and the
        // search below must work on the new one.
        team = currentTurnForPlayerTeam ? &playerTeamCharacterList : &enemyTeamCharacterList;
        // 5. Events of the team that has the turn.
        for (characterInfo& member : *team)
            if (auto* actions = member.mainTurnBasedCombatActionsSystem.get())
                actions->checkEventOnEachTurn();
        // The team event runs only when the turn passed to the other side, while the event above
        // runs for each turn. Neither looks at whether the member is alive.
        if (currentTurnForPlayerTeam != previousTeamWasPlayer)
            for (characterInfo& member : *team)
                if (auto* actions = member.mainTurnBasedCombatActionsSystem.get())
                    actions->checkEventOnCurrentTeamTurn();
        // 6. The first living member from the index, wrapping, within 101 positions.
        const int size = static_cast<int>(team->size());
        if (size > 0) {
            int index = currentTurnCharacterIndex;
            for (int tries = 0; tries <= 100; ++tries) {
                // Brings the index into 0 to size - 1. With three members, index 3 wraps to 0, so
                // a search that starts at a dead last member goes on from the front.
                const int i = ((index % size) + size) % size;
                if (participantAlive((*team)[i])) {
                    currentTurnCharacterIndex = i;
                    break;
                }
                index = i + 1;
            }
        }
        // 7. The acting character.
        setCurrentCharacterInfo();
        // Has to follow setCurrentCharacterInfo, since panel and icon are placed on the character
        // it has just stored.
        if (currentTurnForPlayerTeam)
            updateMainActionButtonsPanelToCharacter();
        else
            enableOrDisableMainActionButtonsPanel(false);
        updateCurrentCharacterIcon();
        if (auto* actions = currentCharacterInfo.mainTurnBasedCombatActionsSystem.get())
            actions->checkEventsOnCharacterCurrentTurnStart();
        return;
    }
    // 8. Result: a win also when both teams died at once.
    if (allEnemyTeamDead) {
        // A lost combat leaves combatWinned as it was; exitFromCombatAfterWinningOrLoosing later
        // picks its branch from this flag and the two team flags.
        eventOnCombatWinned.invoke();
        combatWinned = true;
    } else {
        eventOnCombatLost.invoke();
    }
    enableOrDisableMainActionButtonsPanel(false);
    combatFinished = true;
    // A pending exit panel task is stopped before a new one starts, so only one wait is running.
    stopTask(exitPanelCoroutine);
    exitPanelCoroutine = startTask(showExitCOmbatAfterResultPanelCoroutine());
}

// Passes on the automatic target. For the player only the camera is given something to look at;
// other characters get the target in their AI and as the sole entry of their melee matching list.
void turnBasedCombatUISystem::lookAtOrHandTarget(characterInfo& acting, characterInfo& target) {
    SceneObject* targetObject = target.mainGameObject.get();
    if (!targetObject) return;
    if (acting.isPlayer) {
        if (playerCamera* rig = acting.mainPlayerCamera.get()) {
            Transform* place = applyDamage::getPlaceToShoot(targetObject);
            // Falls back to the target's own transform when it has no place to shoot, so the
            // camera still gets a point to look at.
            rig->temporalObjectToLookAtTarget = place ? place : &targetObject->transform();
        }
        return;
    }
    if (findObjectivesSystem* finder = acting.mainFindObjectivesSystem.get())
        finder->setCurrentCharacterTurnTarget(targetObject);
    if (matchPlayerToTargetSystem* matcher = acting.mainMatchPlayerToTargetSystem.get()) {
        matcher->clearAllCharactersAround();
        matcher->addCharacterAround(&targetObject->transform());
    }
}

void turnBasedCombatUISystem::setCurrentCharacterInfo() {
    std::vector<characterInfo>& team =
        currentTurnForPlayerTeam ? playerTeamCharacterList : enemyTeamCharacterList;
    std::vector<characterInfo>& opponents =
        currentTurnForPlayerTeam ? enemyTeamCharacterList : playerTeamCharacterList;
    if (!currentTurnForPlayerTeam) enableOrDisableMainActionButtonsPanel(false);
    if (currentTurnCharacterIndex < 0 ||
        currentTurnCharacterIndex >= static_cast<int>(team.size())) {
        // Happens for instance with an empty team. The empty entry makes later checks on the
        // acting character fail instead of leaving the previous one in place.
        currentCharacterInfo = characterInfo{};
        return;
    }
    // The entry is copied, but its health is reached through a pointer, so participantAlive on
    // this copy still notices a death that happens during the turn.
    currentCharacterInfo = team[currentTurnCharacterIndex];
    // The target has to be chosen after the acting character is stored, because the selection
    // rules are read from it, and before lookAtOrHandTarget passes the target on.
    getCurrentCharacterTarget(opponents);
    lookAtOrHandTarget(currentCharacterInfo, currentCharacterTargetInfo);
    if (findObjectivesSystem* finder = currentCharacterInfo.mainFindObjectivesSystem.get())
        finder->setIsCurrentCharacterTurn(true);
    if (auto* actions = currentCharacterInfo.mainTurnBasedCombatActionsSystem.get())
        actions->checkEventOnCurrentCharacterTurn();
    // An item picked in the previous turn must not carry over to the new character.
    inventoryItemSelected = false;
}

SceneObject* turnBasedCombatUISystem::getCurrentCharacterTarget(
    std::vector<characterInfo>& characterList) {
    turnBasedCombatActionsSystem* rules =
        currentCharacterInfo.mainTurnBasedCombatActionsSystem.get();
    // The rules are tried in a fixed sequence: priority, then list order, then random. Since list
    // order finds any living opponent, the random draw matters only when selectTargetInOrder is
    // off. Without an actions system list order is used.
    const bool byPriority = rules && rules->selectTargetByCharacterPriority;
    const bool inOrder = !rules || rules->selectTargetInOrder;
    const bool random = rules && rules->selectRandomTarget;
    int found = -1;
    if (byPriority) {
        int best = -1;
        for (size_t i = 0; i < characterList.size(); ++i) {
            if (!participantAlive(characterList[i])) continue;
            auto* a = characterList[i].mainTurnBasedCombatActionsSystem.get();
            const int priority = a ? a->characterTargetPriority : 0;
            // Only a strictly higher priority replaces the choice, so ties go to the earlier
            // entry: priorities 0, 5, 5 select index 1. A negative priority excludes a character
            // here, though the later rules may still pick it.
            if (priority >= 0 && priority > best) {
                best = priority;
                found = static_cast<int>(i);
            }
        }
    }
    if (found < 0 && inOrder)
        for (size_t i = 0; i < characterList.size() && found < 0; ++i)
            if (participantAlive(characterList[i])) found = static_cast<int>(i);
    if (found < 0 && random) {
        // A uniform draw among the living entries; none when nobody lives (never a dead one).
        std::vector<int> living;
        for (size_t i = 0; i < characterList.size(); ++i)
            if (participantAlive(characterList[i])) living.push_back(static_cast<int>(i));
        if (!living.empty())
            found = living[engine::Random::range(0, static_cast<int>(living.size()))];
    }
    if (found < 0) {
        // Clears the stored target when nobody can be chosen, so the previous one is not attacked
        // or looked at by mistake.
        currentCharacterTargetInfo = characterInfo{};
        return nullptr;
    }
    currentCharacterTargetInfo = characterList[found];
    return currentCharacterTargetInfo.mainGameObject.get();
}

// Ends the turn at once when a death has emptied a team, without waiting for the running command.
// Which character died does not matter, as the teams are counted anew; setNextCharacterInfo then
// settles the result.
void turnBasedCombatUISystem::checkTeamsDeadStateAfterCharacterDeath(Transform*) {
    if (isAllEnemyTeamDead() || isAllPlayerTeamDead()) setNextTurn();
}

bool turnBasedCombatUISystem::isAllEnemyTeamDead() const {
    // An empty team has a count of 0 and so counts as dead, in line with setNextCharacterInfo.
    return getEnemyTeamAliveAmount() == 0;
}
bool turnBasedCombatUISystem::isAllPlayerTeamDead() const {
    return getPlayerTeamAliveAmount() == 0;
}
int turnBasedCombatUISystem::getPlayerTeamAliveAmount() const {
    int n = 0;
    for (const characterInfo& m : playerTeamCharacterList) n += participantAlive(m) ? 1 : 0;
    return n;
}
int turnBasedCombatUISystem::getEnemyTeamAliveAmount() const {
    int n = 0;
    for (const characterInfo& m : enemyTeamCharacterList) n += participantAlive(m) ? 1 : 0;
    return n;
}
// First means first in list order. The result is null when nobody lives, so callers have to check
// it.
SceneObject* turnBasedCombatUISystem::getFirstCharacterAliveOfEnemyTeam() const {
    for (const characterInfo& m : enemyTeamCharacterList)
        if (participantAlive(m)) return m.mainGameObject.get();
    return nullptr;
}
SceneObject* turnBasedCombatUISystem::getFirstCharacterAliveOfPlayerTeam() const {
    for (const characterInfo& m : playerTeamCharacterList)
        if (participantAlive(m)) return m.mainGameObject.get();
    return nullptr;
}

// Dead characters and those without an actions system count as in place; otherwise a body that can
// no longer move would hold up the turn change for good.
bool turnBasedCombatUISystem::allCharactersPositionAdjusted() const {
    for (const auto* team : {&enemyTeamCharacterList, &playerTeamCharacterList})
        for (const characterInfo& m : *team) {
            if (!participantAlive(m)) continue;
            auto* actions = m.mainTurnBasedCombatActionsSystem.get();
            if (actions && actions->isAdjustingCharacterPositionInProcess()) return false;
        }
    return true;
}

// Only starts the return for the living. When it is smooth, allCharactersPositionAdjusted tells
// when it has ended.
void turnBasedCombatUISystem::resetCharacterCombatPositionsOnBothTeams() {
    for (auto* team : {&enemyTeamCharacterList, &playerTeamCharacterList})
        for (characterInfo& m : *team) {
            if (!participantAlive(m)) continue;
            if (auto* actions = m.mainTurnBasedCombatActionsSystem.get())
                actions->resetToCurrrentCombatPositionAndRotation(!resetCharacterPositionsSmoothly);
        }
}
