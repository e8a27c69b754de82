// Pickup kind that gives the player money: the amount, or a whole number drawn from a range.
// It shows no message of its own: the money display shows the change.
#pragma once

#include "src/items/pickups/pickupType.h"

class moneyPickup : public pickupType {
  public:
    bool useMoneyRandomRange = false;
    Vector2 moneyRandomRange;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};
