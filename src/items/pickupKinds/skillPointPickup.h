// Pickup kind that gives the player skill points.
#pragma once

#include "src/items/pickups/pickupType.h"

class skillPointPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
