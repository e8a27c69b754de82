#include "src/character/playerStatesManager.h"

// Applying a mode (its component groups and events) belongs to the player modes; choosing one
// by name records it as the current mode.
void playerStatesManager::setPlayerModeByName(const std::string& modeName) {
    if (ignoreSetPlayerModeByNameActive) return;
    for (std::size_t i = 0; i < playersMode.size(); ++i) {
        if (!playersMode[i].modeEnabled || playersMode[i].nameMode != modeName) continue;
        currentStateIndex = static_cast<int>(i);
        for (std::size_t j = 0; j < playersMode.size(); ++j) playersMode[j].isCurrentState = j == i;
        currentPlayersModeName = modeName;
        return;
    }
}
