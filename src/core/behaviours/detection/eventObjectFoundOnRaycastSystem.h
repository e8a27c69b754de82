// Casts a ray and raises events on the object it finds, once per newly found object.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class eventObjectFoundOnRaycastSystem : public engine::Behaviour {
  public:
    bool checkObjectsEnabled = true;
    Ref<Transform> raycastTransform;
    float rayDistanceToCheckObjectFound = 0;
    LayerMask layerToCheckObjectFound;
    // Read in start() only; changing it later neither starts nor ends the repeated check.
    bool checkObjectsOnUpdate = false;
    bool checkEventsOnFoundCaptureSystem = true;
    // Has an effect only with checkEventsOnFoundCaptureSystem on and a capture component on the
    // found object; the extra call then follows the plain one.
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;
    bool showDebugPrint = false;
    bool checkEventsOnRemoteEventSystem = false;
    std::string remoteEventToCall;
    bool useRemoteEventList = false;
    // These names are called in order, not removed, when useRemoteEventList is on.
    std::vector<std::string> removeEventNameList;
    bool useEventToCallObjecObjectDetected = false;
    Event<> eventToCallOnObjectDetected;

    // Run-time state.
    engine::RaycastHit hit;
    Ref<SceneObject> currentObjectDetected;
    Ref<SceneObject> previousObjectDetected;
    // Set once a transform has been seen and never cleared here; setRaycastTransform can still
    // swap the transform, since each cast reads it anew.
    bool raycastTransformLocated = false;

    void start() override;

    void checkObjectWithRaycast();
    // Starts one more checking task; earlier ones keep running.
    void activateRaycastDetectionOnUpdate();
    void setRaycastTransform(Transform* newTransform) { raycastTransform = newTransform; }
    void setCheckObjectsEnabledState(bool state) { checkObjectsEnabled = state; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task checkTask();
};
