/*
 * Enables one named power on whoever takes the pickup, the player or another character. Both steps
 * look up the powers system through the same helper, so no pointer is kept from check to confirm.
 */
#include "src/items/pickupKinds/powerPickup.h"

#include "engine/core/sceneObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/powers/energyPowers/powersAndAbilitiesSystem.h"

namespace {

// Searches the character's children too; a null character gives null.
powersAndAbilitiesSystem* powersOf(SceneObject* character) {
    return character ? character->getComponentInChildren<powersAndAbilitiesSystem>(true) : nullptr;
}

}  // namespace

bool powerPickup::checkIfCanBePicked() {
    return canPickCurrentObject = mainPickupObject && powersOf(characterFinder()) != nullptr;
}

void powerPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (powersAndAbilitiesSystem* powers = powersOf(characterFinder()))
        powers->enableGeneralPower(powerName);
    if (finderIsPlayer) announce(powerName + " Activated");
    mainPickupObject->removePickupFromLevel();
}
