// The character's inventory.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class inventoryManager : public engine::Behaviour {
  public:
    bool examineObjectBeforeStoreEnabled = false;

    void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    bool selectCurrentSlotWeaponIfAvailable();
    void selectFirstGeneralWeaponAvailable();
    int getInventoryObjectAmountByName(const std::string& inventoryObjectName);
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    bool isInventoryEmpty();
    bool isAnyInventoryWeaponEquipped();
};
