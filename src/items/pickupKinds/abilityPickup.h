// Pickup kind that unlocks an ability for the player or a character with an abilities system
// (and marks the skill of that name unlocked).
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class abilityPickup : public pickupType {
  public:
    std::string abilityName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
