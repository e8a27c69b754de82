// One-shot pushes, explosions and un-freezing for a list of objects or for the own object,
// called from callback lists.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class setRigidbodyStateSystem : public engine::Behaviour {
  public:
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceAmount = 0;
    float explosionRadius = 0;
    float explosioUpwardAmount = 0;
    bool checkToAddRigidbodyIfNotFound = false;
    bool unparentRigidbody = false;
    std::vector<Ref<SceneObject>> rigidbodyList;

    // Un-freezes every listed kinematic body, whatever the argument (scene data binds it with
    // either value to release the bodies).
    void setKinematicState(bool state);
    void addForce(Transform* forceDirection);
    void addExplosiveForce(Transform* explosionCenter);
    void addForceToThis(Transform* forceDirection);
};
