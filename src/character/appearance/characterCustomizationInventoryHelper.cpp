#include "src/character/appearance/characterCustomizationInventoryHelper.h"

#include "src/character/appearance/characterCustomizationManager.h"
#include "src/items/inventory/inventoryListManager.h"

void characterCustomizationInventoryHelper::storeCustomizationElementsAsInventory() {
    inventoryList.clear();
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    inventoryListManager* catalog = mainInventoryListManager.get();
    if (!manager || !catalog) return;
    for (const std::string& name : manager->currentPiecesList) {
        const inventoryInfo* record = catalog->getInventoryInfoFromName(name);
        if (!record) continue;
        // A copy carries the amount and the equipped flag: the catalog's own record keeps its
        // values for every other reader.
        inventoryInfo worn = *record;
        worn.amount = amountOnElements;
        worn.isEquipped = setCharacterElementsEquipped;
        inventoryList.push_back(std::move(worn));
    }
}
