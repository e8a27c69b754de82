// A surveillance camera on a two-part mount (a yaw part and a pitch part). Its camera renders
// only while a console watches it; the console's axis turns it within its limits and the zoom
// buttons change its field of view. A player can also steer it by remote control: the override
// input on the camera's object (started with `startOverride`, usually from that input's start
// list) hands it the player's movement and look axes.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class overrideInputManager;

class securityCamera : public engine::Behaviour {
  public:
    float sensitivity = 1;
    Vector2 clampTiltY = Vector2(45, 45);
    Vector2 clampTiltX = Vector2(30, 30);
    Vector2 zoomLimit = Vector2(20, 70);
    bool activated = false;
    float zoomSpeed = 20;
    bool controlOverriden = false;
    float inputRotationSpeed = 5;
    float overrideRotationSpeed = 10;
    Ref<SceneObject> baseX;
    Ref<SceneObject> baseY;
    // The remote-control input: while control is overridden its movement and look axes turn
    // the camera. Taken from the same object when not set.
    Ref<overrideInputManager> overrideInput;
    Ref<Camera> cam;

    // ---- run-time state ----
    Vector2 lookAngle;
    Vector2 axisValues;
    float originalFov = 60;
    Vector2 currentLookAngle;
    float horizontalInput = 0;
    float verticalInput = 0;
    Quaternion currentBaseXRotation = Quaternion::identity();
    Quaternion currentBaseYRotation = Quaternion::identity();

    void start() override;
    void update() override;

    void changeCameraState(bool state);
    void setZoom(float mult);
    void getLookValue(float x, float y) { axisValues = Vector2(x, y); }
    void startOverride() { overrideControlState(true); }
    void stopOverride() { overrideControlState(false); }
    void overrideControlState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    bool setUpDone = false;
    void setUp();
};
