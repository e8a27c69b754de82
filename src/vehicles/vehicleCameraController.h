// The camera rig of a vehicle: a rig object that follows the vehicle and turns with its heading,
// with one pivot and camera transform per state (third person, first person). While a player
// drives, that player's main camera is parented to the current state's camera transform (the
// rider system moves it there and back); the rig itself renders nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class IKDrivingSystem;
class playerController;
class playerCamera;

class vehicleCameraController : public engine::Behaviour {
  public:
    struct vehicleCameraStateInfo {
        std::string name;
        bool enabled = true;
        Ref<Transform> pivotTransform;
        Ref<Transform> cameraTransform;
        bool firstPersonCamera = false;
        bool canUnlockCursor = false;
        bool useRotationInput = true;
        bool useCameraSteer = false;
        bool useDeadZone = false;
    };

    std::vector<vehicleCameraStateInfo> vehicleCameraStates;
    vehicleCameraStateInfo currentState;
    Ref<SceneObject> vehicle;
    Ref<IKDrivingSystem> IKDrivingManager;
    // How fast the rig turns toward the vehicle's heading (interpolation progress per second).
    float followRotationSpeed = 4;
    float deadZoneAngle = 0;
    bool cameraPaused = false;
    bool followVehiclePosition = true;
    bool cameraTypeFree = true;
    bool playerMovingOn3dWorld = true;
    bool moveInXAxisOn2_5d = false;

    // ---- run-time state ----
    bool isDriving = false;
    bool checkCameraShakeActive = false;
    Ref<SceneObject> player;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<Camera> mainCamera;
    bool firstPersonActive = false;
    // The running boost shake ("" when none) and whether the view is pulled back.
    std::string currentBoostShake;
    bool boostMoveAwayActive = false;

    void lateUpdate() override;

    void getPlayer(SceneObject* character);
    // Selects the driver's state: the first enabled first- or third-person state.
    void setCameraPosition(bool firstPerson);
    void setFirstPersonCameraState() { setCameraPosition(true); }
    void changeCameraDrivingState(bool state, bool resetRotation);
    void adjustCameraToCurrentCollisionDistance() {}  // the rig keeps a fixed distance
    void setCheckCameraShakeActiveState(bool state) { checkCameraShakeActive = state; }
    // The boost look: the named shake runs (`useShake`) and the view pulls back (`moveAway`)
    // while `state`; false ends both.
    void usingBoost(bool state, const std::string& shakeName, bool useShake, bool moveAway);
    Transform* getCurrentCameraTransform() { return currentState.cameraTransform.get(); }
    Transform* getCurrentCameraPivot() { return currentState.pivotTransform.get(); }
    virtual bool isFirstPersonActive() { return currentState.firstPersonCamera; }
    Vector3 getLookDirection();
    virtual bool isMoveInXAxisOn2_5d() { return moveInXAxisOn2_5d; }

    // How far the view pulls back during a boost.
    float boostMoveAwayDistance = 1.5f;

  private:
    // The rig's place and heading behind the vehicle, snapped when `atOnce`.
    void follow(bool atOnce);
    Ref<Transform> pulledBack_;
};
