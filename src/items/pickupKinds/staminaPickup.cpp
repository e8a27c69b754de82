/*
 * Hands both steps to the inherited refill helpers with the stamina resource.
 */
#include "src/items/pickupKinds/staminaPickup.h"

bool staminaPickup::checkIfCanBePicked() {
    return checkRefillTake(itemResource::stamina, true, false, true);
}

void staminaPickup::confirmTakePickup() {
    confirmRefillTake(itemResource::stamina, "Stamina");
}
