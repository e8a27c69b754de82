// Finding the item catalog for components that spawn items: the cached one, the catalog's own
// instance, the main manager created on demand, then a search of the scene.
#pragma once

#include "src/prelude.h"

class inventoryListManager;

inventoryListManager* locateItemCatalog(Ref<inventoryListManager>& cached, bool& located);
