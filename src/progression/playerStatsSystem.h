// The character's named stats, number or yes/no. This declaration holds what the framework
// core calls; the stats themselves are built with the progression subsystem.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerStatsSystem : public engine::Behaviour {
  public:
    // The current value of the first stat of that name, -1 when none.
    virtual float getStatValue(const std::string& statName);
    // While stats are active, adds the value to the first stat of that name (clamped to 0 and
    // its maximum when it has one) and raises its increase event.
    virtual void increasePlayerStat(const std::string& statName, float statExtraValue);
    // While stats are active, sets the first stat of that name to the value.
    virtual void enableOrDisableBoolPlayerStat(const std::string& statName, bool boolStateValue);
};
