// The shakes of a vehicle camera: named states that rotate the current camera transform in a
// sine-cosine-sine pattern each physics step (a boost shake), and shake records that play for
// their duration through one of those states (a hit, a shot). Stopping eases the transform back
// to rest.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/camera/externalShakeInfo.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class vehicleCameraShake : public engine::Behaviour {
  public:
    struct bobStates {
        std::string Name;
        Vector3 eulAmount;
        Vector3 eulSpeed;
        float eulSmooth = 0;
        bool stateEnabled = true;
        bool isCurrentState = false;
    };

    std::vector<bobStates> bobStatesList;
    bool headBobEnabled = true;
    bool shakingActive = false;
    float ResetSpeed = 1;
    bobStates playerBobState;
    bool externalShake = false;
    std::string externalForceStateName = "External Force";
    bool mainCameraAssigned = false;
    Ref<Transform> mainCamera;
    float externalShakeDuration = 0;
    bool vehicleActive = false;
    std::string currentBobStateName;

    void startShake(const std::string& name);
    void stopShake();
    void setExternalShakeState(const externalShakeInfo& shake);
    void getCurrentCameraTransform(Transform* cameraTransform);
    void setVehicleActiveState(bool state) { vehicleActive = state; }
    void stopUpdateCoroutine();

  private:
    engine::TaskHandle resetTask_, durationTask_, stepTask_;
    bobStates* current();
    engine::Task stepShake();
    engine::Task returnToRest();
    engine::Task shakeDuration(float seconds);
};
