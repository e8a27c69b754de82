// Ledge climbing: in the air the character finds a ledge in front of it with three probes (a
// wall ahead, free space just above it, a top reached from above), grabs it and hangs; from the
// hang it climbs up, lets go or jumps off. It is not one of the exchangeable locomotion
// behaviours: it freezes the motor while hanging (kinematic body, gravity paused, the action
// flag set) and moves the character itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
class RectTransform;
}  // namespace engine
class playerController;
class playerInputManager;
class playerWeaponsManager;
class otherPowers;
class headBob;
class gravitySystem;
class playerCamera;
class parentAssignedSystem;
class usingDevicesSystem;

class climbLedgeSystem : public engine::Behaviour {
  public:
    bool climbLedgeActive = false;
    bool keepWeaponsOnLedgeDetected = false;
    bool drawWeaponsAfterClimbLedgeIfPreviouslyCarried = false;
    int climbLedgeActionID = 1;
    std::string holdOnLedgeActionName = "Hold On Ledge";
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    float matchStartValue = 0;
    float matchEndValue = 0;
    Vector3 matchMaskValue;
    float matchMaskRotationValue = 0;
    int baseLayerIndex = 0;
    float climbLedgeRayForwardDistance = 1;
    float climbLedgeRayDownDistance = 1;
    LayerMask layerMaskToCheck;
    bool onlyGrabLedgeIfMovingForward = false;
    float minWaitToClimbAfterHoldOnLedge = 0.6f;
    float adjustToHoldOnLedgePositionSpeed = 3;
    float adjustToHoldOnLedgeRotationSpeed = 10;
    Vector3 holdOnLedgeOffset;
    Vector3 climbLedgeTargetPositionOffsetThirdPerson;
    Vector3 climdLedgeTargetPositionOffsetFirstPerson;
    float handOffset = 0.2f;
    float timeToClimbLedgeThirdPerson = 2;
    float timeToClimbLedgeFirstPerson = 1;
    float climbLedgeSpeedFirstPerson = 1;
    bool climbIfSurfaceFoundBelowPlayer = false;
    // Whether ledge zone volumes may override the probe settings and the climb and grab rules.
    bool checkForLedgeZonesActive = true;
    // Whether the surfaces hit by the wall probe are read for a `ledgeZoneSystem` of their own.
    bool checkLedgeZoneDetectedByRaycast = false;
    bool onlyHangFromLedgeIfPlayerIsNotMoving = false;
    float raycastRadiusToCheckSurfaceBelowPlayer = 0;
    bool autoClimbInThirdPerson = false;
    bool autoClimbInFirstPerson = false;
    bool canJumpWhenHoldLedge = false;
    float jumpForceWhenHoldLedge = 10;
    engine::ForceMode jumpForceMode = engine::ForceMode::Force;
    bool checkMoveInputDirectionOnJump = false;
    float jumpRotationSpeedThirdPerson = 1;
    float jumpRotationSpeedFirstPerson = 0.5f;
    float jumpForceWhenHoldLedgeOnOppositeDirection = 15;
    // Hanging from the ledge underfoot: a hang point searched while standing near a drop.
    bool checkForHangFromLedgeOnGround = false;
    Ref<engine::Transform> hangFromLedgeOnGroundRaycastPosition;
    float checkForHangFromLedgeOnGroundRaycastDistance = 0;
    float timeToCancelHangFromLedgeIfNotFound = 3;
    bool canCancelHangFromLedge = false;
    bool hasToLookAtLedgePositionOnFirstPerson = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;
    bool useHangFromLedgeIcon = false;
    bool useFixedDeviceIconPosition = false;
    Ref<SceneObject> hangFromLedgeIcon;
    Ref<engine::RectTransform> hangFromLedgeIconRectTransform;
    // Grabbing any wall in the air by input, and grab points entered as trigger volumes.
    bool canGrabToSurfaceOnAirInputEnabled = false;
    bool canGrabAnySurfaceOnAir = false;
    bool useGrabSurfaceAmountLimit = false;
    int grabSurfaceAmountLimit = 0;
    bool useSurfacesToCheckTagsOnGrabSurfaceByInput = false;
    std::vector<std::string> surfacesToCheckTagsGrabSurfaceByInputList;
    bool useEvents = false;
    Event<> eventOnLedgeGrabbed;
    Event<> eventOnLedgeLose;
    Event<> eventOnLedgeClimbed;
    Event<> eventOnStartLedgeClimb;
    Event<> eventOnLedgeJump;
    bool showDebugPrint = false;

    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> climbLedgeRayPosition;
    Ref<engine::Transform> climbLedgeRayDownPosition;
    Ref<engine::Transform> holdLedgeZone;
    Ref<engine::Transform> climbLedgZone;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<otherPowers> powersManager;
    Ref<headBob> headBobManager;
    Ref<gravitySystem> gravityManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Transform> cameraRigTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<Animator> animator;
    Ref<Collider> MainCollider;
    Ref<Camera> mainCamera;
    Ref<usingDevicesSystem> usingDevicesManager;

    // Run-time state.
    bool climbingLedge = false;
    bool grabbingSurface = false;
    bool activateClimbAction = false;
    bool canStartToClimbLedge = false;
    bool climbLedgeActionActivated = false;
    bool loseLedgeActionActivated = false;
    bool surfaceBelowPlayerDetected = false;
    bool canUseClimbLedge = true;
    bool playerOnGround = false;
    bool groundChecked = false;
    bool firstPersonActive = false;
    bool pauseAllPlayerDownForces = false;
    bool wallRunningActive = false;
    bool swimModeActive = false;
    bool flyModeActive = false;
    bool freeClimbActive = false;
    bool waitingForMinTimeToCheckForLedge = false;
    bool avoidPlayerGrabLedge = false;
    bool climbLedgeActionPaused = false;
    bool otherClimbActionActive = false;
    bool canClimbCurrentLedgeZone = true;
    bool ledgeZoneFound = false;
    bool stopGrabLedge = false;
    bool canCheckForHangFromLedgeOnGround = true;
    bool canGrabAnySurfaceOnAirActive = true;
    bool originalOnlyHangFromLedgeIfPlayerIsNotMovingValue = false;
    // The HUD canvas, copied from the camera rig at the first frame (for the hang-point icon).
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    float originalClimbLedgeRayForwardDistance = 1;
    float originalClimbLedgeRayDownDistance = 1;
    // Offset of the top probe inside a ledge zone: x along the character's right, y along its
    // up, z along its forward.
    Vector3 checkDownRaycastOffset;
    Ref<SceneObject> currentSurfaceFound;
    Ref<SceneObject> previousSurfaceFound;
    // A moving ledge: the character and markers ride under its assigned parent while hanging,
    // and go back to `previousParent` (or to no parent) on release.
    Ref<parentAssignedSystem> currentParentAssignedSystem;
    Ref<engine::Transform> previousParent;
    bool adjustingToSurfaceToGrabInProcess = false;
    engine::RaycastHit hit;
    Vector3 currentRayPosition;
    Vector3 currentRayDirection;
    Vector3 surfaceFoundNormal;
    Vector3 playerTargetRotation;
    float lastTimeHoldOnEdge = 0;
    float lastTimeLedgeChecked = 0;
    float lastTimeClimbLedge = 0;
    bool carryingWeaponsPreviously = false;
    // The camera pivot follows the character while it hangs in a full-body view.
    bool pivotCameraParentChanged = false;
    bool activatingManualMatchTargetPosition = false;
    Vector3 currentDirectionToRotatePlayer;
    // Hang point on the ground.
    bool surfaceToHangOnGroundFound = false;
    Vector3 surfaceToHangNormal;
    float lastTimeLedgeToHangFound = 0;
    bool movingTowardSurfaceToHang = false;
    bool previouslyMovingTowardSurfaceToHang = false;
    bool onAirWhileSearchingLedgeToHang = false;
    float lastTimeMovingTowardSurfaceToHang = 0;
    bool movementInputPressed = false;
    bool movementInputReleased = false;
    float lastTimeVerticalInputPressed = 0;
    Vector3 lastMovementDirection;
    Ref<SceneObject> currentSurfaceFoundBelow;
    Ref<SceneObject> previousSurfaceFoundBelow;
    bool stopHangFromLedgeAction = false;
    Vector3 currentIconPosition;
    Vector3 screenPoint;
    Vector2 iconPosition2d;
    bool targetOnScreen = false;
    float screenWidth = 0;
    float screenHeight = 0;
    Vector3 originalDeviceIconPosition;
    bool ledgeZoneCloseEnoughToScreenCenter = false;
    float currentDistanceToTarget = 0;
    bool rotationToLedgeOnFirstPersonActive = false;
    bool playerRotatedToLedgeOnFirstPerson = false;
    // Grabbed surfaces.
    int currentGrabSurfaceAmount = 0;
    bool grabToSurfaceInputPaused = false;
    bool callingActivateGrabToSurfaceActionExternally = false;
    Ref<engine::Transform> newLedgeTransformToGrabAutomatically;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // ---- hanging (the core) ----
    void setPlayerPauseState();
    void resumePlayer();
    // The jump off a held ledge by `force` (in `jumpForceMode`).
    void jumpOffTheLedge(Vector3 force);
    void adjustHoldOnLedge();
    void stopAdjustHoldOnLedge();
    void setClimbLedgeActiveState(bool state) { climbLedgeActive = state; }
    void setAvoidPlayerGrabLedgeValue(bool state) { avoidPlayerGrabLedge = state; }
    void setClimbLedgeActionPausedState(bool state) { climbLedgeActionPaused = state; }
    void setOtherClimbActionActiveState(bool state) { otherClimbActionActive = state; }
    void setCanClimbCurrentLedgeZoneState(bool state) { canClimbCurrentLedgeZone = state; }
    void loseAnyGrabbedSurface() {
        if (grabbingSurface) resumePlayer();
    }

    // ---- ledge zones (climbLedgeSystemZones.cpp) ----
    void setLedgeZoneFoundState(bool state);
    void setNewRaycastDistance(float forwardDistance, float downDistance,
                               Vector3 newCheckDownRaycastOffset);
    void setOriginalRaycastDistance();
    void setOnlyHangFromLedgeIfPlayerIsNotMovingOriginalValue() {
        onlyHangFromLedgeIfPlayerIsNotMoving = originalOnlyHangFromLedgeIfPlayerIsNotMovingValue;
    }
    void setCanGrabAnySurfaceOnAirActiveState(bool state) { canGrabAnySurfaceOnAirActive = state; }
    // Reads the ledge zone of the surface the wall probe hit (when surfaces carry them); false
    // when that surface forbids grabbing.
    bool checkSurfaceLedgeZone();
    // Parents the character, camera and markers to the moving ledge that the last probe hit.
    void attachToMovingLedge();
    void detachFromMovingLedge();
    // Grabs the ledge whose edge `edge` marks (its position on the edge, its forward into the
    // wall), as an edge found by a probe from the water is: hold point just above the edge,
    // climb point on the top behind it. False when no top is found behind the edge.
    bool activateGrabLedgeAtEdge(engine::Transform* edge);

    // ---- hang from the ledge underfoot (climbLedgeSystemHang.cpp) ----
    // The search on the ground, each frame, and the steering off the edge, each physics step.
    void checkHangFromLedgeOnGround();
    void updateHangFromLedgeIcon();
    void updateHangFromLedgeSteering();
    void stopHangFromLedge();
    void rotateTowardLedgeOnFirstPerson();
    void enableOrDisableHangFromLedgeIcon(bool state);
    void setCanCheckForHangFromLedgeOnGroundState(bool state) {
        canCheckForHangFromLedgeOnGround = state;
    }
    void setOnlyHangFromLedgeIfPlayerIsNotMovingValue(bool state) {
        onlyHangFromLedgeIfPlayerIsNotMoving = state;
    }

    // ---- grabbing surfaces (climbLedgeSystemGrab.cpp) ----
    void inputGrabSurface();
    bool canGrabToSurface() const;
    void activateGrabToSurfaceAction();
    void enableOrDisableGrabToSurfaceState();
    void activateGrabToSurfaceActionExternally(bool state, engine::Transform* newLedgeTransform);
    void setGrabToSurfaceInputPausedState(bool state) { grabToSurfaceInputPaused = state; }
    void setCanGrabAnySurfaceOnAirState(bool state) { canGrabAnySurfaceOnAir = state; }

    // ---- detection in the air (climbLedgeSystemDetection.cpp) ----
    void checkLedgeInAir();
    void activateGrabLedge();

    // ---- climb, let go and jump (climbLedgeSystemClimb.cpp) ----
    // The hanging step; false when it released the character and the frame's update ends.
    bool hangingStep();
    void startClimbLedgeAction();
    void startLoseLedgeAction();
    void climbLedgeOnFirstPersonMovement();
    void stopClimbLedgeOnFirstPersonMovement();
    void rotateCharacterOnJump();
    void stopRotateCharacterOnJump();
    void MatchTarget(Vector3 matchPosition, Quaternion matchRotation, int target,
                     Vector3 weightMask, float rotationWeight, float normalisedStartTime,
                     float normalisedEndTime);
    void inputJumpOnHoldLedge();
    void setClimbLedgeActionPausedStateWithDuration(float pauseDuration);
    void stopClimbLedgeActionPause();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle holdAdjustTask;
    engine::TaskHandle climbMoveTask;
    engine::TaskHandle turnTask;
    engine::TaskHandle pauseTask;
    engine::Task holdAdjust();
    engine::Task climbMove();
    engine::Task turnAfterJump();
    engine::Task pauseFor(float seconds);
    engine::TaskHandle rotateToLedgeTask;
    engine::Task rotateToLedgeOnFirstPerson();
    void startSteppingOffTheEdge();
    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    bool rootMotionClimb() const;
    // The common end of a grab: the move into the hanging pose, weapons, power aim, event.
    void finishGrab();
    // Places the climb point on the first top found from `origin` stepping forward; false when
    // none is found (the point stays where it was).
    bool searchClimbPoint(Vector3 origin);
    bool cast(Vector3 origin, Vector3 direction, float length);
    Vector3 up() const;
    Vector3 forward() const;
    Vector3 right() const;
    void note(const std::string& line) const;
};
