// Pickup kind that multiplies the experience the player earns for a while.
#pragma once

#include "src/items/pickups/pickupType.h"

class experienceMultiplierPickup : public pickupType {
  public:
    float experienceMultiplierAmount = 0;
    float experienceMultiplierDuration = 0;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
