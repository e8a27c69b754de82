// Item behaviour of fire weapons kept in the inventory: equip and unequip run the equip events
// and abilities; a drop stores the magazine on the dropped object and the next pick-up hands it
// back to the character's weapon of the pickup's name.
#pragma once

#include <string>

#include "src/items/itemBehaviours/objectOnInventory.h"

class IKWeaponSystem;
class weaponPickup;

class weaponOnInventory : public objectOnInventory {
  public:
    Ref<weaponPickup> mainWeaponPickup;
    bool checkEventsOnChangeEquipState = true;
    // Projectiles in the magazine of a dropped weapon; -1 nothing stored.
    int remainingAmmo = -1;
    std::string weaponName;

    void eventOnPickObject(SceneObject* currentPlayer) override;
    void eventOnDropObject(SceneObject* currentPlayer) override;
    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;

  private:
    // The character's fire weapon named by the pickup; null without one or without a manager.
    IKWeaponSystem* weaponOf(SceneObject* currentPlayer);
};
