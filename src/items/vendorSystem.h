// A vendor: a stock of items with prices. This declaration holds what the vendor save section
// reads and restores; trading comes with the vendor.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryInfo.h"
#include "src/items/inventoryListElement.h"
#include "src/prelude.h"

class vendorSystem : public engine::Behaviour {
  public:
    bool saveCurrentVendorInventoryToSaveFile = true;
    // The stock while playing.
    std::vector<inventoryInfo> vendorInventoryList;
    // The starting stock; a load replaces it.
    std::vector<inventoryListElement> inventoryListManagerList;
};
