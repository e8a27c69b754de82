// Item behaviour of melee weapons kept in the inventory. The melee weapons manager draws and
// sheathes the weapon itself; equip and unequip here only run the equip events and abilities.
// Picking up and dropping keep no state.
#pragma once

#include "src/items/itemBehaviours/objectOnInventory.h"

class meleeWeaponPickup;

class meleeWeaponOnInventory : public objectOnInventory {
  public:
    Ref<meleeWeaponPickup> mainMeleeWeaponPickup;
    bool checkEventsOnChangeEquipState = true;

    void eventOnPickObject(SceneObject*) override {}
    void eventOnDropObject(SceneObject*) override {}
    // Always takes effect: the events (general, then equip or unequip) and the equip abilities
    // run first when `checkEventsOnChangeEquipState` is on.
    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;
};
