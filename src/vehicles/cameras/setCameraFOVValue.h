// Steps or sets a camera's field of view within limits (a zoom lever, a scope dial). The camera
// is the one assigned, else the main player's camera, else the scene's main camera.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setCameraFOVValue : public engine::Behaviour {
  public:
    bool cameraFOVChangeEnabled = true;
    // Degrees per step.
    float changeFOVAmount = 0.4f;
    // Minimum (x) and maximum (y), degrees.
    Vector2 FOVClampValue{1, 179};
    bool getMainPlayerCameraOnScene = false;
    bool mainCameraLocated = false;
    bool showDebugPrint = false;
    Ref<Camera> mainCamera;

    void enableOrDisableCameraFOVChange(bool state) { cameraFOVChangeEnabled = state; }
    void increaseFov();
    void decreaseFOV();
    void setCameraFOV(float value);
    void setFOVClampValueX(float value) { FOVClampValue.x = value; }
    void setFOVClampValueY(float value) { FOVClampValue.y = value; }

  private:
    Camera* camera();
    void step(float sign);
};
