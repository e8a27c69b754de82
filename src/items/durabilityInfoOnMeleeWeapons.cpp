/*
 * Takes the grabbed object's current player as the carrier, and leaves the earlier carrier in
 * place when there is none.
 */
#include "src/items/durabilityInfoOnMeleeWeapons.h"

#include "engine/core/sceneObject.h"
#include "src/combat/grabPhysicalObjectSystem.h"

void durabilityInfoOnMeleeWeapons::getMainCharacterGameObject() {
    auto* physical = sceneObject().getComponent<grabPhysicalObjectSystem>();
    if (physical && physical->currentPlayer) mainCharacterGameObject = physical->currentPlayer;
}
