// The brain of a computer-run fighter in a turn-based fight: in its turn it waits briefly, draws
// a command category and a command under chances, switches, a no-repeat rule and a stat cost,
// pays the cost, may move into position, and runs the command as a named order on the
// character's order receiver; once the order is over it hands the turn on. A fighter of the
// player's team only runs the commands the player picks for it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class findObjectivesSystem;
class AINavMesh;
class playerController;
class characterToReceiveOrders;
class matchPlayerToTargetSystem;
class playerStatsSystem;
class health;

class AITurnBasedCombatSystemBrain : public engine::Behaviour {
  public:
    struct turnBasedCombatAttackInfo {
        std::string Name;
        bool attackEnabled = true;
        bool useProbabilityToUseAttack = false;
        float probabilityToUseAttack = 0;
        bool useDelayToActivateAttack = false;
        float delayToActivateAttack = 0;
        bool useMatchPositionSystem = false;
        float matchPositionOffset = 1;
        bool useStatToUseAction = false;
        std::string statNameToUseAction;
        float statAmountToUseAction = 0;
    };
    struct turnBasedCombatAttackCategoryInfo {
        std::string Name;
        bool attackCategoryEnabled = true;
        bool useProbabilityToCheckCategory = false;
        float probabilityToCheckCategory = 0;
        std::vector<turnBasedCombatAttackInfo> turnBasedCombatAttackInfoList;
    };

    bool systemEnabled = true;
    bool checkDistanceToTargetEnabled = false;
    float currentMinDistanceToAttack = 7;
    float defaultMatchOffset = 1;
    bool attackEnabled = false;
    float minWaitToActivateAttack = 0.5f;
    bool useProbabilityToUseAttack = false;
    float probabilityToUseAttack = 0;
    bool ignoreProbabilityToCheckCategory = false;
    bool ignoreProbabilityToUseAttack = false;
    bool ignoreUseStatToUseAction = false;
    bool ignoreIfLastCategoryPreviouslySelected = false;
    std::vector<turnBasedCombatAttackCategoryInfo> turnBasedCombatAttackCategoryInfoList;
    bool showDebugPrint = false;
    bool useEventsOnCombatActive = false;
    Event<> eventOnCombatActive, eventOnCombatDeactivate;
    bool useEventIfBlockActiveOnCurrentTurn = false;
    Event<> eventIfBlockActiveOnCurrentTurn;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AINavMesh> mainAINavmeshManager;
    Ref<playerController> mainPlayerController;
    Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    // The fight's per-character actions, told by engine messages to its object ("setNextTurn",
    // "updateAllCharacterStatsUIValue", "setCurrentCommandNameUsed" with the name,
    // "checkTeamsDeadStateAfterCharacterDeath").
    Ref<engine::Behaviour> mainTurnBasedCombatActionsSystem;
    Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<health> mainHealth;

    // ---- run-time state ----
    bool systemActive = false;
    bool isCurrentCharacterTurn = false;
    bool AIOnPlayerTeam = false;
    int lastAttackUsedIndex = -1;
    int lastCategoryIndex = -1;
    bool currentAttackInProcess = false;
    bool delayToActiveteAttackInProcess = false;
    std::string currentCommandName;
    bool waitingForAttackActive = false;
    bool canUseAttackActive = false;
    bool attackStatePaused = false;
    bool insideMinDistanceToAttack = false;
    bool waitToActivateAttackActive = false;
    bool blockActive = false;
    Ref<SceneObject> currentTarget;
    float currentPauseAttackStateDuration = 0;
    float lastTimeAttackPauseWithDuration = 0;
    float lastTimeAttackActivated = 0;
    float currentPathDistanceToTarget = 0;
    bool AIPaused = false;
    // Category and command of the current command; -1 before the first.
    int currentCategory = -1;

    void start() override;
    void updateAI();
    void updateBehavior();
    void setSystemActiveState(bool state);
    void setSystemEnabledState(bool state);
    void setIsCurrentCharacterTurn(bool state);
    void setCurrentCharacterTurnTarget(SceneObject* target);
    void checkStateOnCharacterDead();
    void setNextTurn();
    void setCurrentTurnBasedCombatAttackComplete() { setNextTurn(); }
    void activateAttackByName(const std::string& attackName);
    void activateAttack();
    void activateMatchPosition(float offset);
    void pauseAttackDuringXTime(float duration);
    void updateAIAttackState(bool state) { canUseAttackActive = state; }
    void setWaitToActivateAttackActiveState(bool state) { waitToActivateAttackActive = state; }
    void setBlockActiveState(bool state) { blockActive = state; }
    void setAIOnPlayerTeamState(bool state) { AIOnPlayerTeam = state; }
    void setNewMinDistanceToAttack(float value) { currentMinDistanceToAttack = value; }
    void updateInsideMinDistance(bool state) { insideMinDistanceToAttack = state; }
    void resetBehaviorStates() {
        waitingForAttackActive = false;
        insideMinDistanceToAttack = false;
    }
    void stopDelaytToActivateAttackCoroutine();
    void resetStates() {}
    turnBasedCombatAttackInfo* getCurrentTurnBasedCombatAttackInfo();

  private:
    engine::TaskHandle delayTask;
    void checkAttackState();
    void attackTarget();
    void log(const std::string& line) const;
    void tellCombat(const std::string& message);
    // The fight's actions on the character are walking it to its combat place.
    bool combatPlacesCharacter() const;
    bool statAllows(const turnBasedCombatAttackInfo& attack);
    engine::Task delayToActivateAttack(float delay);
};
