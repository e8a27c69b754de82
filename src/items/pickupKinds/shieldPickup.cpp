/*
 * Hands both steps to the inherited refill helpers with the shield resource.
 */
#include "src/items/pickupKinds/shieldPickup.h"

bool shieldPickup::checkIfCanBePicked() {
    return checkRefillTake(itemResource::shield, true, false, true);
}

void shieldPickup::confirmTakePickup() {
    confirmRefillTake(itemResource::shield, "Shield");
}
