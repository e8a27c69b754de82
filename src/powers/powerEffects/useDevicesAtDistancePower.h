// A power that uses the device, switch or pickup aimed at, from any distance: the character is
// treated as standing in its trigger and the device is used at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class usingDevicesSystem;
class playerInputManager;

class useDevicesAtDistancePower : public engine::Behaviour {
  public:
    bool powerEnabled = false;
    LayerMask layer;
    std::vector<std::string> tagToCheck;
    bool useInfiniteRaycastDistance = true;
    float raycastDistance = 100;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<engine::Transform> mainCameraTransform;
    Ref<playerInputManager> playerInput;
    Ref<Collider> playerCollider;
    Ref<SceneObject> player;

    engine::RaycastHit hit;
    Ref<SceneObject> currentDeviceToUse;

    void activatePower();

    const engine::MessageTable* messageTable() const override;
};
