// The NPC AI package's health component on its NPCs. Damage below zero is ignored, health never
// goes below zero, and death is reported once.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"

namespace engine {

class Transform;

class NpcHealth : public Behaviour {
  public:
    int maxHealth = 100;
    int health = 100;

    // amount after the hit, attacker (may be null)
    Event<int, Transform*> onDamaged;
    Event<> onDeath;

    void damage(int amount, Transform* attacker, const Vector3& ragdollForce = {},
                bool critical = false);
    bool isDead() const { return health <= 0; }
    // The last hit's ragdoll force and critical flag, kept for the package's ragdoll.
    Vector3 lastForce;
    bool lastCritical = false;
};

}  // namespace engine
