// Item behaviour of fire weapons kept in the inventory: equip and unequip run the equip events
// and abilities. The magazine hand-over on pick and drop (`remainingAmmo`) belongs to the
// fire-weapon manager and waits for it.
#pragma once

#include <string>

#include "src/items/objectOnInventory.h"

class weaponPickup;

class weaponOnInventory : public objectOnInventory {
  public:
    Ref<weaponPickup> mainWeaponPickup;
    bool checkEventsOnChangeEquipState = true;
    // Projectiles in the magazine of a dropped weapon; -1 nothing stored.
    int remainingAmmo = -1;
    std::string weaponName;

    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;
};
