// When a photo is taken, a ray (or a capsule along it) from the camera finds what was
// photographed and fires that object's capture events.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

class remoteEventOnCameraCaptureSystem : public engine::Behaviour {
  public:
    bool checkObjectFoundOnCaptureEnabled = true;
    engine::LayerMask layermaskToUse;
    float maxRaycastDistance = 20;
    bool sendObjectOnSurfaceDetected = false;
    Ref<SceneObject> objectToSendOnSurfaceDetected;
    bool useCapsuleRaycast = false;
    float capsuleCastRadius = 0;
    // The camera whose view is tested.
    Ref<Transform> cameraTransform;

    void checkCapture();
    void checkObjectDetected(SceneObject* objectToCheck);
    void setNewCameraTransform(Transform* newCamera) { cameraTransform = newCamera; }

    const engine::MessageTable* messageTable() const override;
};
