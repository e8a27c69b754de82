#include "src/items/inventory/itemCatalogLookup.h"

#include "engine/core/objectQueries.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryListManager.h"

inventoryListManager* locateItemCatalog(Ref<inventoryListManager>& cached, bool& located) {
    if (inventoryListManager* known = cached.get()) return known;
    inventoryListManager* catalog = inventoryListManager::Instance();
    if (!catalog) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            inventoryListManager::getMainManagerName(), componentClass::of<inventoryListManager>(),
            true);
        catalog = inventoryListManager::Instance();
    }
    if (!catalog) catalog = engine::findObjectOfType<inventoryListManager>();
    cached = catalog;
    located = catalog != nullptr;
    return catalog;
}
