// Whether the current character's inventory holds given items (in given amounts, optionally
// equipped), is empty, or has a weapon equipped.
#pragma once

#include <string>
#include <vector>

#include "src/core/events/QRNConditionInfo.h"

class inventoryManager;

class QRNInventoryConditionSystem : public QRNConditionInfo {
  public:
    struct inventoryConditionInfo {
        std::string inventoryObjectName;
        // 0 or less: the record passes whatever the inventory holds.
        int inventoryAmount = 0;
        bool inventoryIsEquipped = false;
    };

    std::vector<inventoryConditionInfo> inventoryConditionInfoList;
    bool checkIfInventoryIsEmpty = false;
    bool checkIfAnyWeaponIsEquipped = false;
    bool anyWeaponMustBeEquipped = false;

    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    bool checkConditionResult();

  private:
    static bool recordPasses(inventoryManager& inventory, const inventoryConditionInfo& record);
};
