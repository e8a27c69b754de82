// A power that swaps the places of the character and the character, vehicle or loose object it
// aims at: each lands on the ground below where the other stood.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class otherPowers;
class gravitySystem;

class changeObjectsPositionPower : public engine::Behaviour {
  public:
    bool powerEnabled = true;
    LayerMask layer;
    LayerMask groundLayer;
    Ref<otherPowers> powersManager;
    Ref<engine::Transform> mainCameraTransform;
    Ref<engine::Transform> playerTransform;
    Ref<engine::Transform> playerCameraTransform;
    Ref<gravitySystem> gravityManager;

    engine::RaycastHit hit;

    void activatePower();

    const engine::MessageTable* messageTable() const override;
};
