// Pickup kind that enables a power on the player or a character.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class powerPickup : public pickupType {
  public:
    std::string powerName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
