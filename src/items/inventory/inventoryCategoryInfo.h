// One named category of the item catalog with its records.
#pragma once

#include <string>

#include "src/items/inventory/sharedInventoryInfoList.h"

class inventoryCategoryInfo {
  public:
    std::string Name = "New Category";
    Ref<Texture> cateogryTexture;
    Ref<SceneObject> emptyInventoryPrefab;
    // The records of this category; the catalog's flat list holds the same record objects.
    sharedInventoryInfoList inventoryList;
};
