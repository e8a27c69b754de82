// Pickup kind that gives oxygen (or refills it fully), or stores an oxygen item.
#pragma once

#include "src/items/pickups/pickupType.h"

class oxygenPickup : public pickupType {
  public:
    // Refill to full instead of adding the amount.
    bool refillOxygen = false;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
