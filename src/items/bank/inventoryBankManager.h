// The shared bank of a scene: a stock of items kept apart from the characters, reached through
// the item catalog ("Main Inventory Manager"). It is built on its first frame from its starting
// content, which a loaded game replaces beforehand; only this bank is saved with the game.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/prelude.h"

class inventoryListManager;

class inventoryBankManager : public engine::Behaviour {
  public:
    // The starting content; a load replaces it before the first frame.
    std::vector<inventoryListElement> inventoryListManagerList;
    // The stock while playing.
    inventoryStockList bankInventoryList;
    // Loading always restores the shared bank; this switch is not consulted.
    bool loadCurrentBankInventoryFromSaveFile = false;
    // On by default: a scene's shared bank is kept with the game unless its designer says not.
    bool saveCurrentBankInventoryToSaveFile = true;
    // The item catalog, set in scene data (the bank does not search for it).
    Ref<inventoryListManager> mainInventoryManager;
    // The slot limit that the bank menu applies (adding by name does not).
    bool useMaxInventoryBankSlotsAmount = false;
    int maxInventoryBankSlotsAmount = 0;

    void start() override;

    void setNewInventoryListManagerList(const std::vector<inventoryListElement>& newList);
    inventoryStockList& getBankInventoryList() { return bankInventoryList; }
    void addInventoryObjectByName(const std::string& objectName, int amountToAdd);
    int getInventoryObjectAmountByName(const std::string& inventoryObjectName) const;
    void removeObjectAmountFromInventory(const std::string& objectName, int amountToRemove);
};
