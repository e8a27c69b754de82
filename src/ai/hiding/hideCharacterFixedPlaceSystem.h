// A fixed hiding place: a usable device (a wardrobe, a locker, a bush) that takes the player's
// camera to a view inside it and makes the player invisible to computer-run characters. While
// hidden the player looks around, shifts the view and zooms within limits; using the device
// again leaves, and an enemy faction's detection can throw the player out.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class moveCameraToDevice;
class electronicDevice;
class playerController;
class playerCamera;
class playerInputManager;
class playerStatesManager;
class characterFactionManager;
class usingDevicesSystem;
class hideCharacterFixedPlaceSystemPlayerManagement;

class hideCharacterFixedPlaceSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    bool cameraCanRotate = true;
    // Degrees per unit of look input in each physics step, not per second, so changing the physics
    // rate changes how fast the view turns.
    float rotationSpeed = 10;
    // Lowest and highest pitch in degrees, relative to the camera's starting pitch.
    Vector2 rangeAngleX = Vector2(-90, 90);
    // Lowest and highest yaw in degrees, relative to the pivot's starting yaw.
    Vector2 rangeAngleY = Vector2(-90, 90);
    bool useSpringRotation = false;
    // Seconds without look input before the view returns to its rest rotation.
    float springRotationDelay = 1;
    float smoothCameraRotationSpeed = 5;
    bool cameraCanMove = true;
    // Target shift per unit of movement input in each physics step; smoothMoveCameraSpeed sets how
    // fast the pivot follows, in units per second.
    float moveCameraSpeed = 10;
    float smoothMoveCameraSpeed = 5;
    // Limits are offsets from the pivot's starting position, not absolute positions.
    Vector2 moveCameraLimitsX = Vector2(-2, 2);
    Vector2 moveCameraLimitsY = Vector2(-2, 2);
    bool useSpringMovement = false;
    float springMovementDelay = 1;
    // Also decides about the collider: when this is on, the player's main collider stays enabled
    // inside.
    bool checkIfDetectedWhileHidden = false;
    bool setHiddenFov = false;
    // Applied on entering only when setHiddenFov is on and the player's camera is free.
    float hiddenFov = 20;
    bool zoomEnabled = false;
    // Degrees per second while zooming; also passed as the speed of the change to hiddenFov.
    float zoomSpeed = 10;
    // The narrowest (`maxZoom`) and widest (`minZoom`) field of view while zooming.
    float maxZoom = 10;
    float minZoom = 90;
    Ref<Transform> cameraTransform;
    Ref<Transform> pivotTransform;
    Ref<Transform> cameraPositionTransform;
    // Seconds between the switch and its event; switching again within that time drops the waiting
    // event.
    float hideEventDelay = 0;
    float visibleEventDelay = 0;
    // Lets the rotation spring act, but only together with useSpringRotation.
    // changeResetCameraTransfrom flips this and the position switch at run time.
    bool canResetCameraRotation = true;
    bool canResetCameraPosition = true;
    bool useCharacterStateIcon = true;
    std::string visibleCharacterStateName = "Visible";
    std::string notVisibleCharacterStateName = "Not Visible";
    bool activateActionScreen = true;
    std::string actionScreenName = "Use Hide System";
    bool useMessageWhenUnableToHide = false;
    std::string unableToHideMessage;
    float showMessageTime = 0;
    Event<> hidenEvent;
    Event<> visbleEvent;
    Ref<moveCameraToDevice> moveCameraManager;
    Ref<electronicDevice> electronicDeviceManager;
    // Edit-time display only.
    bool showGizmo = false;
    Color gizmoColor;
    float arcGizmoRadius = 0;
    float gizmoArrowLength = 1;
    float gizmoArrowAngle = 20;
    Color gizmoArrowColor = Color::white();

    // ---- run-time state ----
    bool hidingCharacter = false;
    float originalCameraRotationX = 0;
    float originalPivotRotationY = 0;
    // Holds the pivot's starting local position, not the camera's.
    Vector3 originalCameraLocalPosition;
    Quaternion currentCameraRotation = Quaternion::identity();
    Quaternion currentPivotRotation = Quaternion::identity();
    // Yaw in x and pitch in y, as offsets from the starting angles.
    Vector2 currentLookAngle;
    Vector2 currentMoveCameraPosition;
    // The pivot's target local position, which fixedUpdate moves towards.
    Vector3 currentCameraMovementPosition;
    float lastTimeSpringRotation = 0;
    float lastTimeSpringMovement = 0;
    // Result of the last check made outside the place; while true, enableOrDisableHideState does
    // nothing.
    bool characterIsDetected = false;
    Vector2 lookInput;
    Vector2 movementInput;
    bool increaseZoom = false;
    bool decreaseZoom = false;
    float currentFovValue = 0;
    float lastTimeMouseWheelUsed = 0;
    bool mouseWheelUsedPreviously = false;
    // Read once at each switch; when false, the stay has no look, shift or zoom.
    bool currentPlayerCameraIsFree = false;
    // Set when an enemy faction detects the player inside and cleared on leaving, so the forced
    // exit is requested once.
    bool characterFoundInsideHidePlace = false;
    Ref<SceneObject> currentPlayer;
    // This and the references below belong to currentPlayer and are filled by setCurrentPlayer;
    // each can be empty, so the code tests them before use.
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerInputManager> playerInput;
    Ref<playerStatesManager> statesManager;
    Ref<characterFactionManager> playerFactionManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<Collider> mainCollider;
    Ref<Camera> mainCamera;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> playerManagement;

    void start() override;
    void fixedUpdate() override;

    // ---- bound to the device's callbacks in scene data ----
    void enableOrDisableHideState();
    // Has to be called before hiding to have effect, since it returns at once during a stay.
    void checkIfDetected();
    void showUnableToHideMessage();
    void changeResetCameraTransfrom();
    void inputResetCameraTransform();
    void inputSetIncreaseZoomStateByButton(bool state);
    void inputSetDecreaseZoomStateByButton(bool state);
    void inputSetZoomValueByMouseWheel(bool state);
    void setCurrentPlayer(SceneObject* player);
    void setCharacterState(const std::string& stateName);
    void resetCameraInputValues();

    const engine::MessageTable* messageTable() const override;

  private:
    // The waiting event task, kept so the next switch can stop it.
    engine::TaskHandle eventCoroutine;
    engine::Task callEventAfterDelay(bool hiding);
    bool viewMoving() const;
    void updateZoom(float dt);
};
