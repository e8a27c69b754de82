// Pickup kind of ammunition: stored in the inventory as an item, or handed to the weapon of
// that name in the finder's weapons manager; a finder without that weapon is refused with
// `unableToPickAmmoMessage`.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class ammoPickup : public pickupType {
  public:
    // The weapon the ammunition is for.
    std::string ammoName;
    std::string unableToPickAmmoMessage = "You haven't weapons with this ammo type";

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setAmmoName(const std::string& name) { ammoName = name; }
};
