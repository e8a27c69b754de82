// Wall running: an airborne character with a wall on its left or right runs along it at the
// height it started, leaning towards it, and leaves it with an impulse when the input stops, the
// wall ends, something blocks the way, a time limit runs out or it jumps off. The motor asks for
// the detection each physics step in the air and hands the run each step while it lasts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
class Task;
class Animator;
}  // namespace engine
class playerController;
class playerCamera;
class playerWeaponsManager;

class wallRunningSystem : public externalControllerBehavior {
  public:
    wallRunningSystem() { behaviorName = "Wall Running"; }

    // Has to be on for a start or an end to go through. Change it with setWallRunningEnabledState,
    // which ends a run in progress first.
    bool wallRunningEnabled = true;
    LayerMask raycastLayermask;
    float wallRunningSpeed = 0;
    float wallSprintSpeed = 0;
    // Read by detection only: turning it off prevents new runs found by contact and lets the
    // current one go on.
    bool wallRunningCanBeUsed = true;
    // The impulses share one layout: x away from the wall, y up, z forward.
    Vector3 wallRunningImpulseOnJump;
    Vector3 wallRunningStopMovemmentImpulse;
    Vector3 wallRunningEndOfSurfaceImpulse;
    Vector3 wallRunningImpulseOnJumpCameraDirection;
    float raycastDistance = 0.6f;
    float raycastDistance2_5d = 2;
    // Seconds, counted from the last start or jump.
    float minWaitTimeToAdhereToWallAfterLastTime2_5d = 1;
    Vector3 wallRunningImpulseOnJump2_5d = Vector3(5, 8, 10);
    bool checkForObstaclesInFront = true;
    float raycastDistanceObstaclesInFront = 1;
    float minAngleForObstaclesInFront = 5;
    bool useDownMovementOnWallRunning = false;
    // Taken off the height once per updateControllerBehavior call, not per second: 0.01 lowers the
    // path by 0.1 in ten calls. The up and down amount works the same way.
    float downMovementOnWallRunningAmount = 0;
    float delayDownMovementOnWallRunning = 0;
    bool useUpAndDownMovementOnWallRunning = false;
    float upAndDownMovementOnWallRunningDelay = 0;
    float upAndDownMovementOnWallRunningAmount = 0;
    bool useStopWallRunnigAfterDelay = false;
    float stopWallRunningDelay = 0;
    bool useSurfaceAngleDiffToJumpInCameraDirection = false;
    // Degrees between view and body direction, x the lower and y the upper bound; read only with
    // the option above on.
    Vector2 surfaceAngleDiffRangeToWallRunning;
    float maxVelocityChangeWallRunning = 0;
    // With this on, a third-person run asks the weapons manager to disable a carried weapon and
    // turns weapon input off until the run ends; with it off, weapons are left alone.
    bool keepWeaponsOnWallRunning = false;
    // Works only together with keepWeaponsOnWallRunning, which records the carried weapon, and
    // useCharacterCOMOffset, which runs the task that draws it.
    bool drawWeaponsIfCarriedPreviously = false;
    std::string wallRunningRightActionName = "Wall Running Right";
    std::string wallRunnigLeftActionName = "Wall Running Left";
    std::string actionActiveAnimatorName = "Action Active";
    bool useCharacterCOMOffset = true;
    float rotationOffsetOnCharacterCOM = 10;
    float positionOffsetOnCharacterCOM = 0.15f;
    float offsetAdjustmentSpeed = 5;
    float playerRotationToSurfaceSpeedThirdPerson = 14;
    float playerRotationToSurfaceSpeedFirstPerson = 14;
    // Used twice: as degrees per second for rotationAmount and as a blend rate for the camera rig.
    // The two speeds above are blend rates only.
    float playerRotationToSurfaceSpeedFBA = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPersonRightSide;
    std::string newCameraStateOnThirdPersonLeftSide;
    bool useTagsToIgnore = false;
    std::vector<std::string> tagsToIgnore;
    bool ignoreRigidbodies = false;
    bool showDebugPrint = false;
    Event<> eventOnWallRunningStartFirstPerson;
    Event<> eventOnWallRunningToRightFirstPerson;
    Event<> eventOnWallRunningToLeftFirstPerson;
    Event<> eventOnWallRunningEndFirstPerson;
    Event<> eventOnWallRunningStartThirdPerson;
    Event<> eventOnWallRunningToRightThirdPerson;
    Event<> eventOnWallRunningToLeftThirdPerson;
    Event<> eventOnWallRunningEndThirdPerson;

    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<engine::Animator> mainAnimator;
    Ref<engine::Transform> COM;

    // Run-time state.
    bool wallRunningActive = false;
    bool isFirstPersonActive = false;
    // At most one side is true, as detection sets one and clears the other. Both stay as they are
    // when a run ends, until resetDetection, a blocked path or disabling clears them.
    bool wallRunningOnRightSide = false;
    bool wallRunningOnLeftSide = false;
    // True while the contact timer for that side is running.
    bool previouslyWallRunningOnRightSide = false;
    bool previouslyWallRunningOnLeftSide = false;
    // Start of the contact timer for either side, despite the name.
    float lastTimeWallRunningOnRightSide = 0;
    bool isPlayerMovingOn3dWorld = true;
    // Holds the world position the body moves towards, not a direction.
    Vector3 currentMovementDirection;
    float playerYPositionOnWallRunningStart = 0;
    float extraYPosition = 0;
    float lastTimeWallRunningActive = 0;
    // Starts the half second in which resetDetection does nothing.
    float lastTimeWallRunningDisabled = 0;
    engine::RaycastHit wallRunningHit;
    // Overwritten by each raycast here, including the one for obstacles; wallRunningHit keeps the
    // wall's own result.
    engine::RaycastHit hit;
    // The verdict on previousSurfaceDetected. It is worked out again only when the surface
    // changes, so code that wants a new verdict sets that reference to null.
    bool checkSurfaceDetected = true;
    Ref<SceneObject> currentSurfaceDetected;
    Ref<SceneObject> previousSurfaceDetected;
    bool autoUseDownMovementOnWallRunningActive = false;
    bool autoUseStopWallRunningAfterDelay = false;
    bool originalWallRunningEnabled = true;
    Vector3 playerTransformUp;
    Vector3 playerTransformForward;
    Vector3 playerTransformRight;
    // Serves both as the input dead zone and as the seconds resetDetection waits, so changing it
    // alters both.
    float half = 0.5f;
    Vector3 velocityChange;
    int actionActiveAnimatorID = 0;
    float originalCOMYPosition = 0;
    engine::TaskHandle resetCOMCoroutine;
    float currentRotationTarget = 0;
    float currentPositionTarget = 0;
    std::string previousCameraState;
    // Smoothed turn in degrees, set back to 0 at the start and end of a run so that no turn
    // carries over.
    float rotationAmount = 0;
    // True while this class holds the camera's horizontal rotation flag and still has to release
    // it.
    bool ignoreHorizontalCameraRotationInputState = false;
    bool carryingWeaponsPreviously = false;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void updateControllerBehavior() override;
    void setExternalForceActiveState(bool state) override { setWallRunningActiveState(state); }
    void setExternalForceEnabledState(bool state) override { setWallRunningEnabledState(state); }
    void checkIfActivateExternalForce() override;
    void setJumpActiveForExternalForce() override { setJumpActive(); }
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setWallRunningImpulseForce(forceAmount, useCameraDirection);
    }
    void disableExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    void setWallRunningActiveState(bool state);
    void setWallRunningImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void setJumpActive();
    void setWallRunningEnabledState(bool state);
    void setOriginalWallRunningEnabledState() {
        setWallRunningEnabledState(originalWallRunningEnabled);
    }
    void setWallRunningCanBeUsedState(bool state) { wallRunningCanBeUsed = state; }
    void setAutoUseDownMovementOnWallRunningActiveState(bool state) {
        autoUseDownMovementOnWallRunningActive = state;
    }
    void setAutoUseStopWallRunningAfterDelayState(bool state) {
        autoUseStopWallRunningAfterDelay = state;
    }
    void resetCOMRotation();
    void stopResetCOMRotationCoroutine();
    // Writes the flag alone: it neither ends a run nor applies an impulse.
    void setWallRunningEnabledStateFromEditor(bool state) { wallRunningEnabled = state; }

  private:
    // Ends the run from the mode's own checks, then pushes the body off with `impulse`.
    void endWithImpulse(Vector3 impulse);
    // The obstacle rule: a forward hit whose face turns less than the limit towards the run.
    bool obstacleBlocks(Vector3 origin);
    void resetDetection();
    engine::Task resetCOMTask();
};
