// Pickup kind that reveals a map zone: the zone unlocker on the pickup's object does it.
#pragma once

#include "src/items/pickups/pickupType.h"

class mapPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
