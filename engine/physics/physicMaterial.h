// Surface values of a collider: friction and bounciness, and how they combine with the other
// collider's at a contact. An asset shared by any number of colliders; edits apply to contacts
// that start after them.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/physics/physicsTypes.h"

namespace engine {

class PhysicMaterial : public Object {
  public:
    PhysicMaterial() : Object("Physic Material") {}
    explicit PhysicMaterial(std::string name) : Object(std::move(name)) {}
    PhysicMaterial(std::string name, float dynamicFriction, float staticFriction, float bounciness)
        : Object(std::move(name)),
          dynamicFriction(dynamicFriction),
          staticFriction(staticFriction),
          bounciness(bounciness) {}

    // Friction while sliding, and while at rest (a contact that starts with less than 0.05 m/s
    // of sliding uses the static value). Bullet solves one Coulomb coefficient per contact.
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;  // 0 no bounce, 1 no energy lost
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Combines two values under the stronger of two modes.
    static float combine(float a, PhysicMaterialCombine modeA, float b,
                         PhysicMaterialCombine modeB);
};

}  // namespace engine
