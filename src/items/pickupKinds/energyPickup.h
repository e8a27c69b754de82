// Pickup kind that refills energy (a character's powers or a vehicle's boost), or stores an energy
// item.
#pragma once

#include "src/items/pickups/pickupType.h"

class energyPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
