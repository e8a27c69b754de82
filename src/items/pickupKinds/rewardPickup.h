// Pickup kind that hands the player the rewards of a configured reward giver.
#pragma once

#include "src/items/pickups/pickupType.h"

class objectExperienceSystem;

class rewardPickup : public pickupType {
  public:
    Ref<objectExperienceSystem> mainObjectExperienceSystem;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
