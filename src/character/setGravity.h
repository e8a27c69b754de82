// A zone that changes the gravity of what enters it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setGravity : public engine::Behaviour {
  public:
    // Applies the zone to the collider's object as if it had entered (true) or left the zone.
    // Null and trigger colliders change nothing.
    void checkTriggerType(Collider* col, bool isEnter);
    // The zone's change of gravity on one object; built with the gravity volumes.
    virtual void checkObjectOnGravitySystem(SceneObject* objectToCheck, bool isEnter);
};
