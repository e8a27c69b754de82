#include "src/items/pickupKinds/jetpackFuelPickup.h"

#include "src/items/pickups/pickUpObject.h"

// A direct take gives what the jetpack has room for, up to the pickup's amount; the rest stays.
bool jetpackFuelPickup::checkIfCanBePicked() {
    return checkRefillTake(itemResource::jetpackFuel, true, false, false);
}

void jetpackFuelPickup::confirmTakePickup() {
    confirmRefillTake(itemResource::jetpackFuel, "Jetpack Fuel");
}
