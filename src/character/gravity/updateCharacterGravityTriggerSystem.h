// A trigger volume inside which the player's up simply follows the up of a transform (for
// example a rotating room).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class updateCharacterGravityTriggerSystem : public engine::Behaviour {
  public:
    bool updateGravityEnabled = true;
    std::string playerTag = "Player";
    bool ignoreUpdateGravityIfCharacterHasDifferentDirection = false;
    float maxGravityAngleDifference = 0;
    bool ignoreRecalculateSurface = false;
    // The character's up is this transform's up; the volume's own when unset.
    Ref<Transform> gravityDirectionTransform;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    // Ignores null and trigger colliders.
    void checkTriggerType(Collider* col, bool isEnter);
    void checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter);
};
