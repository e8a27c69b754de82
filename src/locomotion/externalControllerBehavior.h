// The base of the exchangeable locomotion behaviours (fly, jetpack, paraglider, swim, ...). This
// declaration holds what the character motor and the force and wind zones call; the behaviours
// themselves are built with the locomotion modes, and the answers here are those of a behaviour
// that is not active.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class externalControllerBehavior : public engine::Behaviour {
  public:
    std::string behaviorName;
    // The behaviour takes jump requests while it is active.
    bool externalControllerJumpEnabled = false;
    bool behaviorCurrentlyActive = false;

    // The active behaviour's per-physics-step update, called by the motor after the ground or
    // air velocity.
    virtual void updateControllerBehavior() {}
    // The wall-running behaviour decides whether to start; called each physics step in the air.
    virtual void checkIfActivateExternalForce() {}
    // Ends the behaviour and hands the character back to the regular motor.
    virtual void disableExternalControllerState() {}
    bool isBehaviorCurrentlyActive() const { return behaviorCurrentlyActive; }
    virtual void setExternalForceEnabledState(bool state) {}
    virtual void setExtraImpulseForce(Vector3 forceAmount, bool useCameraDirection) {}
    virtual void setJumpActiveForExternalForce() {}
    // The paraglider's answer: true unless it is gliding with the character off the ground.
    virtual bool isCharacterOnGround() { return true; }
    // Counts requests for the external force: true adds one, false takes one away (never below
    // 0); the force applies while the count is above 0. Only while the paraglider is enabled.
    virtual void setExternalForceActiveState(bool state) {}
    // Stores the direction and amount of the external force on the gliding character. Only
    // while the paraglider is enabled.
    virtual void updateExternalForceActiveState(Vector3 forceDirection, float forceAmount) {}
};
