// The item catalogue of the scene. A named scene manager ("Main Inventory Manager").
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventoryInfo.h"
#include "src/prelude.h"

// Holds the item records by value and answers questions about them by name. Code that has no
// reference to the component reaches it through Instance, which needs a null check because nothing
// is registered before getComponentInstance has run.
class inventoryListManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Main Inventory Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // Order matters when two records share a name: the first one wins. Lookups return pointers
    // into this vector, so do not keep them across an insertion or removal.
    std::vector<inventoryInfo> inventoryList;

    static inventoryListManager* Instance();
    void getComponentInstance();

    // Lookups by exact name, first match; none (or -1) when no record matches.
    SceneObject* getInventoryPrefabByName(const std::string& objectName);
    SceneObject* getInventoryMeshByName(const std::string& objectName);
    inventoryInfo* getInventoryInfoFromName(const std::string& objectName);
    // Compared in lower case.
    bool existInventoryInfoFromName(const std::string& objectName) const;
    // Also -1 when the record exists but does not use durability.
    float getMaxDurabilityValueOnObjectByName(const std::string& objectName) const;

    inventoryInfo* getInventoryInfoFromCategoryListByName(const std::string& inventoryObjectName);
    int getInventoryCategoryIndexByName(const std::string& categoryName);
    int getInventoryInfoIndexByName(const std::string& inventoryObjectName);
    void addNewInventoryObject(int categoryIndex, const inventoryInfo& newInventoryInfo);
    void createInventoryPrafab(int categoryIndex, int index);
    void updateInventoryList();

    void awake() override;
    const engine::MessageTable* messageTable() const override;

  private:
    // One reference shared by all components of this type, while instanceInitialized belongs to
    // each of them; registration receives both.
    static engine::Ref<inventoryListManager> _inventoryListManagerInstance;
    bool instanceInitialized = false;
};
