// Keeps the characters a fighter may attack, and when an attack starts moves and turns the
// fighter over a short time so that it stands at a set distance in front of the chosen one,
// facing it. Targets come and go through their `objectToUseMatchTargetSystem` volumes or
// direct calls; dead or destroyed ones are dropped when a target is chosen.
//
// Choice: the nearest character (`getClosestTargetWithoutConditionsActive`); or the one nearest
// the movement input's direction as seen from the camera (`useMoveInputAsDirectionToClosestTarget`
// with input held); or the nearest that is near the screen centre (free camera only), within the
// height difference and not behind an obstacle, as each switch asks. The approach moves along the
// horizontal line to the target (or the full 3D line, snapped to the ground) and turns only
// about the fighter's up axis; it never lasts longer than its duration + 1 s.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerCamera;
class playerController;
class playerInputManager;

class matchPlayerToTargetSystem : public engine::Behaviour {
  public:
    bool matchSystemEnabled = true;
    float matchSpeed = 10;
    float positionOffset = 0;
    bool ignoreCustomPositionOffset = false;
    bool useDistancePercentageAsOffset = false;
    float positionOffsetPercentage = 0;
    float minDistanceToMatchPosition = 0;
    float maxDistanceToMatchPosition = 0;
    float minAngleToMatchRotation = 0;
    float maxAngleToMatchRotation = 0;
    bool adjustRotationEvenIfNotMoved = false;
    float minDistanceToMatchRotation = 0;
    float maxDistanceToMatchRotation = 0;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    bool useMoveInputAsDirectionToClosestTarget = false;
    bool adjustVerticalPositionEnabled = false;
    float raycastDistanceForVerticalPosition = 0;
    LayerMask layerMaskForVerticalPosition;
    bool checkMaxVerticalDistanceWithTarget = false;
    float maxVerticalDistanceWithTarget = 0;
    bool checkIfObstaclesToTarget = false;
    LayerMask layerToCheckTarget;
    bool useFrontPositionAsPositionToMatch = false;
    Vector3 frontPositionAsPositionToMatchOffset;
    bool addMainPlayerOnListForAI = false;
    bool showDebugPrint = false;
    bool movementActive = false;
    bool matchPositionPaused = false;
    bool getClosestTargetWithoutConditionsActive = false;
    std::vector<Ref<engine::Transform>> charactersAround;
    bool useEventsOnTargetsChange = false;
    Event<> eventOnTargetsDetected;
    Event<> eventOnTargetsRemoved;
    bool useEventOnFirstTargetDetected = false;
    Event<> eventOnFirstTargetDetected;
    bool useEventOnLastTargetRemoved = false;
    Event<> eventOnLastTargetRemoved;
    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> debugTargetToMatchTransform;
    Ref<engine::Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerController> mainPlayerController;
    Ref<playerInputManager> mainPlayerInputManager;
    engine::TaskHandle movementCoroutine;
    Vector3 screenPoint;
    Vector3 characterPosition;
    Vector3 centerScreen;
    Vector3 currentPlayerPosition;
    bool playerCheckInitialized = false;

    // Chooses a target and starts the approach to it.
    void activateMatchPosition(float customOffset);
    // Stops a running approach and, with a target, starts one to it.
    void activateMatchPosition(engine::Transform* targetToUse, float customOffset);
    // The target the next approach would choose; no movement.
    engine::Transform* getCurrentTargetToMatchPosition();
    void stopMovement();

    void addCharacterAround(engine::Transform* newCharacter);
    void removeCharacterAround(engine::Transform* newCharacter);
    void clearAllCharactersAround();
    void findPlayerOnScene();
    void checkRemoveEmptyObjects();

    void checkEventOnFirstTargetDetected();
    void checkEventsOnTargetsChange(bool state);
    void checkEventOnLastTargetRemoved();

    void setMatchPositionPausedState(bool state) { matchPositionPaused = state; }
    void setMatchSystemEnabledstate(bool state) { matchSystemEnabled = state; }
    void setAddMainPlayerOnListForAIState(bool state) { addMainPlayerOnListForAI = state; }
    void setUseFrontPositionAsPositionToMatchState(bool state) {
        useFrontPositionAsPositionToMatch = state;
    }
    void setGetClosestTargetWithoutConditionsActiveState(bool state) {
        getClosestTargetWithoutConditionsActive = state;
    }

  private:
    bool isListed(const engine::Transform* t) const;
    void checkFirstUse();
    engine::Task approach(Ref<engine::Transform> target, float customOffset);
};
