// A character's part in turn-based combats (player, companions and enemies alike): its combat
// settings (extra turns, how it picks automatic targets, its priority as a target, the stats its
// bar shows, the bonuses it gets while fighting), the walk to its formation slot, its combat
// events, and its way into the combat: its damage, death and resurrection events, its input
// handlers and its combat brain reach the combat through it and the scene's combat manager.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class remoteEventSystem;
class characterToReceiveOrders;
class turnBasedCombatSystem;
class AITurnBasedCombatSystemBrain;
namespace engine {
class Task;
}

class turnBasedCombatActionsSystem : public engine::Behaviour {
  public:
    struct simpleStatInfo {
        std::string statName;
        float statAmountToAdd = 0;
    };

    int characterTargetPriority = 0;
    Ref<Transform> mainTransform;
    Ref<Transform> playerCameraTrnsform;
    bool canUseExtraTurns = false;
    int amountOfExtraTurns = 0;
    float movementSpeed = 10;
    bool useBlockedCommandList = false;
    std::vector<std::string> blockedCommandList;
    bool useBlockedCommandCategoryList = false;
    std::vector<std::string> blockedCommandCategoryList;
    std::vector<std::string> characterStatsToShowList;
    bool addAmountToCharacterStatsOnCombat = false;
    std::vector<simpleStatInfo> simpleStatInfoList;
    bool selectTargetInOrder = true;
    bool selectRandomTarget = false;
    bool selectTargetByCharacterPriority = false;

    // ---- state ----
    bool turnBasedCombatActionActive = false;
    Vector3 currentCombatPosition;
    // Local Euler angles in degrees.
    Vector3 currentCombatRotation;
    bool adjustingCharacterPositionInProcess = false;
    bool freeCombatActive = false;
    bool mainTurnBasedCombatSystemAssigned = false;

    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    Ref<turnBasedCombatSystem> mainTurnBasedCombatSystem;
    Ref<AITurnBasedCombatSystemBrain> mainAITurnBasedCombatSystemBrain;

    bool useEventOnCombatActive = false;
    Event<> eventOnCombatActive;
    bool useEventOnCombatDeactivate = false;
    Event<> eventOnCombatDeactivate;
    bool useEventsIfCharacterAliveAfterCombat = false;
    Event<> eventsIfCharacterAliveAfterCombat;
    bool useEventsIfCharacterDeadAfterCombat = false;
    Event<> eventsIfCharacterDeadAfterCombat;
    bool useEventsOnCharacterCurrentTurnStart = false;
    Event<> eventsOnCharacterCurrentTurnStart;
    bool useEventOnCurrentCharacterTurn = false;
    Event<> eventOnCurrentCharacterTurn;
    bool useEventOnCurrentTeamTurn = false;
    Event<> eventOnCurrentTeamTurn;
    bool useEventOnEachTurn = false;
    Event<> eventOnEachTurn;

    void awake() override;
    const engine::MessageTable* messageTable() const override;

    // ---- settings and queries ----
    void setCanUseExtraTurnsState(bool state) { canUseExtraTurns = state; }
    void setAmountOfExtraTurnsValue(int amount) { amountOfExtraTurns = amount; }
    bool isCanUseExtraTurnsActive() const { return canUseExtraTurns; }
    int getAmountOfExtraTurns() const { return amountOfExtraTurns; }
    bool isTurnBasedCombatActionActive() const { return turnBasedCombatActionActive; }
    bool isAdjustingCharacterPositionInProcess() const {
        return adjustingCharacterPositionInProcess;
    }
    void setFreeCombatActiveState(bool state) { freeCombatActive = state; }
    void setCurrentCombatPositionAndRotationValues(Vector3 currentCombatPositionValues,
                                                   Vector3 currentCombatRotationValues);
    bool checkIfCommandCanBeUsed(const std::string& commandName) const;
    bool checkIfCommandCategoryCanBeUsed(const std::string& commandCategoryName) const;

    // ---- combat state ----
    void setTurnBasedCombatActionActiveState(bool state);
    void initializeMainTurnBasedCombatSystem();

    // ---- positions (local to the combat area; rotations as Euler angles in degrees) ----
    void setCharacterPositionAtonce(Vector3 targetPosition, Vector3 targetRotation,
                                    bool adjustPlayerCameraTransform);
    void activateCharacterMovement(Vector3 targetPosition, Vector3 targetRotation,
                                   bool adjustPlayerCameraTransform);
    void resetToCurrrentCombatPositionAndRotation(bool setPositionAtOnce);
    void stopMovement();

    // ---- orders ----
    void activateOrder(const std::string& orderName);
    void activateOrderToAIBrain(const std::string& orderName);

    // ---- events ----
    void checkEventsForAliveOrDeadAfterCombat(bool state);
    void checkEventsOnCharacterCurrentTurnStart();
    void checkEventOnCurrentCharacterTurn();
    void checkEventOnCurrentTeamTurn();
    void checkEventOnEachTurn();

    // ---- requests passed to the combat manager while in a combat ----
    void updateAllCharacterStatsUIValue();
    void activateEffect(const std::string& effectName);
    void setNextTurn();
    void setCurrentCommandNameUsed(const std::string& commandName);
    void checkTeamsDeadStateAfterCharacterDeath();
    void checkCharacterStateAfterResurrect();
    void checkPlayerStateOnDeathDuringCombat();
    void inputConfirmCommand();
    void inputCancelCommand();
    void inputSelectNextTarget();
    void inputSelectPreviousTarget();
    void inputToggleCombatMode();
    // Bound to the character's damage event: refreshes the stat bars and plays the default effect.
    void checkTurnBasedCombatOnDamageReceived();

  private:
    engine::TaskHandle movementCoroutine;
    turnBasedCombatSystem* combat() const;
    engine::Task movementTask(Vector3 targetPosition, Quaternion targetRotation,
                              bool adjustPlayerCameraTransform);
};
