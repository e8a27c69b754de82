// Attack turns around a character that several computer-run characters fight: the manager keeps
// the list of attackers and, while two or more are around, hands the attack turn to one of them
// at random every `timeToAssignAttackToNextAI` seconds and tells the others to wait (walking
// around at random and avoiding obstacles meanwhile, when set).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class findObjectivesSystem;

class AIAroundManager : public engine::Behaviour {
  public:
    bool AIManagerEnabled = true;
    bool onlyStoreAIAndIgnoreToSetStates = false;
    float timeToAssignAttackToNextAI = 0;
    bool useDynamicObstacleDetection = false;
    bool useRandomWalkEnabled = false;
    float minObstacleRotation = 45, mediumObstacleRotation = 65, maximumObstacleRotation = 85;
    bool sendInfoToTurnBasedCombatSystemEnabled = false;
    std::string mainTurnBasedCombatSystemPanelName = "Turn Combat System";
    bool showDebugPrint = false;
    bool pauseAttacksOnAllAIAround = false;
    bool useEventsOnTargetsChange = false;
    Event<> eventOnTargetsDetected, eventOnTargetsRemoved;
    bool useEventOnFirstTargetDetected = false;
    Event<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    Event<> eventOnLastTargetRemoved;
    // Not read: the turns reach every attacker whatever its distance.
    float maxDistanceToSetStateOnAI = 0;

    // ---- run-time state ----
    std::vector<Ref<Transform>> charactersAround;
    std::vector<Ref<findObjectivesSystem>> findObjectivesSystemList;
    int currentTargetsAmount = 0;
    int lastAIAttackAssignedIndex = -1;
    float lastTimeAttackStateAssigned = 0;
    bool AIManagerActive = false;

    const engine::MessageTable* messageTable() const override;

    void addCharacterAround(Transform* newCharacter);
    void removeCharacterAround(Transform* newCharacter);
    void clearCharactersAround();
    const std::vector<Ref<Transform>>& getCharactersAround() const { return charactersAround; }
    bool characterDetectedByAIAround() const;
    bool checkIfPlayerDetectedByAIAround(SceneObject* mainPlayerGameObject) const;
    float getMinDistanceToPlayer(Transform* playerTransform,
                                 bool ignoreIfPlayerIsCurrentTarget) const;
    void updateSystem();
    void updateAttackAssignState();
    void stopUpdateCoroutine();
    void stopTurns();
    void checkRemoveEmptyObjects();
    void checkEventsOnTargetsChange(bool state);
    void checkEventOnFirstTargetDetected();
    void checkEventOnLastTargetRemoved();

  private:
    engine::Task updateCoroutineTask();
    void release(findObjectivesSystem& core);
    void setWaiting(findObjectivesSystem& core);
    void afterRemoval();
    engine::TaskHandle updateCoroutine;
};
