#include "src/ai/characterFactionManager.h"

// The faction lists live in the faction system of the AI subsystem; until it is built these
// services are neutral and no faction is an enemy.
void characterFactionManager::removeCharacterDeadFromFaction() {}
void characterFactionManager::changeCharacterToFaction(const std::string& factionToChange) {}
void characterFactionManager::addCharacterFromFaction() {}
bool characterFactionManager::isCharacterEnemy(const std::string& characterToCheckFacionName) {
    return false;
}
