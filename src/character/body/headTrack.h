// The character's head look: in the animator's IK pass the head and upper body turn toward the
// nearest registered look target, else along the camera's look target, else toward a point
// behind the character, with weights that ease in and out. The IK hub calls the pass
// (`updateOnAnimatorIKState`); the component has no frame step of its own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/prelude.h"

class IKSystem;
class headTrackTarget;
class playerCamera;
class playerController;

namespace engine {
class Task;
}

// The inline setters below only write fields and start nothing, so a change shows once other code
// reads the field. Targets arrive from outside: `headTrackTarget` calls `checkHeadTrackTarget` and
// `removeHeadTrackTarget` from its trigger events, not from the IK pass.
class headTrack : public OnAnimatorIKComponent {
  public:
    // A named camera look target that actions switch to.
    struct customHeadTrackToLookInfo {
        // The key that `setCustomHeadTrackToLookInfoByName` takes; names in the list should
        // differ, or one name stands for several targets.
        std::string Name;
        Ref<Transform> headTrackToLookTransform;
        bool adjustDirectionToPreviousHeadTrackToLook = false;
    };

    // ---- Settings ----
    bool headTrackEnabled = true;
    Ref<engine::Animator> animator;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<IKSystem> IKManager;
    bool useHeadRangeRotation = true;
    // The low end sits in x and the high end in y, so the default {-90, 90} spans 180 degrees.
    // Keep x below y when changing a range.
    Vector2 rangeAngleX{-90, 90};
    Vector2 rangeAngleY{-90, 90};
    Ref<Transform> head;
    float headWeight = 1;
    // With the defaults the body gets 0.4 where the head gets 1, so the head does most of the
    // turning.
    float bodyWeight = 0.4f;
    float rotationSpeed = 3;
    float weightChangeSpeed = 2;
    bool useTimeToChangeTarget = false;
    float timeToChangeTarget = 0;
    LayerMask obstacleLayer;
    bool showGizmo = false;
    float gizmoRadius = 0.2f;
    float arcGizmoRadius = 0;
    bool lookInCameraDirection = false;
    Ref<Transform> cameraTargetToLook;
    Vector2 cameraRangeAngleX{-90, 90};
    Vector2 cameraRangeAngleY{-90, 90};
    // A separate pair from `headWeight` and `bodyWeight`: `setHeadWeight` and `setBodyWeight`
    // leave the camera weights as they are.
    float cameraHeadWeight = 1;
    float cameraBodyWeight = 0.4f;
    bool lookInOppositeDirectionOutOfRange = false;
    Ref<Transform> oppositeCameraTargetToLook;
    Ref<Transform> oppositeCameraTargetToLookParent;
    float oppositeCameraParentRotationSpeed = 0;
    bool lookBehindIfMoving = false;
    float lookBehindRotationSpeed = 0;
    float currentParentRotationSpeed = 0;
    bool useDeadZone = false;
    float deadZoneLookBehind = 10;
    bool useHeadTrackTarget = false;
    Ref<Transform> headTrackTargeTransform;
    bool useTargetsToIgnoreList = false;
    std::vector<Ref<SceneObject>> targetsToIgnoreList;
    std::vector<customHeadTrackToLookInfo> customHeadTrackToLookInfoList;
    bool useSmoothHeadTrackDisable = false;
    float maxDistanceToHeadToLookAtCameraTarget = 1;
    bool headTrackActiveWhileAiming = false;
    float longDistance = 1000;
    float lookInOppositeDirectionExtraRange = 20;
    float cameraBodyWeightSpeed = 2;
    bool canUseHeadTrackOnLockedCameraActive = false;

    // ---- Run-time state ----
    bool playerCanLookState = false;
    Ref<Transform> headTrackTargetParent;
    Vector3 originalHeadTrackTargetTransformPosition;
    Vector2 currentRangeAngleX, currentRangeAngleY;
    float currentHeadWeightValue = 0, currentBodyWeightValue = 0;
    // The targets hold references back to this component in `headTrackFoundList` when they store
    // what they find, so a registration can be recorded on both sides.
    std::vector<Ref<headTrackTarget>> lookTargetList;
    float currentHeadWeight = 0, currentBodyWeight = 0;
    // The camera body weight at start, and the value the live weight moves toward.
    float originalCameraBodyWeight = 0;
    // Callers steer the body weight through this field rather than `cameraBodyWeight`, which lets
    // the weight ease instead of jump.
    float cameraBodyWeightTarget = 0;
    float distanceToHead = 0;
    float headHeight = 0;
    float lastTimeTargetChanged = 0;
    Ref<headTrackTarget> currentLookTarget;
    bool currentLookTargetLocated = false;
    Vector3 currentPositionToLook;
    Vector3 currentDirectionToLook, temporalDirectionToLook;
    Vector3 IKDirection, IKTargetDirection;
    bool headTrackPaused = false;
    bool positionToLookFound = false;
    Vector3 positionToLook, headPosition;
    bool lookingInCameraDirection = false, currentTargetVisible = false, targetOnHeadRange = false;
    bool lookingAtRight = false;
    Vector3 currentOppositeCameraParentRotation;
    bool externalHeadTrackPauseActive = false;
    Ref<Transform> cameraPivotTransform, playerCameraTransform;
    bool playerIsAiming = false, isCheckToKeepWeaponAfterAimingWeaponFromShooting = false;
    bool fullBodyAwarenessActive = false;
    bool lookTargetLocated = false;
    float currentHorizontalAngle = 0, currentHorizontalAngleABS = 0;
    Vector3 transformForward, transformUp, transformPosition;
    int lookTargetListCount = 0;
    float temporalHorizontalAngle = 0, temporalVerticalAngle = 0;
    bool originalLookInOppositeDirectionOutOfRangeValue = false;
    // The two side flags start out opposed, with the right side chosen.
    bool checkToLookAtLeft = false, checkToLookAtRight = true;
    bool ignorePlayerCanLookTemporallyActive = false;
    // Keeps hold of the timed pause, so that a running one can be stopped before its duration has
    // passed.
    engine::TaskHandle pauseCanLookStateWithDurationCoroutine;
    Ref<Transform> originalCameraTargetToLook;

    void start() override;
    void updateOnAnimatorIKState() override;

    // Can receive a target it already has: `headTrackTarget::addTagToLocate` restarts the trigger
    // so that characters already inside are detected again.
    void checkHeadTrackTarget(headTrackTarget* target);
    // Must accept a target that is not registered. An enter event is ignored while this component
    // is disabled, but the matching exit event still calls here if it has been enabled since.
    void removeHeadTrackTarget(headTrackTarget* target);
    // Writes both flags at once, so it overrides whatever the two single setters below stored.
    // After a call with true, passing false to only one of them leaves the other set.
    void setHeadTrackSmoothPauseState(bool state) {
        externalHeadTrackPauseActive = useSmoothHeadTrackDisable = state;
    }
    void setExternalHeadTrackPauseActiveState(bool state) { externalHeadTrackPauseActive = state; }
    void setSmoothHeadTrackDisableState(bool state) { useSmoothHeadTrackDisable = state; }
    void setPauseCanLookStateWithDuration(float newDuration);
    void stopSetPauseCanLookStateWithDurationCoroutine();
    void setFullBodyAwarenessActiveState(bool state);
    // Moves the target only; the live weight is untouched here. For example, with a weight of 0.4
    // a call with 0 leaves `cameraBodyWeight` at 0.4 until the easing brings it down.
    void setCameraBodyWeightValue(float newValue) { cameraBodyWeightTarget = newValue; }
    // Depends on the value saved at start; before that the saved value is 0, and so would be the
    // target.
    void setOriginalCameraBodyWeightValue() { cameraBodyWeightTarget = originalCameraBodyWeight; }
    void setNewCameraTargetToLook(Transform* newCameraTargetToLook);
    void setNewCameraTargetToLookAndAdjustDirectionToPrevious(Transform* newCameraTargetToLook);
    void setCustomHeadTrackToLookInfoByName(const std::string& nameToSearch);
    void setOriginalCameraTargetToLook();

    void setCanUseHeadTrackOnLockedCameraActiveState(bool state) {
        canUseHeadTrackOnLockedCameraActive = state;
    }
    // Not the same as the component's own enabled state. Targets test `enabled()` when a character
    // enters, so they keep registering while this flag is false.
    void setHeadTrackEnabledState(bool state) { headTrackEnabled = state; }
    bool isHeadTrackEnabled() const { return headTrackEnabled; }
    void setHeadTrackActiveWhileAimingState(bool state) { headTrackActiveWhileAiming = state; }
    void setHeadWeight(float value) { headWeight = value; }
    void setBodyWeight(float value) { bodyWeight = value; }
    // Leaves the saved original alone, so the next method can undo this one: with false saved, a
    // call with true followed by the restore gives false again.
    void setLookInOppositeDirectionOutOfRangeValue(bool state) {
        lookInOppositeDirectionOutOfRange = state;
    }
    void setOriginalLookInOppositeDirectionOutOfRangeValue() {
        lookInOppositeDirectionOutOfRange = originalLookInOppositeDirectionOutOfRangeValue;
    }
    // Replaces the bone reference only; `headHeight`, `headPosition` and `distanceToHead` keep
    // their values from the previous head.
    void setHeadTransform(Transform* newHead) { head = newHead; }
    // Hands out a plain pointer, null when no transform is set, so callers must check it.
    Transform* getHeadTrackTargetTransform() const { return headTrackTargeTransform.get(); }
    Transform* getHeadTrackTargetParent() const { return headTrackTargetParent.get(); }
    Vector3 getOriginalHeadTrackTargetPosition() const {
        return originalHeadTrackTargetTransformPosition;
    }
    // Edit-time aids: nothing at run time.
    void searchHead() {}
    void updateComponent() {}
    void setHeadTrackEnabledStateFromEditor(bool state) {}

    // The permission test (stores the aiming copies it reads).
    bool playerCanLook();
    Vector3 getLookPosition();
    bool isTargetOnHeadRange(Vector3 direction);
    void lerpWeights(float headWeightTarget, float bodyWeightTarget);
    void getClosestTarget();

  private:
    void turnOppositeParent();
    void updateHeadTrack();
    engine::Task pauseCanLookState(float duration);
};
