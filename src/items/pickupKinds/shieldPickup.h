// Pickup kind that refills the shield, or stores a shield item.
#pragma once

#include "src/items/pickups/pickupType.h"

class shieldPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
