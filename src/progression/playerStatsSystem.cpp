#include "src/progression/playerStatsSystem.h"

// Neutral forms until the stats are built: no stat exists.
float playerStatsSystem::getStatValue(const std::string& statName) {
    return -1.0f;
}
void playerStatsSystem::increasePlayerStat(const std::string& statName, float statExtraValue) {}
void playerStatsSystem::enableOrDisableBoolPlayerStat(const std::string& statName,
                                                      bool boolStateValue) {}
