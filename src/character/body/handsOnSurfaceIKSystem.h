// Hands on nearby surfaces: each physics step rays from points on the body look for a wall next
// to the character; a found surface gets the hand (with an elbow hint) eased onto the mean hit,
// turned to its mean normal, and the weight fades in; otherwise the hand rests at its no-surface
// targets with weight 0. The IK hub writes the goals in its pass. The hands stand down while any
// other hand user is active, in actions, in first person and in special locomotion.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/raycastHit.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class IKSystem;
class playerController;

namespace engine {
class Task;
}

class handsOnSurfaceIKSystem : public OnAnimatorIKComponent {
  public:
    // Minimum time in seconds between two ray cycles, counted for all hands together.
    static constexpr float handRaycastInterval = 0.05f;

    // One ray along the forward axis of raycastTransform. An empty transform or a cleared
    // raycastEnabled leaves it out of the means.
    struct multipleRayInfo {
        Ref<Transform> raycastTransform;
        bool surfaceFound = false;
        Vector3 hitPoint, hitNormal;
        float rayCastDistance = 0;
        bool raycastEnabled = true;
    };
    // Keeps a hand's goal values (handPosition, handRotation, elbowPosition, handWeight) beside
    // the eased current ones. Goals may jump from step to step; only the current values reach the
    // animator.
    struct handsToSurfaceInfo {
        std::string Name;
        // Reference point for the elbow hint and the minimum distance check; the character's root
        // stands in when it is empty.
        Ref<Transform> raycastTransform;
        bool useMultipleRaycast = false;
        std::vector<multipleRayInfo> raycastTransformList;
        engine::AvatarIKHint IKHint = engine::AvatarIKHint::RightElbow;
        Vector3 elbowPosition, currentElbowPosition;
        bool isRightHand = false;
        engine::AvatarIKGoal IKGoal = engine::AvatarIKGoal::RightHand;
        float handSurfaceOffset = 0;
        float rayCastDistance = 0;
        float currentHandWeight = 0;
        float movementSpeed = 0, rotationSpeed = 0, walkingMovementSpeed = 0;
        bool surfaceFound = false;
        bool useMinDistance = false;
        // currentDistance runs from the reference point to the hand goal, offset included, not to
        // the raw hit.
        float minDistance = 0, currentDistance = 0;
        Vector3 multipleRaycastDirection;
        int numberOfSurfacesFound = 0;
        Vector3 multipleRaycastHitNormal, multipleRaycastHitPoint;
        float handWeight = 0;
        Vector3 handPosition;
        Quaternion handRotation;
        Vector3 currentHandPosition;
        Quaternion currentHandRotation;
        // Read on each return to rest, so moving these transforms moves the rest pose with them.
        Ref<Transform> noSurfaceHandPosition, noSurfaceElbowPosition;
    };

    // ---- Settings ----
    bool adjustHandsToSurfacesEnabled = true;
    LayerMask layerToAdjustHandsToSurfaces;
    // Rate at which currentMovementSpeed nears its target: 2 with a step of 0.02 s closes 4% of
    // the gap.
    float movementSpeedLerpSpeed = 2;
    float waitTimeAfterGroundToCheckSurface = 1.5f;
    float waitTimeAfterCrouchToCheckSurface = 1.5f;
    float weightLerpSpeed = 6;
    // Half the side of a world-aligned box, centred one unit above the root, that hand positions
    // are clamped to.
    float maxHandsDistance = 3;
    float minMovingInputToUseWalkSpeed = 0.5f;
    // Below this weight the hand approaches at its normal speed even while the player walks.
    float minIKWeightToUseWalkSpeed = 0.4f;
    bool pauseHandsOnSurfaceIfCloseCombatActive = false;
    std::vector<handsToSurfaceInfo> handsToSurfaceInfoList;

    // ---- Run-time state ----
    bool usingHands = false;
    bool adjustHandsPaused = false;
    bool smoothBusyDisableActive = false;
    bool handsCheckPausedWithDelayActive = false;
    bool isBusy = false;
    bool showGizmo = false;
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0;
    Ref<engine::Animator> animator;
    Ref<IKSystem> IKManager;
    Ref<playerController> playerControllerManager;
    Ref<Transform> playerTransform;
    Vector3 rayDirection;
    engine::RaycastHit hit;
    float movementSpeed = 0, currentMovementSpeed = 0;
    bool isThirdPersonView = true, onGround = false, movingOnPlatformActive = false, dead = false;
    bool groundChecked = false;
    float lastTimeOnGround = 0;
    bool crouchingChecked = false;
    float lastTimeCrouch = 0;
    Vector3 currentPositionCenter;
    float currentRotationSpeed = 0;
    float originalWeightLerpSpeed = 0;
    bool crouching = false;
    Ref<Transform> rightHandTransform, leftHandTransform;
    Vector3 currentTransformUp, currentTransformForward;
    // Lies far in the past so that the first cycle is not held back by the interval.
    float lastHandRaycastTime = -1e9f;
    Quaternion targetRotation;
    int handsToSurfaceInfoListCount = 0;
    // At or below this weight no goal is written to the animator.
    float minIKValue = 0.001f;
    float currentDeltaTime = 0;
    engine::TaskHandle delayToResumeStateCoroutine;

    void start() override;
    void fixedUpdate() override;
    void updateOnAnimatorIKState() override;

    // Takes effect through playerIsBusy on the next fixedUpdate, not at once.
    void setAdjustHandsPausedState(bool state) { adjustHandsPaused = state; }
    // Has to be set by the time the player becomes busy; otherwise the next fixedUpdate zeroes the
    // weights and there is nothing left to fade.
    void setSmoothBusyDisableActiveState(bool state) { smoothBusyDisableActive = state; }
    // While disabled, both passes return at once, so poses and weights stay at their last values
    // until it is enabled again.
    void setAdjustHandsToSurfacesEnabledState(bool state) { adjustHandsToSurfacesEnabled = state; }
    void setAdjustHandsToSurfacesEnabledStateFromEditor(bool state) {
        setAdjustHandsToSurfacesEnabledState(state);
    }
    void setWeightLerpSpeedValue(float newValue) { weightLerpSpeed = newValue; }
    // Meaningful only after start; before that the stored speed is 0, which would stop the weights
    // from moving.
    void setOriginalWeightLerpSpeed() { weightLerpSpeed = originalWeightLerpSpeed; }
    // Calls do not add up: a new one replaces the wait in progress. The hands ease to rest
    // meanwhile.
    void enableHandsCheckPausedWithDelayActive(float duration);
    void stopUpdateDelayToResumeStateCoroutine();
    bool playerIsBusy() const;
    bool currentWeightInBothHandsEqualTo(float weightValue) const;
    void updateComponent() {}

  private:
    Transform* root() const;
    void setRestTargets(handsToSurfaceInfo& hand);
    void snapToRest(handsToSurfaceInfo& hand);
    engine::Task delayTask(float duration);
};
