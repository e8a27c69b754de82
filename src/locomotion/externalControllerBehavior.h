// The base of the exchangeable locomotion behaviours (fly, jetpack, paraglider, swim, ...). This
// declaration holds the operations that force and wind zones call on a character's paraglider;
// the behaviours themselves are built with the locomotion modes, and the answers here are those
// of a behaviour that is not active.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class externalControllerBehavior : public engine::Behaviour {
  public:
    // The paraglider's answer: true unless it is gliding with the character off the ground.
    virtual bool isCharacterOnGround() { return true; }
    // Counts requests for the external force: true adds one, false takes one away (never below
    // 0); the force applies while the count is above 0. Only while the paraglider is enabled.
    virtual void setExternalForceActiveState(bool state) {}
    // Stores the direction and amount of the external force on the gliding character. Only
    // while the paraglider is enabled.
    virtual void updateExternalForceActiveState(Vector3 forceDirection, float forceAmount) {}
};
