// One named category of the item catalog with its records.
#pragma once

#include <string>
#include <vector>

#include "src/items/inventoryInfo.h"

class inventoryCategoryInfo {
  public:
    std::string Name = "New Category";
    Ref<Texture> cateogryTexture;
    Ref<SceneObject> emptyInventoryPrefab;
    std::vector<inventoryInfo> inventoryList;
};
