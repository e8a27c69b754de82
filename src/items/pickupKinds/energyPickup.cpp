/*
 * Both steps pass itemResource::energy to the shared refill helpers, which do the work.
 */
#include "src/items/pickupKinds/energyPickup.h"

bool energyPickup::checkIfCanBePicked() {
    return checkRefillTake(itemResource::energy, true, true, true);
}

void energyPickup::confirmTakePickup() {
    confirmRefillTake(itemResource::energy, "Energy");
}
