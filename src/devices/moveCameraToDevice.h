// Moves the player's main camera off its rig to a viewpoint in front of a device while the device
// is used, and back when the use ends. Around the flight it puts the player into the using-device
// state: the controller stops taking input, the cursor shows, the HUD's dynamic elements and the
// secondary HUD hide, and everything is restored on the way back. A second mover (a sub-device
// used while the main one is in use) only moves the camera between the two viewpoints.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class playerController;
class playerCamera;
class usingDevicesSystem;
class playerComponentsManager;
class playerWeaponsManager;
class menuPause;
class headBob;
class grabObjects;
class footStepManager;

class moveCameraToDevice : public engine::Behaviour {
  public:
    bool cameraMovementActive = true;
    Ref<SceneObject> cameraPosition;
    bool smoothCameraMovement = true;
    bool useFixedLerpMovement = true;
    float fixedLerpMovementSpeed = 2;
    float cameraMovementSpeedThirdPerson = 1;
    float cameraMovementSpeedFirstPerson = 0.2f;
    bool secondMoveCameraToDevice = false;
    bool unlockCursor = true;
    bool ignoreHideCursorOnClick = false;
    bool setNewMouseCursorControllerSpeed = false;
    float newMouseCursroControllerSpeed = 0;
    bool disablePlayerMeshGameObject = true;
    bool enablePlayerMeshGameObjectIfFirstPersonActive = false;
    bool ignoreFBAActiveIfDisablePlayerMesh = false;
    bool ignoreCameraPositionAdjusmentOnFBA = false;
    bool disableWeaponsCamera = false;
    bool keepWeaponsIfCarrying = false;
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;
    bool disableWeaponsDirectlyOnStart = false;
    bool carryingWeaponsPreviously = false;
    bool firstPersonActive = false;
    bool ignoreMeleeWeaponCheck = false;
    bool carryWeaponOnLowerPositionActive = false;
    bool setPlayerCameraRotationOnExit = false;
    Ref<Transform> playerPivotTransformThirdPerson;
    Ref<Transform> playerCameraTransformThirdPerson;
    Ref<Transform> playerPivotTransformFirstPerson;
    Ref<Transform> playerCameraTransformFirstPerson;
    bool alignPlayerWithCameraPositionOnStartUseDevice = false;
    bool alignPlayerWithCameraPositionOnStopUseDevice = false;
    bool alignPlayerWithCameraRotationOnStartUseDevice = false;
    bool alignPlayerWithCameraRotationOnStopUseDevice = false;
    Ref<Transform> customAlignPlayerTransform;
    bool resetPlayerCameraDirection = false;
    bool disableSecondaryPlayerHUD = true;
    bool disableAllPlayerHUD = false;
    bool disableTouchControls = false;
    bool disableAllDynamicUIElements = true;
    bool disableInteractionTouchButtonOnUsingDevice = false;

    Ref<Transform> cameraParentTransform;
    Vector3 mainCameraTargetPosition;
    Quaternion mainCameraTargetRotation = Quaternion::identity();
    bool deviceEnabled = false;
    Ref<Camera> mainCamera;
    Ref<menuPause> pauseManager;
    Ref<SceneObject> currentPlayer;
    Ref<playerController> currentPlayerControllerManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<headBob> headBobManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<footStepManager> stepManager;
    bool weaponCursorActiveSelfState = false;
    bool previouslyIconButtonActive = false;
    bool movingCamera = false;
    bool ignoreDisablePlayerMeshResult = false;
    bool ignoreMoveCameraFunctionEnabled = false;

    void start() override;

    // Takes the player's parts from its component registry; an empty player only clears it.
    void setCurrentPlayer(SceneObject* player);
    // Starts (true) or ends (false) the device use for this mover.
    void moveCamera(bool state);
    void hasSecondMoveCameraToDevice() { secondMoveCameraToDevice = true; }
    // Breaks the use off: the travel stops, and the camera and the player's state are returned at
    // once, so that the next use starts from the rig again.
    void stopMovement();
    bool isCameraMoving() const { return movingCamera; }
    void setCurrentPlayerUseDeviceButtonEnabledState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    // A camera that hangs at the scene root has no parent to return to: its world pose is kept
    // instead, and the return travels back to it.
    bool cameraAtSceneRoot = false;
    Vector3 cameraHomePosition;
    Quaternion cameraHomeRotation = Quaternion::identity();
    // The local pose the running travel heads for.
    Vector3 travelTargetPosition;
    Quaternion travelTargetRotation = Quaternion::identity();
    engine::TaskHandle cameraState;
    engine::Task adjustCamera();
    void setPlayerUsingDeviceState(bool state);
    // Hides the body while the device is used, or shows a first-person body (`showMeshes`).
    void setPlayerBodyState(bool showMeshes);
    void setScreenElementsState();
    void setCursorElementsState();
    Camera* camera();
};
