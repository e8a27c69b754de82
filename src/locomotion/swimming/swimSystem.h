// Swimming: the locomotion behaviour for water. A character inside a swim zone swims on the
// surface (held at a set depth, moving along the camera rig's horizontal axes) or dives (moving
// along the camera's forward); up and down inputs rise and sink; in shallow water near the
// bottom it wades instead. Oxygen, sounds and effects follow the callback lists raised here.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/physics/waterSurfaceSystem.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
}
class playerController;
class playerInputManager;
class playerCamera;

class swimSystem : public externalControllerBehavior {
  public:
    swimSystem() { behaviorName = "Swim"; }

    bool swimSystemEnabled = true;
    LayerMask layerForGroundDetection;
    float groundDetectionRaycastDistance = 1;
    float groundDetectionRaycastDistanceOnWater = 0.1f;
    float maxDistanceToWalkOnWater = 1;
    int swimID = 0;
    int regularID = 1;
    int swimStateID = 0;
    int diveStateID = 1;
    int movingUpStateID = 1;
    int movingDownStateID = 1;
    float movingUpForwardStateID = 1.5f;
    float movingDownForwardStateID = 2.5f;
    int regularIdleID = 0;
    bool useForceMode = false;
    engine::ForceMode swimForceMode = engine::ForceMode::Force;
    bool moveUpAndDownEnabled = false;
    bool turboEnabled = false;
    float waterFriction = 0;
    float maxSwimVelocity = 0;
    float swimTurboSpeed = 0;
    float swimForce = 0;
    float swimMoveUpSpeed = 0;
    float swimMoveDownSpeed = 0;
    float swimSpeedOnAimMultiplier = 0;
    float autoAdjustDistanceToSwimSurfaceSpeed = 2;
    float autoAdjustDistanceToSwimSurface = 1.6f;
    float firstPersonSpeedMultiplier = 1;
    bool setInitialStateOnSurfaceOnEnterWater = true;
    bool useMaxSpeedToMoveToSurfaceOnSwimEnabled = false;
    float maxSpeedToMoveToSurfaceOnSwimEnabled = 20;
    float minSpeedToSetSwimOnSurfaceState = 5;
    bool cancelReturnToSurfaceIfInputPressed = false;
    float minDistanceForSwimSurface = 0.2f;
    float delayToResetVelocityWhenReachingSurfaceFromMovingInput = 0.4f;
    bool keepSwimStateActiveOnDeath = false;
    bool checkGroundDistanceOnSwimOnSurface = true;
    float raycastDistanceToCheckOnSwimOnSurface = 1;
    bool canJumpWhenSwimmingOnSurface = false;
    float jumpForceOnSurface = 0;
    // Climbing out: the up input on the surface looks for an edge ahead to climb out on.
    bool onlyClimbOnCloseSurfaces = false;
    float maxAngleDifferenceOnSurfaceToClimb = 90;
    float maxClimbSurfaceHeight = 4;
    bool allowJumpOnSwimIfNoCloseSurfaceToClimbFound = false;
    // Placed on the edge found, facing into the wall, for the climb-out action.
    Ref<engine::Transform> climbSurfaceActionSystemTransform;
    // Raised with the character to start the climb-out action.
    Event<SceneObject*> eventToActivateClimbSurfaceActionSystem;
    float swimVerticalSpeedMultiplier = 0;
    float swimHorizontalSpeedMultiplier = 0;
    float diveVerticalSpeedMultiplier = 0;
    float diveHorizontalSpeedMultiplier = 0;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool returnToPreviuosViewOnSwimEnd = true;
    bool showDebugPrint = false;
    Event<> eventOnStateEnabled;
    Event<> eventOnStateDisabled;
    bool useEventOnWalkingOnWater = false;
    Event<> eventOnWalkingOnWater;
    bool useEventsOnDiveStateChange = false;
    Event<> eventOnStartDive;
    Event<> eventOnEndDive;
    bool useEventOnChangeSwimToDive = false;
    Event<> eventOnChangeSwimToDive;
    bool useEventOnChangeDiveToSwim = false;
    Event<> eventOnChangeDiveToSwim;
    Event<> eventBeforeActivatingSwimSystem;
    Event<> eventBeforeDeactivatingSwimSystem;
    bool useEventOnCameraUnderwaterEffect = false;
    Event<> eventOnCameraUnderWaterStart;
    Event<> eventOnCameraUnderWaterEnd;
    bool useEventUseTurboOnSwim = false;
    Event<> eventOnStarTurboOnSwim;
    Event<> eventOnEndTurboOnSwim;

    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> mainCameraTransform;
    Ref<engine::Transform> playerCameraTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<playerInputManager> playerInput;
    Ref<Collider> mainPlayerCollider;
    Ref<Collider> swimCollider;
    Ref<playerCamera> mainPlayerCamera;

    // Run-time state.
    bool swimSystemActive = false;
    bool turboActive = false;
    bool movingUp = false;
    bool movingDown = false;
    bool currentlyOnSurface = false;
    bool currentlyDiving = false;
    bool overridingMovementToSurfaceActive = false;
    bool checkingToActivateMovementToSurfaceAutomaticallyActive = false;
    Vector3 targetDirection;
    bool checkIfCloseToSurface = false;
    bool playerIsMoving = false;
    float currentDistanceToSurface = 0;
    float currentStatID = 0;
    bool walkingOnWater = false;
    Vector3 totalForce;
    Vector3 extraForce;
    bool cameraBelowWater = false;
    bool swimForcesPaused = false;
    std::vector<Ref<Collider>> swimTriggerList;
    float velocityMagnitude = 0;
    Ref<engine::Transform> currentSwimZoneTransform;
    float lastTimeSwimActive = 0;
    bool lookingInCameraDirection = false;
    bool enteringOnWaterFromWalking = false;
    float lastTimeWalkingOnWaterActive = 0;
    bool setMovementToSurfaceOnEnterWaterActive = false;
    bool canUseTurboPausedState = false;
    std::string previousCameraState;
    bool reachingSurfaceFromMovingInput = false;
    float lastTimeSurfaceReachedFromMovingInput = 0;
    Ref<waterSurfaceSystem> currentWaterSurfaceSystem;
    bool updateSurfaceTransformDynamically = false;
    Ref<Collider> currentSwimTrigger;
    bool currentSwimTriggerLocated = false;
    // A character moving inside a vehicle that enters water starts swimming once it is out of it.
    bool checkIfPlayerIsOnWaterInsideVehicles = false;
    bool checkingIfPlayerNotMovingInsideVehicleActive = false;
    engine::TaskHandle checkIfPlayerNotOnVehicleCoroutine;
    // Game time of the last resurrection (forces a dive on entry within 3 s); negative: never.
    float lastTimeResurrected = -10;

    void updateControllerBehavior() override;
    void disableExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;
    void checkPauseStateDuringExternalForceOrBehavior() override { swimForcesPaused = true; }
    void checkResumeStateAfterExternalForceOrBehavior() override;

    void setSwimSystemActivestate(bool state);
    void enableOrDisableSwimState(bool state);
    void setDivingState(bool state);
    void updateCurrentStateIDValue();
    void enableOrDisableVerticalMovementUp(bool state);
    void enableOrDisableVerticalMovementDown(bool state);
    void inputMoveUp(bool state);
    void inputMoveDown(bool state);
    void inputChangeTurboState(bool state);
    void enableOrDisableTurbo(bool state);
    void setCanUseTurboPausedState(bool state);
    void checkIfLookingInCameraDirection();
    void setSwimZoneTransform(engine::Transform* zone) { currentSwimZoneTransform = zone; }
    void setSwimTrigger(Collider* trigger) {
        currentSwimTrigger = trigger;
        currentSwimTriggerLocated = trigger != nullptr;
    }
    void setCurrentWaterSurfaceSystem(waterSurfaceSystem* surface) {
        currentWaterSurfaceSystem = surface;
        updateSurfaceTransformDynamically = surface != nullptr;
    }
    void addSwimTrigger(Collider* trigger);
    void removeSwimTrigger(Collider* trigger);
    bool isSwimTriggerListEmpty() const { return swimTriggerList.empty(); }
    void clearSwimTriggerList() { swimTriggerList.clear(); }
    void setEnableExternalForceOnSwimModeState(bool state);
    // Stops the wait for the character to leave the vehicle it moves inside.
    void stopCheckIfPlayerNotOnVehicleCoroutine();
    // Press and release of the up and down inputs for the action table.
    void inputStartMoveUp() { inputMoveUp(true); }
    void inputStopMoveUp() { inputMoveUp(false); }
    void inputStartMoveDown() { inputMoveDown(true); }
    void inputStopMoveDown() { inputMoveDown(false); }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task checkIfPlayerNotOnVehicleTask();
    void swimStep();
    void bottomCheck();
    void checkUnderwaterCamera();
    void surfaceReached();
    void jumpOutOfWater();
    // Looks for a climbable edge ahead; true when one was found and the climb-out raised.
    bool checkSurfaceToClimbOut();
    void note(const std::string& line) const;
    Vector3 up() const;
    bool characterDead() const;
};
