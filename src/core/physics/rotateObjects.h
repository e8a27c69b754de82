// Constant rotation each physics step, with speed changes, a direction flip and a smooth reset.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class rotateObjects : public engine::Behaviour {
  public:
    Vector3 direccion;
    float speed = 1;
    bool rotationEnabled = true;
    float resetRotationSpeed = 5;
    Ref<Transform> mainTransform;
    engine::TaskHandle rotationCoroutine;

    void enableOrDisableRotation();
    void setRotationEnabledState(bool state);
    void enableRotation() { setRotationEnabledState(true); }
    void disableRotation() { setRotationEnabledState(false); }
    void stopRotation() { stopTask(rotationCoroutine); }
    void increaseRotationSpeedTenPercentage() { speed += speed * 0.1f; }
    void setNewRotationSpeed(float newValue) { speed = newValue; }
    void setRandomDirectionToCurrent();
    // Blends the own transform's local rotation back to the identity over `resetRotationSpeed`
    // seconds; the per-step rotation goes on meanwhile.
    void resetRotation();
    void setEnabledState(bool state) { setEnabled(state); }

    void start() override;
    void fixedUpdate() override;

  private:
    engine::Task resetTask();
};
