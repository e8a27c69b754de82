/*
 * Passes values from scene callbacks on to the player's stats system, and does nothing when that
 * reference is empty.
 */
#include "src/progression/externalStatsManager.h"

#include "src/progression/playerStatsSystem.h"

void externalStatsManager::setTemporalStatName(const std::string& statName) {
    if (!statsManagerEnabled) return;
    temporalStatName = statName;
}

void externalStatsManager::updatePlayerStateOfTemporalStat(float statExtraValue) {
    // With no name pending the value is dropped, so a second value needs a new name first.
    if (!statsManagerEnabled || temporalStatName.empty()) return;
    updateStatValueExternally(temporalStatName, statExtraValue);
    // Cleared only after the call, which receives this very string by reference.
    temporalStatName.clear();
}

void externalStatsManager::updateStatValueExternally(const std::string& statName, float newValue) {
    if (!statsManagerEnabled) return;
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        stats->updateStatValueExternally(statName, newValue);
}

void externalStatsManager::updateStatValueExternally(int statIndex, float newValue) {
    if (!statsManagerEnabled) return;
    if (playerStatsSystem* stats = mainPlayerStatsSystem.get())
        stats->updateStatValueExternally(statIndex, newValue);
}
