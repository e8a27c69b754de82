// Pickup kind that gives the player experience: the amount, or a draw from a range.
#pragma once

#include "src/items/pickups/pickupType.h"

class experiencePickup : public pickupType {
  public:
    bool useExperienceRandomRange = false;
    Vector2 experienceRandomRange;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
