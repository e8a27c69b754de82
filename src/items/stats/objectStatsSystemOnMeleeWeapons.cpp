#include "src/items/stats/objectStatsSystemOnMeleeWeapons.h"

#include "engine/core/sceneObject.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"

// The melee weapon's own component keeps no character; the grab record on the same object holds
// the character that grabbed it.
void objectStatsSystemOnMeleeWeapons::getMainCharacterGameObject() {
    auto* physical = sceneObject().getComponent<grabPhysicalObjectSystem>();
    if (physical && physical->currentPlayer) mainCharacterGameObject = physical->currentPlayer;
}
