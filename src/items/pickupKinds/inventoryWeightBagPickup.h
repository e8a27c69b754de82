// Pickup kind that raises the player's carrying limit by its amount.
#pragma once

#include "src/items/pickups/pickupType.h"

class inventoryWeightBagPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
