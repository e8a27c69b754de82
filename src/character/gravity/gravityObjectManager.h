// The up-direction interface of characters and vehicles: what the motor tells the component that
// owns its gravity, and what it asks of it. The base answers for regular gravity.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

class gravityObjectManager : public engine::Behaviour {
  public:
    // The motor landed (true) or left the ground (false).
    virtual void onGroundOrOnAir(bool state) {}
    // A search for a new surface is running.
    virtual bool isSearchingSurface() { return false; }
    // The current up normal (zero in the base: no custom gravity).
    virtual engine::Vector3 getCurrentNormal() { return engine::Vector3::zero(); }
    // The pivot the owner turns while searching.
    virtual engine::Transform* getGravityCenter() { return nullptr; }
    // A gravity search is running (the landing marker then follows the camera).
    virtual bool isPlayerSearchingGravitySurface() { return false; }
    virtual bool isUsingRegularGravity() { return true; }
};
