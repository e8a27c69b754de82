// Pickup kind that gives the player's inventory extra slots: as many as its item record holds.
#pragma once

#include "src/items/pickups/pickupType.h"

class inventoryExtraSpacePickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
