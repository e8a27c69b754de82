// Lets scene objects set a character's stats from outside through one-argument callback lists:
// a name first (`setTemporalStatName`), then the value for it. Values set the stat; they are
// not added. Everything is ignored while the manager is disabled.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerStatsSystem;

class externalStatsManager : public engine::Behaviour {
  public:
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    bool statsManagerEnabled = true;
    std::string temporalStatName;

    void setTemporalStatName(const std::string& statName);
    // Sets the stat named last to the value, once: the name is cleared after use.
    void updatePlayerStateOfTemporalStat(float statExtraValue);
    void updateStatValueExternally(const std::string& statName, float newValue);
    void updateStatValueExternally(int statIndex, float newValue);
};
