// The item catalog of the scene: one record per item, grouped into categories. A named scene
// manager ("Main Inventory Manager"): the first one of a scene registers, later ones remove
// themselves. Lookups return the catalog's own records; callers copy them before giving them
// per-character state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryCategoryInfo.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/sharedInventoryInfoList.h"
#include "src/prelude.h"

class inventoryObject;
class inventoryBankManager;
class fullCraftingBlueprintInfoTemplateData;

class inventoryListManager : public engine::Behaviour {
  public:
    static constexpr const char* mainManagerName = "Main Inventory Manager";
    static std::string getMainManagerName() { return mainManagerName; }

    // Every record of every category, in category order; all name and object lookups walk it.
    // It holds the categories' own record objects (see `updateSingleInventoryList`).
    sharedInventoryInfoList inventoryList;
    // The categories: the authority from which `updateSingleInventoryList` derives the flat list.
    std::vector<inventoryCategoryInfo> inventoryCategoryInfoList;
    // The bank whose stock the bank save section keeps.
    Ref<::inventoryBankManager> mainInventoryBankManager;
    // The crafting blueprints, read for the pieces that items break into.
    Ref<fullCraftingBlueprintInfoTemplateData> mainFullCraftingBlueprintInfoTemplateData;

    static inventoryListManager* Instance();
    void getComponentInstance();

    // Lookups by exact name or display object, first match.
    inventoryInfo* getInventoryInfoFromName(const std::string& objectName);
    // Compared in lower case.
    bool existInventoryInfoFromName(const std::string& objectName) const;
    SceneObject* getInventoryPrefabByName(const std::string& objectName);
    SceneObject* getInventoryMeshByName(const std::string& objectName);
    Texture* getInventoryObjectIconByName(const std::string& inventoryObjectName);
    // 0 for an unknown name.
    int getInventoryObjectAmountPerUnitByName(const std::string& inventoryObjectName) const;
    // Among records that use durability; -1 when none.
    float getMaxDurabilityValueOnObjectByName(const std::string& objectName) const;
    inventoryInfo* getInventoryInfoFromInventoryGameObject(const SceneObject* objectToFind);
    // -1 for an object no record has.
    int getInventoryAmountPerUnitFromInventoryGameObject(const SceneObject* objectToFind) const;
    SceneObject* getInventoryPrefab(const SceneObject* inventoryGameObject);
    // The item component in the record's world template or its children.
    inventoryObject* getInventoryObjectComponentByInventoryGameObject(
        const SceneObject* inventoryGameObjectToSearch);

    // The pickup templates that the named item breaks into, paired with their amounts
    // (appended to `amountList`); null when no blueprint has that name.
    std::optional<std::vector<SceneObject*>> getDisassemblePiecesOfCraftingObjectByName(
        const std::string& objectName, std::vector<int>& amountList);

    // Lookups that walk the categories.
    inventoryInfo* getInventoryInfoFromCategoryListByName(const std::string& inventoryObjectName);
    int getInventoryCategoryIndexByName(const std::string& categoryName) const;
    // The record's index inside its own category; -1.
    int getInventoryInfoIndexByName(const std::string& inventoryObjectName) const;
    ::inventoryBankManager* getMainInventoryBankManager() const {
        return mainInventoryBankManager.get();
    }

    // Appends a record to a category (and so to the flat list), with the category's name and
    // index. An index past the categories is refused with a warning.
    void addNewInventoryObject(int categoryIndex, const inventoryInfo& newInventoryInfo);
    // Rebuilds the flat list from the categories (holding the categories' record objects, not
    // copies) and sets each record's category name, category index and element index.
    void updateSingleInventoryList();
    // Re-index, then give every record's world template a copy of its record.
    void updateInventoryList();
    // Edit-time icon and template tools: nothing at run time.
    void createInventoryPrafab(int categoryIndex, int index);

    // Puts one pickup of an item into the world at `positionToInstantiate`'s pose. Null when the
    // template has no item component (the new object stays in the scene).
    static SceneObject* spawnInventoryObject(const SceneObject* currentInventoryObjectPrefab,
                                             const Transform& positionToInstantiate, int amount,
                                             const inventoryInfo& newInventoryInfo);
    SceneObject* spawnInventoryObjectByName(const std::string& objectName, int amount,
                                            Vector3 position, Quaternion rotation);

    void awake() override;
    void start() override;
    const engine::MessageTable* messageTable() const override;

  private:
    static engine::Ref<inventoryListManager> _inventoryListManagerInstance;
    bool instanceInitialized = false;
};
