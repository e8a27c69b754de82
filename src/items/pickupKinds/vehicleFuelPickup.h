// Pickup kind for fuel: a vehicle driving in fills its tank; the player stores the fuel
// can in the inventory (to pour at a fuel point later).
#pragma once

#include "src/items/pickups/pickupType.h"

class vehicleFuelPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
