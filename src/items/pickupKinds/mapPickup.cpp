#include "src/items/pickupKinds/mapPickup.h"

#include "engine/core/sceneObject.h"
#include "src/items/pickups/pickUpObject.h"

bool mapPickup::checkIfCanBePicked() {
    return canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
}

void mapPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    // The zone unlocker beside this pickup reveals its buildings and floors on the map.
    mainPickupObject->sceneObject().sendMessage("unlockMapZone");
    announce("Map Zone Picked");
    mainPickupObject->removePickupFromLevel();
}
