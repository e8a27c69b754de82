// The pieces a character wears, as an inventory list: what a character's save or a vendor reads
// as that character's equipped items.
#pragma once

#include "src/items/inventory/inventoryManagerInfo.h"
#include "src/prelude.h"

class characterCustomizationManager;
class inventoryListManager;

class characterCustomizationInventoryHelper : public inventoryManagerInfo {
  public:
    bool setCharacterElementsEquipped = true;
    int amountOnElements = 1;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    Ref<inventoryListManager> mainInventoryListManager;

    // Refills the inventory list with the catalog's record of each worn piece (pieces the
    // catalog lacks are skipped), each with `amountOnElements` and `setCharacterElementsEquipped`.
    void storeCustomizationElementsAsInventory();
};
