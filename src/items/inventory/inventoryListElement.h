// A light reference to a catalog entry (category and element index) with the per-instance values
// that differ from the catalog: starting inventories, bank and vendor stock and saves use it.
#pragma once

#include <string>

class inventoryListElement {
  public:
    std::string Name;
    int amount = 0;
    bool infiniteAmount = false;
    std::string inventoryCategoryName;
    std::string inventoryObjectName;
    int categoryIndex = 0;
    int elementIndex = 0;
    float vendorPrice = 0;
    float sellPrice = 0;
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    bool addObjectToList = true;
    bool spawnObject = false;
    bool infiniteVendorAmountAvailable = false;
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;
    // The starting inventory takes this element; false ones are skipped and removed at start-up.
    bool addInventoryObject = true;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    bool objectIsBroken = false;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    int projectilesInMagazine = -1;
};
