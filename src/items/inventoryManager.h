// The character's inventory.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryInfo.h"
#include "src/prelude.h"

class inventoryManager : public engine::Behaviour {
  public:
    bool examineObjectBeforeStoreEnabled = false;
    // The slots: one item kind each, or empty (amount 0).
    std::vector<inventoryInfo> inventoryList;

    virtual void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    virtual bool selectCurrentSlotWeaponIfAvailable();
    virtual void selectFirstGeneralWeaponAvailable();
    // The summed amount of the slots of that exact name; -1 when the list is empty or the sum
    // is 0.
    virtual int getInventoryObjectAmountByName(const std::string& inventoryObjectName);
    // Whether a slot of that name is equipped.
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    // True when no slot holds 1 unit or more.
    bool isInventoryEmpty();
    // Whether a slot is an equipped weapon.
    bool isAnyInventoryWeaponEquipped();
};
