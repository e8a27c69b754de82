/*
 * Returns the caller's cached item catalog, or finds or creates it through the main manager and
 * stores it for the next call.
 */
#include "src/items/inventory/itemCatalogLookup.h"

#include "engine/core/objectQueries.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryListManager.h"

inventoryListManager* locateItemCatalog(Ref<inventoryListManager>& cached, bool& located) {
    // A cache hit leaves `located` as it was.
    if (inventoryListManager* known = cached.get()) return known;
    inventoryListManager* catalog =
        findOrCreateMainManager<inventoryListManager>(inventoryListManager::getMainManagerName());
    cached = catalog;
    located = catalog != nullptr;
    return catalog;
}
