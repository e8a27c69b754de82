// Pickup kind for a melee shield: stored as an item when the melee manager keeps picked
// weapons in the inventory, else handed to the manager to equip.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class meleeShieldPickup : public pickupType {
  public:
    std::string shieldName;
    // Whether the last take stored the shield; kept between takes.
    bool storePickedShieldsOnInventory = false;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setMeleeShieldName(const std::string& name) { shieldName = name; }
};
