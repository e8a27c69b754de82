// Pickup kind of fire weapons: stored in the inventory when the player keeps his weapons there,
// else handed to the fire-weapon manager's pick, for the player or for a computer-run character
// out searching for a weapon (a weapon that cannot be given stays in the world, unannounced).
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class weaponPickup : public pickupType {
  public:
    std::string weaponName;
    // Whether the last take stored the weapon in the inventory.
    bool storePickedWeaponsOnInventory = false;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setWeaponName(const std::string& name) { weaponName = name; }
};
