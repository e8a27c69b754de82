// Makes the physics engine ignore contacts between a given collider and a main collider, or
// among a list of colliders.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class ignoreCollisionSystem : public engine::Behaviour {
  public:
    bool ignoreCollisionEnabled = true;
    bool useColliderList = false;
    std::vector<Ref<Collider>> colliderList;
    bool activateCheckOnStart = false;
    Ref<Collider> colliderToIgnore;
    bool forceIgnoreCollisionInBetweenObjectsOnColliderList = false;
    Ref<Collider> mainCollider;

    void activateIgnoreCollision(Collider* objectToIgnore);
    // Ignores contacts between `newCollider` and every other live collider of the list.
    void ignoreCollisionOnCollider(Collider* newCollider);

    void start() override;
};
