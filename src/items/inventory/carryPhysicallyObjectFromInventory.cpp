/*
 * Puts a dropped object into a character's hands through that character's own grab component. The
 * object learns its player first, then the closest object is selected, and grabObject acts last on
 * that selection.
 */
#include "src/items/inventory/carryPhysicallyObjectFromInventory.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"

void carryPhysicallyObjectFromInventory::carryPhysicalObjectFromInventory(
    SceneObject* currentPlayer) {
    if (!currentPlayer) return;
    auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    grabObjects* grab = registry ? registry->getGrabObjects() : nullptr;
    grabPhysicalObjectSystem* physical = mainGrabPhysicalObjectSystem.get();
    // Both sides must exist before either is changed.
    if (!grab || !physical) return;
    physical->setCurrentPlayer(currentPlayer);
    grab->getClosestPhysicalObjectToGrab();
    grab->grabObject();
}
