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
    void changeCameraToThirdOrFirstView(bool state);
    void setCameraStateExternally(const std::string& stateName);
    void resetCameraRotation();
    void setLookAtTargetEnabledState(bool state);
    void setLookAtTargetStateManual(bool state, Transform* objectToLook);
    void setLookAtTargetEnabledStateDuration(bool currentState, float duration, bool nextState);
    void setOriginalmaxDistanceToFindTargetValue();
    void setOriginalUseLookTargetIconValue();
    void setZoom(bool state);
    void setZoomStateDuration(bool currentState, float duration, bool nextState);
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
    bool firstPersonActive = false;
    bool lookingAtTarget = false;
    Ref<Transform> targetToLook;
    bool lookAtTargetSetByInput = false;
    bool using2_5ViewActive = false;
    Vector3 originalLockedCameraPivotPosition;
    bool moveInXAxisOn2_5d = false;

    // The character controlled before the last control switch.
    Ref<SceneObject> previousCharacterControl;
    Vector3 previousCharacterCameraPosition;
    Quaternion previousCharacterCameraRotation;
    bool previousCharacterFirstPerson = false;

    // Following several targets at once (one camera for all local players).
    bool followingMultipleTargets = false;
    std::vector<Ref<Transform>> multipleTargetsToFollowList;
};
