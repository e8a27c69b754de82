// Pickup kind for a melee weapon consumable (throwing knives ...): stored as an item.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class meleeWeaponConsumablePickup : public pickupType {
  public:
    std::string weaponConsumableName;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setWeaponConsumableName(const std::string& name) { weaponConsumableName = name; }
};
