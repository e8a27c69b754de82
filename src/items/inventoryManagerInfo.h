// The save interface of a character's inventory: the slot list and the values the inventory save
// section reads and restores.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryInfo.h"
#include "src/items/inventoryListElement.h"
#include "src/prelude.h"

class inventoryManagerInfo : public engine::Behaviour {
  public:
    // The slots: one item kind each, or empty (amount 0).
    std::vector<inventoryInfo> inventoryList;
    // Slot count; with `infiniteSlots` the list grows as needed.
    int inventorySlotAmount = 0;
    bool infiniteSlots = false;
    bool setInfiniteSlotValuesOnSaveLoad = false;
    bool loadCurrentPlayerInventoryFromSaveFile = true;
    bool saveCurrentPlayerInventoryToSaveFile = true;
    // The save section hands the saved list over before the first frame and sets this.
    bool isLoadingGame = false;
    std::string lastWeaponCarriedOnHandsName;

    // Called by the save section before the first frame, with or without saved data.
    virtual void initializeInventoryValues() {}
};
