// Item behaviour of ammunition kept in the inventory: combined with the weapon that uses it, it
// loads what the weapon can take and reports that amount to the inventory, which charges it.
#pragma once

#include <string>

#include "src/items/itemBehaviours/objectOnInventory.h"

class ammoPickup;

class ammoOnInventory : public objectOnInventory {
  public:
    Ref<ammoPickup> mainAmmoPickup;
    // The weapon the ammunition is for, refreshed from the pickup before each combine.
    std::string ammoName;

    void activateCombineObjectActionOnInventory(SceneObject* currentPlayer,
                                                const inventoryInfo& inventoryInfoToUse) override;
};
