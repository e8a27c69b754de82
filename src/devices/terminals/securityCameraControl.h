// The console that watches a security camera: a device with a small 3D joystick and zoom
// buttons. While it is on, the camera's view renders; dragging the joystick (touch or mouse) or
// pushing the movement stick turns the camera, and holding a zoom button changes its field of
// view. The console is on while its component is enabled.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class electronicDevice;
class securityCamera;
class playerComponentsManager;
class playerInputManager;
class usingDevicesSystem;
class playerController;

class securityCameraControl : public engine::Behaviour {
  public:
    LayerMask layer = LayerMask(~0);
    float dragDistance = 1;
    bool controlEnabled = false;
    Vector2 clampTiltX = Vector2(20, 20);
    Vector2 clampTiltZ = Vector2(20, 20);
    Ref<SceneObject> securityCameraGameObject;
    Ref<SceneObject> joystick;
    Ref<Transform> joystickAxisX;
    Ref<Transform> joystickAxisZ;
    Ref<SceneObject> zoomOutButton;
    Ref<SceneObject> zoomInButton;
    Ref<electronicDevice> deviceManager;
    Ref<securityCamera> securityCameraManager;

    // ---- run-time state ----
    bool touching = false;
    Vector2 currentAxisValue;
    Vector3 beginTouchPosition;
    Vector2 lookAngle;
    bool zoomIn = false;
    bool zoomOut = false;
    Ref<Camera> mainCamera;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Ref<playerInputManager> playerInput;
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<playerController> mainPlayerController;
    Ref<SceneObject> currentPlayer;
    bool securityCameraManagerLocated = false;
    float lastTimeDeviceUsed = 0;
    bool touchPlatform = false;

    void onEnable() override { setSecurityCameraControlState(true); }
    void onDisable() override { setSecurityCameraControlState(false); }
    void update() override;

    void setSecurityCameraControlState(bool state);
    // Switch the console on or off on request: a disabled console is enabled (and so switched
    // on), an enabled one disabled, so that its frame update runs exactly while it is on.
    void activateSecurityControl();
    void deactivateSecurityCameraControl();
    void rotateCamera(float x, float y);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle inCoroutine;
    engine::TaskHandle outCoroutine;
    engine::TaskHandle resetCoroutine;
    void pressButton(SceneObject* button, bool pressed);
    void releaseTouch();
    engine::Task resetJoystick();
    engine::Task buttonAnimation(Ref<SceneObject> button, bool pressed);
};
