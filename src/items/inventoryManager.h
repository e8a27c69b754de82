// The character's inventory.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class inventoryManager : public engine::Behaviour {
  public:
    bool examineObjectBeforeStoreEnabled = false;

    virtual void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    virtual bool selectCurrentSlotWeaponIfAvailable();
    virtual void selectFirstGeneralWeaponAvailable();
    virtual int getInventoryObjectAmountByName(const std::string& inventoryObjectName);
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    bool isInventoryEmpty();
    bool isAnyInventoryWeaponEquipped();
};
