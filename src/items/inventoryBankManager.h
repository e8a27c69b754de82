// The bank: a stock of items kept apart from the character. This declaration holds what the bank
// save section reads and restores; the bank's menus come with the bank.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryInfo.h"
#include "src/items/inventoryListElement.h"
#include "src/prelude.h"

class inventoryBankManager : public engine::Behaviour {
  public:
    bool saveCurrentBankInventoryToSaveFile = true;
    // The stock while playing.
    std::vector<inventoryInfo> bankInventoryList;
    // The starting stock; a load replaces it.
    std::vector<inventoryListElement> inventoryListManagerList;
};
