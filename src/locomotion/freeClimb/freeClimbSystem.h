// Free climbing: the character grabs almost any surface in front of it and climbs over it in
// every direction, round outer and inner corners. Two nested states: the climb check (the mode
// is the motor's current one and waits for a surface to grab) and climbing (each physics step
// the rays hold the body on the surface and move it). Jumping off, letting go and the upright
// rotations afterwards belong here too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/animationCurve.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/locomotion/modes/externalControllerBehavior.h"

namespace engine {
// A declaration is enough here, because engine::Task is only the return type of functions declared
// in this header. The source that defines or calls them needs the full type.
class Task;
}
// These classes appear only inside Ref members, so changing one of them does not force every user
// of this header to rebuild. Code that reaches through such a Ref must include the class's own
// header.
class playerController;
class playerCamera;
class playerWeaponsManager;
class headTrack;
class climbDetectionCollisionSystem;

// Configuration and run-time state are both public, so other code can write any of these fields
// directly. Prefer the setters for state changes: writing a flag such as climbActive by hand runs
// none of the work in setClimbActiveState.
class freeClimbSystem : public externalControllerBehavior {
  public:
    // behaviorName is inherited, so it has to be assigned in the body. A derived class cannot name
    // a base member in its initialiser list.
    freeClimbSystem() { behaviorName = "Free Climb"; }

    bool climbEnabled = true;
    bool climbCheckCanBeUsed = true;
    float minDistanceToSurfaceToGrabSurfaceOnGround = 0.8f;
    float minDistanceToSurfaceToGrabSurfaceOnAir = 1;
    bool activateClimbStateDirectlyOnPressInput = false;
    bool canActivateClimbOnPlayerOnGround = true;
    bool ignoreActivateClimbStateOnNextSurfaceDetectedActive = false;
    float surfaceOffset = 0.05f;
    float minWaitTimeSinceLastTimeActionActiveToClimb = 0.6f;
    // Rays when true; the contact sphere when false.
    bool useRaycastDetectionToClimb = true;
    // The sphere settings from here to adjustToFoundSurfaceOffset belong to the contact-sphere
    // technique, which the default of useRaycastDetectionToClimb leaves switched off.
    Ref<climbDetectionCollisionSystem> mainClimbDetectionCollisionSystem;
    Vector3 climbDetectionCollisionPositionOffset;
    bool updateRigidbodyPositionSmoothlyOnDetectionCollision = true;
    float minDelayToAdjustDetectionCollision = 1;
    float adjustToFoundSurfaceSpeed = 4;
    float adjustToFoundSurfaceOffset = 0.3f;
    float resetPlayerRotationSpeed = 5;
    bool rotateCameraToPlayerRotationOnClimbActiveEnabled = true;
    bool useCameraOffsetOnClimbActiveEnabled = false;
    Vector3 cameraOffsetOnClimbActive;
    float cameraOffsetOnClimbActiveLerpSpeed = 0;
    float offsetToCheckIfStopClimbStateOnRaycast = 1;
    float minTimeToStopClimbIfNotSurfaceFound = 0.3f;
    float maxRaycastDistanceToStopClimb = 0.75f;
    // No value is given here, so the layers the rays may hit have to come from the character's
    // setup.
    LayerMask raycastLayermask;
    // The default reach is 0.6 here, against 0.9 for both activation distances below and 0.75 for
    // maxRaycastDistanceToStopClimb. Tune the four together, since changing one shifts its margin
    // to the others.
    float raycastDistance = 0.6f;
    float raycastDistanceToCheckToActivateClimbOnGround = 0.9f;
    float raycastDistanceToCheckToActivateClimbOnAir = 0.9f;
    float verticalRaycastOffset = 1;
    bool useClimbZoneDetectionRaycast = false;
    float upOffsetToDetectSurfaceOnMovementInput = 0.5f;
    float downOffsetToDetectSurfaceOnMovementInput = 0.2f;
    float rightOffsetToDetectSurfaceOnMovementInput = 0.2f;
    float leftOffsetToDetectSurfaceOnMovementInput = 0.2f;
    bool useSurfacesToIgnoreTags = false;
    std::vector<std::string> surfacesToIgnoreTagsList;
    bool useSurfacesToCheckTagsOnClimbByInput = false;
    std::vector<std::string> surfacesToCheckTagsOnClimbByInputList;
    bool checkForClimbSurfaceZoneSystemOnClimbInput = false;
    bool avoidMovementTowardSurfacesToIgnore = false;
    bool stopClimbIfSurfaceToIgnoreDetected = false;
    bool avoidMovementTowardNoClimbZones = false;
    bool ignoreRigidbodies = false;
    bool checkSurfaceForLowerBodyEnabled = true;
    bool useHangStateOnNoSurfaceOnLowerBody = true;
    // The defaults 0.5 and 1.5 lie evenly around verticalRaycastOffset at 1. Changing one of the
    // three makes the spacing uneven.
    float lowerBodyRaycastOffset = 0.5f;
    float upperBodyRaycastOffset = 1.5f;
    bool checkSurfaceAbovePlayerEnabled = true;
    float abovePlayerRaycastOffset = 0.5f;
    bool checkSurfaceBelowPlayerEnabled = true;
    // The sign is part of this value: it is negative to point downwards, whereas
    // downOffsetToDetectSurfaceOnMovementInput stores its downward offset as a positive number.
    // Keep each field's own convention when tuning.
    float belowPlayerRaycastOffset = -0.2f;
    bool checkSidesEnabled = true;
    float raycastDistanceToCheckSides = 0.8f;
    bool checkCloseSidesEnabled = true;
    float raycastDistanceToCheckCloseSides = 0.7f;
    bool slideDownEnabled = true;
    float slideDownSpeedThirdPerson = 10;
    float SlideDownSpeedFirstPerson = 10;
    bool useMovementCurve = true;
    engine::AnimationCurve mainMovementCurve;
    bool useVelocityCurve = true;
    engine::AnimationCurve mainVelocityCurve;
    bool stopClimbAtMinAngleOnSurface = true;
    // The two limits lie on either side of zero, so they need a signed surface angle. With an
    // unsigned angle from 0 to 180, the lower limit of -50 could never be reached.
    float minAngleToStopClimb = -50;
    bool stopClimbAtMaxAngleOnSurface = true;
    float maxAngleToStopClimb = 50;
    float minTimeAngleLimitReachedToStopClimb = 1;
    bool disableClimbStateOnDamageReceivedEnabled = false;
    float climbMovementSpeedThirdPerson = 5;
    float climbMovementSpeedFirstPerson = 5;
    float climbVelocityThirdPerson = 5;
    float climbVelocityFirstPerson = 5;
    // First person turns at half the third-person rate by default: 100 against 200 here, and 0.5
    // against 1 for the jump rotation. The movement speeds and velocities above are 5 in both
    // views.
    float climbRotationSpeedThirdPerson = 200;
    float climbRotationSpeedFirstPerson = 100;
    float climbTurboSpeed = 2;
    // Read anew on every call of setJumpActiveForExternalForce, so a changed value applies from
    // the next jump made that way.
    Vector3 impulseOnJump;
    float maxVelocityChangeSlide = 0;
    float jumpRotationSpeedThirdPerson = 1;
    float jumpRotationSpeedFirstPerson = 0.5f;
    bool keepWeapons = false;
    bool drawWeaponsIfCarriedPreviously = false;
    // The three action IDs, this one and the two hang IDs below, differ from each other and must
    // stay distinct if the animator is to tell the actions apart.
    int actionID = 5654231;
    std::string freeClimbAnimatorName = "Free Climb";
    bool checkIfClimbHangOnAirForAction = true;
    int freeClimbHangFromAirActionID = 5654232;
    bool checkIfClimbHangOnGroundForAction = true;
    int freeClimbHangFromGroundActionID = 5654233;
    float minDelayToUseMovementInputOnClimbStart = 0.5f;
    std::string externalControlleBehaviorActiveAnimatorName = "External Behavior Active";
    std::string actionIDAnimatorName = "Action ID";
    std::string horizontalAnimatorName = "Horizontal Action";
    std::string verticalAnimatorName = "Vertical Action";
    float inputLerpSpeed = 3;
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool showDebugPrint = false;
    bool showGizmo = false;
    bool useEventsOnFirstPerson = false;
    Event<> eventOnStartFirstPerson;
    Event<> eventOnEndFirstPerson;
    bool useEventsOnThirdPerson = false;
    Event<> eventOnStartThirdPerson;
    Event<> eventOnEndThirdPerson;
    // This event and the four after it have no enabling flag in this class, unlike the
    // first-person, third-person and turbo events.
    Event<> eventOnCheckForClimbStateActive;
    Event<> eventOnStopCheckForClimbStateActive;
    Event<> eventOnClimbStateActive;
    Event<> eventOnStopClimbStateActive;
    Event<> eventBeforeCheckingForClimbStateActive;
    bool useEventOnTurbo = false;
    Event<> eventOnStartTurbo;
    Event<> eventOnEndTurbo;
    Event<> eventOnRegularClimbSpeed;
    std::string stopClimbToWalkOnSurfaceActionName = "Stop Climb To Walk On Surface";
    // Climbing over the top edge: the head-height probe, the tolerance of wall and top, the
    // first-person move speed of the climb-over action, and its holder and callback list.
    float checkTopSurfaceRaycastOffset = 1.3f;
    float maxAngleDifferenceOnSurfaceToClimb = 20;
    float climbSurfaceTopSpeed = 2;
    Ref<engine::Transform> climbSurfaceActionSystemTransform;
    // Unlike the other events here, this one carries an argument. Listeners receive a plain
    // pointer that gives them no ownership, so they must not keep it beyond the object's lifetime.
    Event<SceneObject*> eventToActivateClimbSurfaceActionSystem;

    Ref<playerController> mainPlayerController;
    Ref<engine::Transform> playerTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::Transform> playerCameraTransform;
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<Animator> mainAnimator;
    Ref<headTrack> mainHeadTrack;

    // Run-time state.
    bool checkIfDetectClimbActive = false;
    // Climbing is nested inside the climb check, yet the two are separate flags and their types do
    // not enforce the nesting. Code that changes one has to keep the other consistent.
    bool climbActive = false;
    bool isFirstPersonActive = false;
    bool carryingWeaponsPreviously = false;
    bool climbPaused = false;
    bool activateClimbStateOnNextSurfaceDetectedActive = false;
    bool slidingDownActive = false;
    bool activateAutoSlideDownOnSurface = false;
    bool slidingDownResult = false;
    float surfaceAngle = 0;
    bool surfaceFoundOnSide = false;
    bool surfaceFoundOnCloseSide = false;
    bool surfaceFoundOnRegularRaycast = false;
    bool upperBodySurfaceDetected = false;
    bool lowerBodySurfaceDetected = false;
    bool surfaceDetectedAbovePlayer = false;
    bool surfafeDetectedBelowPlayer = false;
    bool surfaceDetectedOnMovementInputRaycast = false;
    int climbContactCount = 0;
    Vector3 contactNormal;
    Vector3 lastClimbNormal;
    float angleDifferenceWithSurface = 0;
    bool adjustingPlayerToSurfaceCollisionDetection = false;
    Vector3 positionToAdjustPlayerToSurfaceCollision;
    float lastTimeCollisionDetectionWithSurfaceNotFound = 0;
    bool playerParentAssigned = false;
    float currentVerticalMovement = 0;
    float currentHorizontalMovement = 0;
    Vector2 rawAxisValues;
    bool moving = false;
    bool movementInputPressed = false;
    bool climbStateActivatedByInput = false;
    bool movementInputPausedActive = false;
    bool movementInputDisabledOnSurface = false;
    bool cancelMovementInputActive = false;
    bool turboActive = false;
    bool pauseTurboActive = false;
    bool increaseClimbSpeedActive = false;
    // The value that setClimbEnabledState() without an argument goes back to. It starts as true,
    // so calling that overload before anything else is stored here asks for climbing to be
    // enabled.
    bool originalClimbEnabled = true;
    Vector3 playerTransformUp;
    Vector3 playerTransformForward;
    engine::RaycastHit hit;
    engine::RaycastHit currentSurfaceHit;
    Vector3 velocityChange;
    bool jumpInputUsed = false;
    float currentClimbRotationSpeed = 0;
    float currentClimbMovementSpeed = 0;
    float currentClimbVelocity = 0;
    // Starts at 1, whereas the configured climbTurboSpeed defaults to 2. getCurrentClimbTurboSpeed
    // reports this current value, not the configured one.
    float currentClimbTurboSpeed = 1;
    std::string previousCameraState;
    float lastTimeMinAngleOnSurfaceReached = 0;
    float lastTimeMaxAngleOnSurfaceReached = 0;
    Vector3 lastSideDirection;
    Vector3 lastSideNormal;
    bool resetAnimatorIDValue = false;
    float lastTimeClimbActive = 0;
    Ref<SceneObject> currentSurfaceDetected;
    Ref<SceneObject> previousSurfaceDetected;
    bool checkTagsToIgnoreOnManualClimbInputActive = false;
    // The start value -1 equals none of the three configured action IDs, so no action looks
    // already set at the beginning.
    int currentIDValue = -1;
    bool firstPersonChecked = false;
    bool thirdPersonChecked = false;
    float lastTimeActivateClimbStateOnNextSurfaceDetectedActive = 0;
    float lastTimeSurfaceNotFound = 0;
    bool climbingOnTopInProcess = false;
    bool isPlayerMovingOn3dWorld = true;
    // This start value has a length of about 1.73 (the square root of 3), so no unit-length
    // surface normal can equal it. The first real normal therefore always differs from it.
    Vector3 lastClimbNormalValue{-1, -1, -1};
    bool stopClimbToWalkOnSurfaceActive = false;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    // Mode slots.
    void updateControllerBehavior() override;
    // Switches the inner climbing state only. The outer climb check is left through
    // disableExternalControllerState.
    void setExternalForceActiveState(bool state) override { setClimbActiveState(state); }
    void setExternalForceEnabledState(bool state) override;
    void setJumpActiveForExternalForce() override { setJumpActive(impulseOnJump); }
    // The impulse is forwarded with the camera direction off, whatever the caller passes for
    // useCameraDirection. Call setClimbImpulseForce directly to choose that option.
    void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) override {
        setClimbImpulseForce(forceAmount, false);
    }
    // Shuts the mode down through the outer climb check, not through setClimbActiveState, and
    // makes the call even when the check is already off.
    void disableExternalControllerState() override { setCheckIfDetectClimbActiveState(false); }
    void checkIfResumeExternalControllerState() override;
    void setCurrentPlayerActionSystemCustomActionCategoryID() override;

    // States.
    void setCheckIfDetectClimbActiveState(bool state);
    void setClimbActiveState(bool state);
    void stopClimbAndDetectState();
    // At the upper edge: hands the character to the climb-over action, or walks it off onto a
    // gently sloped top (the contact-sphere technique only).
    void checkIfTopSurfaceReached();
    void activateGrabSurface();
    // Not const, unlike canUseInput, so do not assume that calling it leaves the object unchanged.
    bool checkIfCanActivateClimbState();
    bool canUseInput() const;

    // Input handlers.
    void inputGrabSurface();
    void inputSetSlideDownState(bool state);
    void inpuSetIncreaseClimbSpeedState(bool state);

    // Takes the impulse as a parameter so that a caller can jump with another strength than
    // impulseOnJump, which remains untouched as the configured default.
    void setJumpActive(Vector3 newImpulseOnJumpAmount);
    void setClimbImpulseForce(Vector3 forceAmount, bool useCameraDirection);
    void stopClimbFromDamageReceived();
    void setClimbPausedState(bool state);
    void setClimbEnabledState(bool state);
    // Shares its name with the one-argument version, so binding either one as a callback needs a
    // cast or a lambda to pick the overload.
    void setClimbEnabledState() { setClimbEnabledState(originalClimbEnabled); }
    void setOriginalClimbEnabledState();
    // Only stores the flag. The call itself does not end a climb check or a climb that is already
    // running.
    void setClimbCheckCanBeUsedState(bool state) { climbCheckCanBeUsed = state; }
    // Only stores the flag; the axis values and movement amounts already held in this object are
    // not cleared by the call.
    void setMovementInputDisabledOnSurfaceState(bool state) {
        movementInputDisabledOnSurface = state;
    }
    // The guard makes repeated calls harmless: while checkIfDetectClimbActive is true nothing
    // happens, so the entry work is not run a second time.
    void enableCheckIfDetectClimbActiveStateExternally() {
        if (!checkIfDetectClimbActive) setCheckIfDetectClimbActiveState(true);
    }
    // The mirror of the call above. It looks at the outer flag only and never at climbActive.
    void disableCheckIfDetectClimbActiveStateExternally() {
        if (checkIfDetectClimbActive) setCheckIfDetectClimbActiveState(false);
    }
    void setActivateClimbStateOnNextSurfaceDetectedActiveState(bool state);
    // Returns moving, which is a different flag from movementInputPressed and
    // isPlayerMovingOn3dWorld.
    bool isPlayerMoving() const { return moving; }
    float getCurrentClimbTurboSpeed() const { return currentClimbTurboSpeed; }
    bool isTurboActive() const { return turboActive; }
    bool isPauseTurboActive() const { return pauseTurboActive; }
    Vector3 getCurrentNormal() const;
    // Written by a physics-sphere follower; kept for it.
    void updateClimbContactCount(int amount) { climbContactCount = amount; }
    // Stores the normal as given, without normalising it. The contact count, this normal and the
    // last climb normal are set by three separate calls, so the writer must update them together
    // to keep them describing the same contact.
    void updateContactNormal(Vector3 normal) { contactNormal = normal; }
    void updateLastClimbNormal(Vector3 normal) { lastClimbNormal = normal; }

    // Surface following with rays, one physics step.
    bool updateRaycastDetectionState(Vector3 currentRaycastPosition,
                                     Vector3 currentRaycastDirection,
                                     float currentFixedUpdateDeltaTime);
    void updateCheckCameraViewState();
    void checkCurrentSurfaceDetected();
    void checkSurfaceAngleToStopClimb();
    void checkTopBottomAndFrontSurfaces();
    void checkEventsOnTurbo(bool state);
    // Surface following with the contact sphere, one physics step; false when the climb ended.
    bool updateCollisionDetectionState(Vector3 currentRaycastDirection,
                                       float currentFixedUpdateDeltaTime);

    // The signed angle from a to b around c, in degrees.
    static float signedAngle(Vector3 a, Vector3 b, Vector3 c);

  private:
    // Ends the climb onto a gently sloped top: the character lands and walks on.
    void stopClimbToWalkOnSurface();
    // Each of the four functions returning engine::Task has its own handle at the end of the
    // class; the jump rotation's is called jumpCoroutine. Keep them paired, so that restarting or
    // stopping one does not touch another.
    engine::Task resetPlayerRotationCoroutine();
    engine::Task resetCameraRotationCoroutine();
    engine::Task rotateCharacterOnJumpCoroutine();
    engine::Task updateCheckIfSurfaceDetectedInFrontCoroutine();
    // Returns a plain pointer, so the caller gains no ownership and must not delete it.
    engine::Transform* body() const;
    Vector3 upPoint() const;
    // Expects a parameter hash and not a name, so the matching animator ID field below must have
    // been filled before it is passed in.
    void setAnimatorInt(int hash, int value);
    void setAnimatorBool(int hash, bool value);
    void setIdleID(int id);
    // Takes a reference, so the caller must already hold a real object. Rule out an empty result
    // before calling.
    bool tagIsIgnored(const SceneObject& object) const;

    // These four IDs are the integer counterparts of the four animator parameter name strings
    // above. They stay 0 until they are filled, and 0 is then no usable hash of those names.
    int externalBehaviorActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    int horizontalAnimatorID = 0;
    int verticalAnimatorID = 0;
    engine::TaskHandle resetPlayerCoroutine;
    engine::TaskHandle resetCameraCoroutine;
    engine::TaskHandle jumpCoroutine;
    engine::TaskHandle checkIfSurfaceDetectedInFrontCoroutine;
};
