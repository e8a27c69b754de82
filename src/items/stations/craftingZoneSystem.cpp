/*
 * Sets the placement pause of a character's crafting system when it enters the zone and puts the
 * original state back when it leaves.
 */
#include "src/items/stations/craftingZoneSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftingSystem.h"

// The pause is the inverse of the zone's state: with craftingZoneEnabledState true, entering
// passes false and placement is allowed.
void craftingZoneSystem::checkTrigger(Collider& other, bool entering) {
    if (!setCraftingZoneEnabledState) return;
    SceneObject& character = other.sceneObject();
    if (!character.compareTag(tagToCheck)) return;
    currentPlayer = &character;
    auto* registry = character.getComponent<playerComponentsManager>();
    craftingSystem* facade = registry ? registry->mainCraftingSystem.get() : nullptr;
    if (!facade) return;
    // Pausing ends a placement in progress; leaving restores the state the mode started with.
    if (entering)
        facade->setPlacementActivePausedState(!craftingZoneEnabledState);
    else
        facade->setOriginalPlacementActivePausedState();
}
