// The camera rig of a vehicle: a scene object of its own that follows the vehicle's position
// (never its child) and keeps its own rotation, with named camera states under it, each a pivot
// and a camera transform behind the pivot. While a player drives, that player's main camera is
// parented to the current state's camera transform, so the rig decides what the driver sees:
// look input turns a free state, a fixed state swings back behind the vehicle's heading, walls
// pull the camera in at once and let it ease out, a boost pulls it back, zoom narrows the view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/camera/cameraControllerManager.h"
#include "src/camera/externalShakeInfo.h"
#include "src/prelude.h"

class IKDrivingSystem;
class playerController;
class playerCamera;
class vehicleHUDManager;
class vehicleWeaponSystem;
class inputActionManager;
class vehicleGravityControl;
class vehicleCameraShake;
namespace engine {
class Task;
}

class vehicleCameraController : public cameraControllerManager {
  public:
    struct vehicleCameraStateInfo {
        std::string name;
        Ref<Transform> pivotTransform;
        Ref<Transform> cameraTransform;
        bool useRotationInput = false;
        Vector2 xLimits;
        Vector2 yLimits;
        bool rotateMainCameraOnFirstPerson = false;
        bool useNewCameraFov = false;
        float newCameraFov = 0;
        bool enabled = false;
        bool firstPersonCamera = false;
        bool smoothTransition = false;
        bool cameraFixed = false;
        float rotationDamping = 3;
        bool allowInputRotationOnCameraFixed = false;
        float delayToSetCameraToFixedDirection = 3;
        bool setCameraOnCharacterMountPoint = false;
        std::string mountPointNameToUse = "Head";
        Vector3 mountPointPositionOffset;
        bool setNearClipPlaneValue = false;
        float nearClipPlaneValue = 0;
        bool useIdentityRotation = false;
        bool canUnlockCursor = false;
        bool useCameraSteer = false;
        bool useDeadZoneForCameraSteer = false;
        float deadZoneAngle = 0;
        bool canUseZoom = true;
        float zoomSpeed = 120;
        float zoomFovValue = 17;
        float verticalRotationSpeedZoomIn = 2.5f;
        float horizontalRotationSpeedZoomIn = 2.5f;
        float originalDist = 0;
        Vector3 originalPivotPosition;
    };
    struct shakeSettingsInfo {
        bool useDamageShake = false;
        bool sameValueBothViews = false;
        bool useDamageShakeInThirdPerson = false;
        externalShakeInfo thirdPersonDamageShake;
        bool useDamageShakeInFirstPerson = false;
        externalShakeInfo firstPersonDamageShake;
    };

    // ---- look speeds ----
    float firstPersonVerticalRotationSpeed = 5;
    float firstPersonHorizontalRotationSpeed = 5;
    float thirdPersonVerticalRotationSpeed = 5;
    float thirdPersonHorizontalRotationSpeed = 5;
    float currentVerticalRotationSpeed = 0;
    float currentHorizontalRotationSpeed = 0;
    float originalFirstPersonVerticalRotationSpeed = 0;
    float originalFirstPersonHorizontalRotationSpeed = 0;
    float originalThirdPersonVerticalRotationSpeed = 0;
    float originalThirdPersonHorizontalRotationSpeed = 0;
    // ---- smoothing ----
    bool useSmoothCameraRotation = false;
    bool useSmoothCameraRotationThirdPerson = false;
    float smoothCameraRotationSpeedVerticalThirdPerson = 10;
    float smoothCameraRotationSpeedHorizontalThirdPerson = 10;
    bool useSmoothCameraRotationFirstPerson = false;
    float smoothCameraRotationSpeedVerticalFirstPerson = 10;
    float smoothCameraRotationSpeedHorizontalFirstPerson = 10;
    float currentCameraUpRotation = 0;
    float currentSmoothCameraRotationSpeedVertical = 0;
    float currentSmoothCameraRotationSpeedHorizontal = 0;
    Quaternion currentPivotRotation = Quaternion::identity();
    // ---- distance ----
    float clipCastRadius = 0.16f;
    float backClipSpeed = 0;
    float maximumBoostDistance = 0;
    float cameraBoostSpeed = 0;
    float smoothBetweenState = 0;
    // ---- states ----
    std::string currentStateName;
    int cameraStateIndex = 0;
    std::vector<vehicleCameraStateInfo> vehicleCameraStates;
    shakeSettingsInfo shakeSettings;
    Ref<SceneObject> vehicle;
    Ref<Transform> vehicleTransformToFollow;
    int layer = ~0;
    // ---- switches ----
    bool cameraChangeEnabled = false;
    bool cameraPaused = false;
    bool zoomEnabled = false;
    bool isFirstPerson = false;
    bool usingZoomOn = false;
    vehicleCameraStateInfo currentState;
    bool smoothTransitionsInNewCameraFov = false;
    bool drivingVehicle = false;
    bool sendCurrentCameraTransformOnChangeState = false;
    Event<Transform*> eventToSendCurrentCameraTransformOnChangeState;
    bool resetCameraRotationOnGetOff = false;
    // ---- follow ----
    bool useSmoothCameraFollow = false;
    float smoothCameraFollowSpeed = 0;
    float smoothCameraFollowMaxDistance = 0;
    float smoothCameraFollowMaxDistanceSpeed = 0;
    Vector3 cameraVelocity;
    // ---- links to the vehicle's parts ----
    Ref<IKDrivingSystem> IKDrivingManager;
    Ref<vehicleHUDManager> hudManager;
    // The vehicle's weapons; when unset, those of the state hub.
    Ref<vehicleWeaponSystem> weaponManager;
    Ref<inputActionManager> actionManager;
    Ref<vehicleGravityControl> gravityControl;
    Ref<Rigidbody> mainRigidbody;
    Ref<vehicleCameraShake> shakingManager;
    // ---- working values ----
    float cameraSpeed = 0;
    float currentCameraDistance = 0;
    float originalCameraDistance = 0;
    float currentOriginalDistValue = 0;
    float originalCameraFov = 0;
    Vector2 lookAngle;
    Vector2 mouseAxis;
    Vector3 nextPivotPositon;
    bool boosting = false;
    bool releaseCamera = false;
    bool pickCamera = false;
    bool followVehiclePosition = true;
    bool firstCameraEnabled = false;
    // ---- the driver ----
    Ref<SceneObject> player;
    Ref<playerController> playerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> currentLockedCameraTransform;
    // ---- fixed-camera values ----
    float fixedRotationAmount = 0;
    float vehicleSpeed = 0;
    float forwadDirection = 1;
    float upRotationAmount = 0;
    // ---- view flags ----
    bool playerMovingOn3dWorld = true;
    bool cameraTypeFree = true;
    bool moveInXAxisOn2_5d = false;
    bool isGamePaused = false;
    bool cameraShakeLocated = false;
    float lastTimeCameraInputUsed = -1;
    bool checkCameraShakeActive = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // ---- answers of the camera controller base ----
    bool isFirstPersonActive() override { return isFirstPerson; }
    bool isMoveInXAxisOn2_5d() override { return moveInXAxisOn2_5d; }
    Vector3 getOriginalLockedCameraPivotPosition() override;
    Transform* getLockedCameraTransform() override { return currentLockedCameraTransform.get(); }

    // ---- the driving hand-over (vehicleCameraControllerStates.cpp) ----
    void getPlayer(SceneObject* character);
    void setCameraPosition(bool firstPerson);
    void changeCameraDrivingState(bool state, bool resetCameraRotationWhenGetOn);
    void adjustCameraToCurrentCollisionDistance();
    void setCheckCameraShakeActiveState(bool state);
    // ---- boost and shakes ----
    void usingBoost(bool state, const std::string& shakeName, bool useBoostCameraShake,
                    bool moveCameraAwayOnBoost);
    void setDamageCameraShake();
    void setCameraExternalShake(const externalShakeInfo& shake);
    // ---- states ----
    void setCameraState(const std::string& name);
    void setCameraStateByName(const std::string& name);
    void setFirstPersonCameraState();
    void setFirstOrThirdPerson(bool firstPerson);
    void changeCameraPosition();
    // ---- zoom and look speeds ----
    void setZoom(bool state);
    void disableZoom();
    void changeRotationSpeedValue(float vertical, float horizontal);
    void setOriginalRotationSpeed();
    // ---- queries and small setters ----
    Vector3 getLookDirection();
    void updateTo2_5dor3dWorld(bool state);
    void resetCameraRotation();
    void resetCameraTransformRotation();
    void setVehicleAndCameraParent(Transform* newParent);
    void startOrStopFollowVehiclePosition(bool state) { followVehiclePosition = state; }
    void pauseOrPlayVehicleCamera(bool state) { cameraPaused = state; }
    Transform* getCurrentCameraPivot() { return currentState.pivotTransform.get(); }
    Transform* getCurrentCameraTransform() { return currentState.cameraTransform.get(); }
    Transform* getVehicleMainCameraTransform() { return currentState.cameraTransform.get(); }
    Transform* getVehicleCameraControllerTransform() { return &transform(); }
    Vector2 getVehicleLookAngle() const { return lookAngle; }
    bool isVehicleCameraPaused() const { return cameraPaused; }
    bool isCameraTypeFree() const { return cameraTypeFree; }
    bool isPlayerMovingOn3dWorld() const { return playerMovingOn3dWorld; }
    bool gameIsPaused() const;
    // ---- input actions ----
    const engine::MessageTable* messageTable() const override;
    void inputChangeCamera();
    void inputZoom();
    void inputTakeCapture();

    // One collision step of the camera distance: how far behind the pivot the camera may sit.
    float checkCameraCollision();
    // The heading error of a fixed state (degrees to turn about the rig's up).
    void computeFixedRotationAmount();

  private:
    bool started_ = false;
    engine::TaskHandle distanceBlend_;
    float distanceVelocity_ = 0;

    void firstFrame();
    void rotateFree(float step);
    void rotateFixed(float step);
    void updateCameraPositionOnCameraStateChange(bool smoothHandOver);
    void placeOnMountPoint();
    // The weapons aim with the current state's camera and its rotation-input flag.
    void sendCameraToWeapons();
    void keepUpWithVehicleGravity();
    bool inputAllowed() const;
    engine::Task distanceBlendTask(Vector3 oldPivotPosition);
};
