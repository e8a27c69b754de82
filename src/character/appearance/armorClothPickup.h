// Pickup kind for an armor or cloth piece: it goes into the player's inventory, from which the
// armor and cloth system puts it on.
#pragma once

#include <string>

#include "src/items/pickups/pickupType.h"

class armorClothPickup : public pickupType {
  public:
    std::string objectName;
    // The piece's body category.
    std::string categoryName;
    // Whether the last take went into the inventory.
    bool storePickedObjectOnInventory = false;

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
    void setObjectName(const std::string& newName) { objectName = newName; }
};
