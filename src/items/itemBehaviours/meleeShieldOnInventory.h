// Item behaviour of melee shields kept in the inventory: equipping and unequipping the item
// equips or unequips the shield of the same name on the character's melee weapons manager, and
// using it draws or sheathes that shield.
#pragma once

#include <string>

#include "src/items/itemBehaviours/objectOnInventory.h"

class meleeShieldPickup;
class meleeWeaponsGrabbedManager;

class meleeShieldOnInventory : public objectOnInventory {
  public:
    // The shield pickup of the same template; its `shieldName` names the shield.
    Ref<meleeShieldPickup> mainMeleeShieldPickup;

    // Runs the use's side effects, then draws or sheathes the shield. Reports no units: the
    // shield stays in the inventory.
    void activateUseObjectActionOnInventory(SceneObject* currentPlayer, int amountToUse) override;
    void eventOnPickObject(SceneObject*) override {}
    void eventOnDropObject(SceneObject*) override {}
    // The manager's result of equipping (true) or unequipping (false) the shield; false without
    // a components registry or a melee weapons manager.
    bool setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) override;

  private:
    std::string shieldName() const;
    static meleeWeaponsGrabbedManager* managerOf(SceneObject* currentPlayer);
};
