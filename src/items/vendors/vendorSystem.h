// The scene vendor: what the shops of a level sell, how many of each, at which buy and sell
// price, from which player level, and whether a bought object is spawned instead of stored.
// Every shop counter without a stock of its own sells from this one stock. It is built on the
// first frame from the starting stock, which a loaded game replaces beforehand.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/prelude.h"

class inventoryListManager;

class vendorSystem : public engine::Behaviour {
  public:
    // The starting stock; a load replaces it before the first frame.
    std::vector<inventoryListElement> inventoryListManagerList;
    // The stock while playing; the shop screen shares its records.
    inventoryStockList vendorInventoryList;
    bool useGeneralBuyPriceMultiplier = false;
    float generalBuyPriceMultiplayerPercentage = 0;
    // Not consulted: the buy switch selects the factors of both prices.
    bool useGeneralSellPriceMultiplier = false;
    float generalSellPriceMultiplayerPercentage = 0;
    bool infiniteVendorAmountAvailable = false;
    // The item catalog, set in scene data (the vendor does not search for it).
    Ref<inventoryListManager> mainInventoryManager;
    // Loading always restores the stock; this switch is not consulted.
    bool loadCurrentVendorInventoryFromSaveFile = false;
    // On by default: the stock is kept with the game unless the designer says not.
    bool saveCurrentVendorInventoryToSaveFile = true;

    void start() override;

    void setNewInventoryListManagerList(const std::vector<inventoryListElement>& newList);
    inventoryStockList& getVendorInventoryList() { return vendorInventoryList; }
    // The stock becomes a list of the given list's record objects, in its order.
    void setVendorInventoryList(const inventoryStockList& newVendorInventoryList);
};
