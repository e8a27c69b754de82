// Pickup kind that refills health, or stores a health item in the inventory.
#pragma once

#include "src/items/pickups/pickupType.h"

class healthPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
