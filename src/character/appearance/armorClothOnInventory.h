// Item behaviour of an armor or cloth piece: equipping or unequipping the item in the inventory
// puts the piece on or takes it off through the character's armor and cloth system.
#pragma once

#include "src/items/itemBehaviours/objectOnInventory.h"

class armorClothPickup;

class armorClothOnInventory : public objectOnInventory {
  public:
    // The pickup on the same item template: the piece's name and category.
    Ref<armorClothPickup> mainArmorClothPickup;

    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;
    void eventOnPickObject(SceneObject*) override {}
    void eventOnDropObject(SceneObject*) override {}
};
