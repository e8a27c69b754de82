// The grappling hook: the character throws a hook along its aim; where the ray hits, the tip is
// fixed to the surface and the character is pulled in a straight line toward it, or swings on a
// rope anchored there (a separate swing body on a spring joint). It is not a locomotion mode: it
// pauses or ends the current mode while the hook is on and resumes the character after.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
// Forward declarations are enough here because these types appear only as return types or inside
// Ref and pointers. A source file that defines or calls a method returning Task, or that uses a
// referenced component, has to include the full header itself.
class Task;
class SpringJoint;
}  // namespace engine
class playerController;
class playerCamera;
class gravitySystem;

class objectToAttractWithGrapplingHook;
// The object pull has three steps that share the fields below: setUpAttractionOnAttach picks the
// target and copies its values, applyAttractionForces moves it, and releaseAttractedObject hands
// it back and clears the references. They talk through these fields and not through parameters, so
// the order matters.
class grapplingHookSystem : public engine::Behaviour {
  public:
    struct otherExternalControllerInfo {
        std::string Name;
        bool useEventsOnExternalController = false;
        Event<> eventToPauseExternalController;
        Event<> eventToResumeExternalController;
    };

    // General settings.
    bool grapplingHookEnabled = true;
    float maxRaycastDistance = 100;
    LayerMask layerToCheckSurfaces;
    float minDistanceToAttract = 0.5f;
    bool applySpeedOnHookStop = false;
    float extraSpeedOnHookStopMultiplier = 1;
    float extraForceOnHookStopMultiplier = 4;
    float maxForceToApplyOnHookStop = 40;
    bool rotatePlayerTowardTargetDirection = false;
    bool useSwingForcesActive = false;
    bool checkExternalControllerStatesToIgnore = false;
    std::vector<otherExternalControllerInfo> otherExternalControllerInfoList;
    bool avoidListOfExternalControllerStates = false;
    std::vector<std::string> externalControllerToAvoidList;
    int customActionCategoryID = -1;
    int regularActionCategoryID = -1;
    bool changeCameraStateOnThirdPerson = false;
    std::string cameraStateNameOnGrapplingHookActivate;
    std::string cameraStateNameOnGrapplingHookDeactivate;
    bool keepCameraStateActiveWhileOnAir = false;
    bool changeFovOnHookActive = false;
    float changeFovSpeed = 0;
    float regulaFov = 0;
    float increaseSpeedFov = 0;
    bool useCameraShake = false;
    std::string regularCameraShakeName;
    std::string increaseCamaraShakeName;
    bool setAnimatorState = false;
    std::string hookStartActionName;
    std::string hookEndActionName;
    int hookStartActionID = 0;
    int hookEndActionID = 0;
    std::string actionActiveAnimatorName = "Action Active";
    std::string actionIDAnimatorName = "Action ID";
    float minDistancePercentageToUseHookEndAction = 0.1f;
    bool useAnimationToThrowHook = false;
    bool useAnimationToThrowHookOnlyOnGround = false;
    std::string throwHookAnimationName;
    float throwHookAnimationDuration = 0;
    bool checkIfSurfaceDetectedBeforeAnimation = false;
    bool useEventsOnGrapplingHook = false;
    Event<> eventOnGrapplingHookActivate;
    Event<> eventOnGrapplingHookDeactivate;
    Event<Vector3> eventWithDirectionOnHookActive;
    bool useEventsOnChangeCameraView = false;
    Event<> eventOnSetFirstPersonView;
    Event<> eventOnSetThirdPersonView;
    // Fired by applyAttractionForces when the tip was missing and a new one had to be created, so
    // that listeners holding the old transform can switch to the new one.
    Event<engine::Transform*> eventToSendNewGrapplingHookTipTransform;
    // Gates the "component found" message of the object pull; the warning about a missing
    // rigidbody is logged regardless of it.
    bool showDebugPrint = false;
    bool showGizmo = false;
    // Pulling objects that carry `objectToAttractWithGrapplingHook`: their speed at normal and
    // increased speed, the end distance, and an upward push at the start.
    bool attractObjectsEnabled = true;
    // Used as a speed, not a force: the unit direction times this value is written to the body's
    // velocity, so the object's mass plays no part. With 10 the object comes at 10 units per
    // second; with the default 0 it gets no pull.
    float regularAttractionForce = 0;
    // Takes the place of the regular value while increaseSpeedActive is set; it is not added to
    // it. Left at 0, speeding up would take the pull away.
    float increasedAttractionForce = 0;
    // The test is "distance <= value", so 0 lets go only when the tip is exactly at the
    // character's point. A target with custom values replaces this field.
    float minDistanceToStopAttractObject = 0;
    bool addUpForceForAttraction = false;
    // Added to the velocity along the character's up axis, so it is also in units of speed.
    float upForceForAttraction = 0;
    // Counted from lastTimeHookActive with a strict "less than", so 0 gives no push at all.
    float addUpForceForAttractionDuration = 0;
    // Run-time values in practice: each set-up at attachment resets this flag and the offset, then
    // copies them from the target if there is one. A value entered here by hand does not outlast
    // the first attachment.
    bool useHookTargetPostionOffset = false;
    Vector3 hookTargetPositionOffset;

    // Pull and swing settings.
    float regularMovementSpeed = 6;
    float increasedMovementSpeed = 0;
    float inputMovementMultiplier = 3;
    float airControlAmount = 20;
    bool useVerticalMovementOnHook = false;
    bool ignoreBackWardsMovementOnHook = false;
    bool addVerticalFallingSpeed = false;
    float verticalFallingSpeed = 0;
    float rotatePlayerSpeed = 0;
    float minAngleDifferenceToRotatePlayer = 0;
    float gravityForceDown = 9.8f;
    float gravityForceDownMultiplier2_5d = 0.8f;
    float hookPullForceOnGround = 300;
    float hookPullForceOnAir = 300;
    float hookPullForceMultiplier2_5d = 0.2f;
    engine::ForceMode hookPullForceMode = engine::ForceMode::Force;
    float hookManualPullForce = 130;
    float hookManualExtendForce = 130;
    float swingDamper = 6;
    float swingDamper2_5d = 2;
    float airControlPrecisionRegularSpeed = 3;
    float airControlPrecisionIncreasedSpeed = 7;
    engine::ForceMode swingForceMode = engine::ForceMode::Impulse;
    float maxSwingSpeedClamp = 40;
    float durationAutoPullOnThrowHookOnGround = 0.5f;
    float durationAutoPullOnThrowHookOnAir = 0.5f;
    bool useMaxSwingLength = false;
    float maxSwingLength = 0;
    float raycastDistanceToCheckBelowPlayer = 5;
    bool checkIfTooCloseToGroundToStopSwing = false;
    float minDistanceToStopSwingOnGroundDetected = 0;
    bool onlyCheckIfCloseToGroundWhenAutomaticPullNotActive = false;
    bool manualPullEnabled = true;
    bool manualExtendEnabled = true;
    bool jumpOnSwingEnabled = true;
    Vector3 jumpOnSwingForceAmount;
    Vector3 jumpOnSwingForceAmount2_5d{0, 5, 0};
    bool useSwingJumpOnAir = false;
    int swingJumpOnAirID = 39475;
    int swingMovingPassCenterID = 92783;
    int swingMovingForwardID = 92782;
    bool chainNextSwingIfInputHold = false;
    float minTimeToKeepSwingBeforeNext = 1;
    float minWaitTimeToThrowNextSwing = 0.5f;
    bool stopSwingHoldChainIfNotSurfaceLocated = true;
    float probabilityToUseJumpOnSwingEnd = 30;
    bool getClosestSurfaceIfNotFoundOnMainRaycast = false;
    Vector2 swingClosestSurfaceAngleSearchRange{-40, 40};
    bool checkIfObjectStuck = true;
    float timeToStopHookIfStuck = 2;
    float minDistanceToCheckStuck = 1;

    // Scene references.
    Ref<engine::Transform> grapplingHookTipTransform;
    Ref<engine::Transform> playerControllerTransform;
    Ref<playerController> mainPlayerController;
    // The leading :: starts the name lookup at global scope, where the class is declared above.
    Ref<::gravitySystem> mainGravitySystem;
    Ref<engine::Transform> mainCameraTransform;
    Ref<Rigidbody> mainRigidbody;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Animator> mainAnimator;
    Ref<Rigidbody> mainSwingRigidbody;
    Ref<Collider> mainSwingCollider;
    Ref<engine::SpringJoint> swingJoint;

    // Run-time state.
    bool grapplingHookActive = false;
    bool grapplingHookUpdateActive = false;
    // The "armed" half of the two-step removal; set-up raises it itself before calling removeHook
    // when the pull cannot go on.
    bool checkingToRemoveHookActive = false;
    // True only after the target has accepted the pull through setAttractObjectState(true), so
    // finding the component is not enough.
    bool attractingObjectActive = false;
    // Decided anew at each attachment from the target. It also picks the branch in
    // releaseAttractedObject, so it must still hold its value when the release runs.
    bool attractPlayerActive = false;
    Ref<engine::Transform> currentGrapplingHookTarget;
    Vector3 currentRaycastPosition;
    Vector3 currentRaycastDirection;
    // Must be filled before setUpAttractionOnAttach runs, which takes the object from its
    // collider.
    engine::RaycastHit hit;
    // Also the start of the window for the upward push, so changing it during an object pull would
    // shift or restart that push.
    float lastTimeHookActive = 0;
    bool lastTimeHookActivatedPlayerOnGround = false;
    float initialDistanceToTarget = 0;
    // In the object pull this is character to tip; releaseAttractedObject measures it again to the
    // body for its grab and use ranges.
    float currentDistance = 0;
    bool closeToReachTargetChecked = false;
    bool isCameraTypeFree = true;
    bool isPlayerMovingOn3dWorld = true;
    bool firstPersonActive = false;
    bool previoslyFirstPersonActive = false;
    bool throwAnimationInProcess = false;
    bool addJointAfterFinishingThrowAnimationActive = false;
    bool swingRaycastDetected = false;
    engine::RaycastHit swingRacyastCheck;
    bool increaseSpeedActive = false;
    // Copied from the target together with the reset flag below. Set-up returns before it touches
    // either of them when the hit object has no component.
    bool ignoreApplySpeedOnHookStopOnPlayer = false;
    bool resetPlayerSpeedOnHookStop = false;
    bool ignoreApplySpeedOnHookStopTemporally = false;
    // During an object pull this is the whole velocity given to the object, upward push included,
    // not the character's.
    Vector3 lastVelocityAdded;
    bool checkinGrapplingHookCameraStateAfterDeactivate = false;
    Vector3 currentForceToApply;
    Vector3 movementDirection;
    float currentMovementSpeed = 0;
    // In the object pull this holds only the unit direction from the tip to the character; the
    // speed is multiplied in later.
    Vector3 pullForceToApply;
    Vector3 pullForceToApplyNormalize;
    float angleToTargetDirection = 0;
    bool manualPullActive = false;
    bool manualExtendActive = false;
    bool automaticPullActive = false;
    float lastTimeAutomaticPullActive = 0;
    Vector3 swingMovementDirection;
    float angleWithCenter = 0;
    bool swingPassCenterChecked = false;
    float lastTimeSwingPassCenterChecked = -1;
    bool swingHoldInputActive = false;
    float lastTimeSwingHoldStopped = -1;
    float lastTimeObjectMoving = 0;
    float lastDistanceToObject = 0;
    // Chosen again on every pull step from the custom or the general distance, so writing to it
    // from outside has no lasting effect.
    float currentMinDistanceToStopAttractObject = 0;
    Ref<objectToAttractWithGrapplingHook> currentobjectToAttractWithGrapplingHook;
    // The vehicle as a whole when the hook hit something that belongs to one, otherwise the object
    // that owns the hit collider.
    Ref<SceneObject> currentObjectToAttract;
    // Filled only for an accepted object pull; it is not set when the character is the one being
    // pulled.
    Ref<Rigidbody> currentRigidbodyToAttract;
    // Has to be raised before removeHook is called, because the release passes it on to the target
    // and then clears it.
    bool attractionHookRemovedByDistance = false;
    // This flag and the four values after it are wiped at each attachment and copied from the
    // target, so one object's settings do not carry over to the next.
    bool useCustomForceAttractionValues = false;
    float customMinDistanceToStopAttractObject = 0;
    bool customAddUpForceForAttraction = false;
    float customUpForceForAttraction = 0;
    float customAddUpForceForAttractionDuration = 0;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    // Throw, attach and release.
    void inputThrowGrapplingHook();
    // Goes through the armed check, so a single call may only arm the removal and leave the hook
    // on; removeHook is the direct way.
    void inputRemoveGrapplingHook() { checkRemoveGrapplingHook(); }
    void inputThrowGrapplingHookIfTargetLocated();
    void checkThrowGrapplingHook();
    void calculateRaycastValues();
    // A removal request: releases only when armed, and arms in any case; ends a held chain.
    void checkRemoveGrapplingHook();
    void removeGrapplingHook();
    // Releases at once.
    void removeHook();
    void pauseOrResumePlayerState(bool state);
    void setGrapplingHookEnabledState(bool state);
    // Stores the pointer as given, null included; nothing else about a running pull is updated
    // here.
    void setGrapplingHookTarget(engine::Transform* newTarget) {
        currentGrapplingHookTarget = newTarget;
    }
    // Ignored while the hook is off, for both true and false, so callers have to set it after the
    // hook has become active.
    void setIgnoreApplySpeedOnHookStopTemporallyState(bool state) {
        if (grapplingHookActive) ignoreApplySpeedOnHookStopTemporally = state;
    }
    // Changes only the flag; a pull already running is not ended here.
    void setAttractObjectsEnabled(bool state) { attractObjectsEnabled = state; }
    void setUseSwingForcesActiveState(bool state) { useSwingForcesActive = state; }
    void checkExternalControllerBehaviorToPause(const std::string& behaviorName);
    void setCurrentPlayerActionSystemCustomActionCategoryID(bool state);
    void checkEventsOnGrapplingHook(bool state);
    bool isGrapplingHookActive() const { return grapplingHookActive; }

    // Pull and swing.
    void updateGrapplingHookState();
    void applyHookForces();
    // The object pull: the set-up at attachment (false when the hook must come off), the pull
    // step, and the release.
    bool setUpAttractionOnAttach();
    // May end the hook from inside, so a caller should not count on the target or body references
    // still being set afterwards.
    void applyAttractionForces();
    // Does nothing without a target, and clears the target itself, so a second call in a row has
    // no effect.
    void releaseAttractedObject();
    // Must run while the current target is still set, since the event names are read from it.
    void callAttractRemoteEvents(bool start);
    void updateSwingForces(Vector3 characterPoint, Vector3 targetPoint);
    void addJoint(Vector3 anchor);
    void removeJoint();
    void checkIfObjectIsMoving();
    bool checkGetClosestSurfaceIfNotFoundOnMainRaycast(float rightAngle);
    static Vector3 TransformDirectionHorizontal(const engine::Transform& t, Vector3 v);
    static Vector3 ToHorizontal(Vector3 v);
    void inputIncreaseOrDecreaseMovementSpeed(bool state);
    void inputSetManualPullActiveState(bool state);
    void inputSetManualExtendActiveState(bool state);
    void inputToggleManualPullActiveState();
    void inputUseJumpOnSwing();
    void inputSetSwingHoldInputActive(bool state);

  private:
    engine::Task throwAnimationTask();
    engine::Task grapplingHookUpdateTask();
    engine::Task landingCheckTask();
    engine::Task swingChainTask();
    void startUpdateTask();
    void stopUpdateTask();
    // The swing aim of a throw: the aim ray, the closest-surface search and the below-the-
    // character test; true when a swing point was found and kept.
    bool swingAim();
    void endSwingWithDraw();
    void setRopeLimits(float distance);
    // The object pull uses this one point for its stop distance, its direction and the grab range,
    // so moving it shifts all three.
    Vector3 characterPoint() const;
    Vector3 targetPoint() const;
    // The object pull dereferences the result directly, so a character transform must be present
    // whenever a target is handled.
    engine::Transform* character() const;
    void setActionID(int id);

    int actionActiveAnimatorID = 0;
    int actionIDAnimatorID = 0;
    engine::TaskHandle throwAnimationCoroutine;
    engine::TaskHandle updateCoroutine;
    engine::TaskHandle landingCoroutine;
    engine::TaskHandle swingChainCoroutine;
};
