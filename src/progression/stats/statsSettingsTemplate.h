// Starting values of a character's stats, matched to the stats by name.
#pragma once

#include <string>
#include <vector>

#include "src/progression/playerStatsSystem.h"

class statsSettingsTemplate {
  public:
    // Not read by the stats code.
    int characterTemplateID = 0;
    std::vector<playerStatsSystem::statTemplateInfo> statTemplateInfoList;
};
