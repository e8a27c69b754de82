// Brings a usable object before the player's camera while it is used, and carries it back to
// where it came from when the use ends. While the object is held the player is in the
// using-device state (controller stopped, cursor shown, HUD parts hidden), the object's colliders
// are off (or ignore the player) and it takes the examine layer; all of it is restored once the
// object is back.
#pragma once

#include <string>
#include <vector>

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
class examineObjectSystem;
class headBob;
class footStepManager;

class moveDeviceToCamera : public engine::Behaviour {
  public:
    struct layerInfo {
        Ref<SceneObject> gameObject;
        int layerNumber = 0;
    };

    Ref<SceneObject> deviceGameObject;
    float distanceFromCamera = 0;
    bool rotateObjectOnCameraDirectionEnabled = true;
    bool smoothCameraMovement = true;
    bool useFixedLerpMovement = true;
    float fixedLerpMovementSpeed = 2;
    float cameraMovementSpeedThirdPerson = 2;
    float cameraMovementSpeedFirstPerson = 1;
    float maxZoomDistance = 0;
    float minZoomDistance = 0;
    float zoomSpeed = 0;
    std::string layerToExaminateDevices;
    bool objectHasActiveRigidbody = false;
    Ref<Rigidbody> mainRigidbody;
    bool activateExaminateObjectSystem = false;
    Ref<examineObjectSystem> examineObjectManager;

    bool disablePlayerMeshGameObject = true;
    bool ignoreFBAActiveIfDisablePlayerMesh = false;
    bool keepWeaponsIfCarrying = false;
    bool drawWeaponsIfPreviouslyCarrying = false;
    bool keepOnlyIfPlayerIsOnFirstPerson = false;
    bool disableWeaponsDirectlyOnStart = false;
    bool useBlurUIPanel = false;
    bool disableSecondaryPlayerHUD = true;
    bool disableAllPlayerHUD = false;
    bool disableInteractionTouchButtonOnUsingDevice = true;
    bool setNewMouseCursorControllerSpeed = false;
    float newMouseCursroControllerSpeed = 0;
    bool hideMouseCursorIfUsingGamepad = false;

    Ref<Collider> deviceTrigger;
    bool ignoreDeviceTriggerEnabled = false;
    std::vector<Ref<Collider>> colliderListToDisable;
    std::vector<Ref<Collider>> colliderListButtons;
    bool useListOfDisabledObjects = false;
    std::vector<Ref<SceneObject>> disabledObjectList;

    // ---- run-time state ----
    Ref<Transform> deviceTransform;
    bool deviceEnabled = false;
    Vector3 originalPosition;
    Quaternion originalRotation = Quaternion::identity();
    Ref<Transform> originalDeviceParentTransform;
    float originalDistanceFromCamera = 0;
    Vector3 devicePositionTarget;
    Quaternion deviceRotationTarget = Quaternion::identity();
    std::vector<layerInfo> layerList;
    Ref<SceneObject> currentPlayer;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerController> currentPlayerControllerManager;
    Ref<Camera> mainCamera;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<Collider> playerCollider;
    Ref<menuPause> pauseManager;
    Ref<headBob> headBobManager;
    Ref<footStepManager> stepManager;
    Ref<SceneObject> examineObjectRenderTexturePanel;
    Ref<Transform> examineObjectBlurPanelParent;
    bool carryingWeaponsPreviously = false;
    bool firstPersonActive = false;
    bool ignoreDisablePlayerMeshResult = false;
    bool weaponCursorActiveSelfState = false;
    bool previousCursorVisibleState = false;
    bool ignoreObjectRotation = false;
    bool previouslyActivated = false;
    bool previouslyIconButtonActive = false;
    // The body's flags from before the bring, saved once per bring.
    bool originalKinematicValue = false;
    bool originalUseGravityValue = true;
    bool rigidbodyFrozen = false;

    void start() override;

    void setCurrentPlayer(SceneObject* player);
    // True brings the object before the camera, false returns it.
    void moveCamera(bool state);
    void changeDeviceZoom(bool zoomIn);
    void resetRotation();
    void resetRotationAndPosition();
    void setIgnoreDeviceTriggerEnabledState(bool state) { ignoreDeviceTriggerEnabled = state; }
    void setRigidbodyState(bool state);
    void setColliderListState(bool state);
    void setLayerListState(bool state);
    void setLayerList();
    void checkCameraPosition();
    bool isTravelling() const { return travelling; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle cameraState;
    bool travelling = false;
    engine::Task adjustCamera();
    Camera* camera();
    // The player's side of the use: weapons, body, footsteps, cursor and camera input.
    void setPlayerUsingDeviceState(bool state);
    void setPlayerBodyShown(bool shown);
};
