// Pickup kind for a melee weapon: stored as an item.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class meleeWeaponPickup : public pickupType {
  public:
    std::string weaponName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setMeleeWeaponName(const std::string& name) { weaponName = name; }
};
