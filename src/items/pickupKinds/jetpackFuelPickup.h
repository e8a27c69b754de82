// Pickup kind that refuels the player's jetpack, or stores a fuel item.
#pragma once

#include "src/items/pickups/pickupType.h"

class jetpackFuelPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
