// Pickup kind that raises how heavy an object the player can grab.
#pragma once

#include "src/items/pickups/pickupType.h"

class grabObjectsStrengthPickup : public pickupType {
  public:
    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
