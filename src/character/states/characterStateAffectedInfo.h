// The base of a named status effect on a character (a slow-down, a freeze, ...). The
// character's `characterPropertiesSystem` starts and stops its effects by name.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

class characterStateAffectedInfo : public engine::Behaviour {
  public:
    bool stateEnabled = true;
    std::string stateAffectedName;
    bool stateAffectedActive = false;

    // Starts the effect for a duration with an amount.
    virtual void activateStateAffected(float stateDuration, float stateAmount) {}
    // Switches the effect on or off.
    virtual void activateStateAffected(bool state) {}
    bool isStateAffectedActive() const { return stateAffectedActive; }
};
