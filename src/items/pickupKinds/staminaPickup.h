// Pickup kind that refills stamina, or stores a stamina item.
#pragma once

#include "src/items/pickups/pickupType.h"

class staminaPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
