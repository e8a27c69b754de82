// The character's camera rig: named camera states, aiming, lock-on and the 2.5D view. This
// declaration holds what the framework core and the input layer read and call.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerCamera : public engine::Behaviour {
  public:
    std::vector<Ref<Camera>> cameraList;
    Vector2 lookAngle;
    bool usingScreenSpaceCamera = false;
    bool useSmoothCameraFollow = false;
    bool changeCameraViewEnabled = true;
    std::string defaultThirdPersonStateName;
    bool useLookTargetIcon = false;
    float maxDistanceToFindTarget = 0;
    float lookAtTargetSpeed = 0;
    bool playerNavMeshEnabled = false;
    Vector3 navMeshCurrentLookPos;

    Ref<Camera> mainCamera;
    Ref<Transform> pivotCameraTransform;
    bool useEventsOnLockOn = false;
    Event<> eventOnLockOnEnd;

    // The engine camera the rig renders with: `mainCamera`, else the scene's main camera, which
    // is then kept.
    Camera* getMainCamera();
    virtual Transform* getPivotCameraTransform() { return pivotCameraTransform.get(); }
    bool isFirstPersonActive() const { return firstPersonActive; }
    virtual bool isPlayerLookingAtTarget() { return lookingAtTarget; }
    virtual Transform* getCurrentTargetToLook() { return targetToLook.get(); }
    void checkIfPlayerIsLookingAtDeadTarget(bool state);
    void checkEventOnLockOnEnd();
    void setPreviousCharacterControl(SceneObject* previousCharacter, Vector3 cameraPosition,
                                     Quaternion cameraRotation, bool firstPerson);
    void enableOrDisableCameraAudioListener(bool state);
    void enableOrDisableMainCamera(bool state);
    void setFollowingMultipleTargetsState(bool state, bool creatingCharactersOnEditor);
    void setMultipleTargetsToFollowList(const std::vector<Ref<Transform>>* newList,
                                        bool creatingCharactersOnEditor);
    virtual bool is2_5ViewActive() { return using2_5ViewActive; }
    virtual Vector3 getOriginalLockedCameraPivotPosition() {
        return originalLockedCameraPivotPosition;
    }
    virtual bool isMoveInXAxisOn2_5d() { return moveInXAxisOn2_5d; }
    // Operations that scene scripting calls to change the view from outside. They keep the
    // camera's own state (view, state name, lock-on and zoom flags); the camera states, the
    // look rotation and the field of view that act on these flags are built with the rig.
    // Switches the view when it differs from the current one (true = first person).
    virtual void changeCameraToThirdOrFirstView(bool state);
    // Takes the camera state of that name, unless full-body awareness is in force.
    virtual void setCameraStateExternally(const std::string& stateName);
    // Starts turning the free third-person camera back behind the character.
    virtual void resetCameraRotation();
    // True allows lock-on again at the original look speed; false forbids it and ends any lock.
    virtual void setLookAtTargetEnabledState(bool state);
    // Starts or ends a lock-on on `objectToLook` as the player's input would.
    virtual void setLookAtTargetStateManual(bool state, Transform* objectToLook);
    // Unless lock-on is forbidden: `currentState` now, `nextState` after `duration` seconds.
    virtual void setLookAtTargetEnabledStateDuration(bool currentState, float duration,
                                                     bool nextState);
    virtual void setOriginalmaxDistanceToFindTargetValue();
    // Lets the rig take input and follow (true) or pauses it (false), as a used device needs.
    void pauseOrPlayCamera(bool state);
    virtual void setOriginalUseLookTargetIconValue();
    virtual void setZoom(bool state);
    // Zoom input allowed as `currentState`, then after `duration` seconds the zoom ends and the
    // input is allowed as `nextState`; a new call restarts the timing.
    virtual void setZoomStateDuration(bool currentState, float duration, bool nextState);
    void setMovingInsideVehicleState(bool state);
    void setOriginalUseSmoothCameraFollowState();
    void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) {
        updatePlayerCameraPositionOnFixedUpdate = state;
    }
    void awake() override;

    // The camera follows the character's position in the physics step (while carried).
    bool updatePlayerCameraPositionOnFixedUpdate = false;
    bool movingInsideVehicle = false;
    // `useSmoothCameraFollow` as scene data set it, taken at creation.
    bool originalUseSmoothCameraFollow = false;

    // Camera state read by the lookups above.
    std::string currentStateName;
    bool fullBodyAwarenessActive = false;
    // Gravity modes, set by the character's gravity component.
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;
    bool firstPersonActive = false;
    bool lookingAtTarget = false;
    Ref<Transform> targetToLook;
    bool lookAtTargetSetByInput = false;
    bool using2_5ViewActive = false;
    Vector3 originalLockedCameraPivotPosition;
    bool moveInXAxisOn2_5d = false;

    // Lock-on availability: `lookAtTargetForcedDisabled` blocks the timed switching until
    // lock-on is allowed again.
    bool lookAtTargetEnabled = false;
    bool canActivateLookAtTargetEnabled = true;
    bool lookAtTargetForcedDisabled = false;
    // Scene values of the settings that callers change for a while and restore.
    float originalLookAtTargetSpeed = 0;
    float originalMaxDistanceToFindTarget = 0;
    bool originalUseLookTargetIconValue = false;
    // Zoom: input allowed, zoomed in.
    bool zoomEnabled = true;
    bool usingZoomOn = false;
    // A turn back behind the character was requested.
    bool resettingCameraRotation = false;

    // The character controlled before the last control switch.
    Ref<SceneObject> previousCharacterControl;
    Vector3 previousCharacterCameraPosition;
    Quaternion previousCharacterCameraRotation;
    bool previousCharacterFirstPerson = false;

  private:
    engine::Task lookAtTargetEnabledDuration(bool currentState, float duration, bool nextState);
    engine::Task zoomStateDuration(bool currentState, float duration, bool nextState);
    engine::TaskHandle lookAtTargetEnabledCoroutine;
    engine::TaskHandle zoomCoroutine;

  public:
    // Following several targets at once (one camera for all local players).
    bool followingMultipleTargets = false;
    std::vector<Ref<Transform>> multipleTargetsToFollowList;
};
