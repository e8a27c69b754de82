// One slot of the quick-access bar: what it holds and whether it is in use.
#pragma once

#include <optional>

#include "src/items/inventoryInfo.h"

class inventoryQuickAccessSlotElement {
  public:
    struct quickAccessSlotInfo {
        bool slotActive = false;
        // The item standing in the slot, if any.
        std::optional<inventoryInfo> inventoryInfoAssigned;
    };
};
