// Pickup kind that only stores its item in the player's inventory (keys, food, materials).
#pragma once

#include "src/items/pickups/pickupType.h"

class inventoryPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
