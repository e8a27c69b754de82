// A power that turns the world's gravity toward the surface aimed at; its secondary use may also
// turn the character's own gravity and every vehicle's toward it, and push every character.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class otherPowers;
class gravitySystem;
class vehicleGravityControl;

class changeGlobalGravityPower : public engine::Behaviour {
  public:
    bool powerEnabled = true;
    LayerMask layer;
    bool changeGlobalGravityOnSecondaryPowerActive = false;
    bool changeGravityOnVehicles = false;
    bool changeGravityOnCharacter = false;
    bool pushNPCS = false;
    std::string messageNameToSend = "pushCharacter";
    std::vector<std::string> ignoreTagList;
    Ref<otherPowers> powersManager;
    Ref<engine::Transform> mainCameraTransform;
    Ref<gravitySystem> gravityManager;

    std::vector<Ref<vehicleGravityControl>> vehicleGravityControlList;
    engine::RaycastHit hit;

    void activatePower();
    void activateSecondaryPower();
    // The world's gravity as it was before this power first changed it comes back when the
    // power goes with its scene, so the change does not outlive the level.
    void onDestroy() override;

    const engine::MessageTable* messageTable() const override;

  private:
    // The aimed surface: a solid collider without a rigid body.
    bool aimAtSurface();
    void setGlobalGravity(Vector3 normal);

    std::optional<Vector3> originalGravity;
};
