/*
 * Serves the item catalog and spawns world objects from it. The categories own the order of the
 * records, and a flat list shares the same record objects for most lookups. A record added to a
 * category is missing from the flat list until updateSingleInventoryList rebuilds it;
 * updateInventoryList also writes the records into their prefabs. The instance is registered in
 * awake, and the use sounds are prepared in start.
 */
#include "src/items/inventory/inventoryListManager.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/textCase.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingBlueprintInfoTemplateData.h"
#include "src/items/crafting/fullCraftingBlueprintInfoTemplateData.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"

engine::Ref<inventoryListManager> inventoryListManager::_inventoryListManagerInstance;

inventoryListManager* inventoryListManager::Instance() {
    return _inventoryListManagerInstance.get();
}

void inventoryListManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _inventoryListManagerInstance, instanceInitialized);
}

void inventoryListManager::awake() {
    getComponentInstance();
}

void inventoryListManager::start() {
    // Works on the flat list, so records added after start don't get their use sound prepared
    // here.
    for (inventoryInfo& info : inventoryList) info.InitializeAudioElements();
}

const engine::MessageTable* inventoryListManager::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &inventoryListManager::getComponentInstance);
    return &table;
}

// The match is exact, including case, and the first of several equal names wins. The pointer leads
// to the shared catalog record, so a change made through it shows in the category as well.
inventoryInfo* inventoryListManager::getInventoryInfoFromName(const std::string& objectName) {
    for (inventoryInfo& info : inventoryList)
        if (info.Name == objectName) return &info;
    return nullptr;
}

bool inventoryListManager::existInventoryInfoFromName(const std::string& objectName) const {
    // Unlike getInventoryInfoFromName this ignores case: with "Medkit" in the catalog, "medkit"
    // exists here but is not found there.
    const std::string wanted = toLowerText(objectName);
    for (const inventoryInfo& info : inventoryList)
        if (toLowerText(info.Name) == wanted) return true;
    return false;
}

SceneObject* inventoryListManager::getInventoryPrefabByName(const std::string& objectName) {
    inventoryInfo* info = getInventoryInfoFromName(objectName);
    // Null stands both for an unknown name and for a known item without a prefab.
    return info ? info->inventoryObjectPrefab.get() : nullptr;
}

SceneObject* inventoryListManager::getInventoryMeshByName(const std::string& objectName) {
    inventoryInfo* info = getInventoryInfoFromName(objectName);
    return info ? info->inventoryGameObject.get() : nullptr;
}

Texture* inventoryListManager::getInventoryObjectIconByName(
    const std::string& inventoryObjectName) {
    inventoryInfo* info = getInventoryInfoFromName(inventoryObjectName);
    return info ? info->icon.get() : nullptr;
}

int inventoryListManager::getInventoryObjectAmountPerUnitByName(
    const std::string& inventoryObjectName) const {
    for (const inventoryInfo& info : inventoryList)
        if (info.Name == inventoryObjectName) return info.amountPerUnit;
    // An unknown name gives 0, the same as an item that is not a pack; the lookup by display
    // object returns -1 instead.
    return 0;
}

// Returns -1 for an unknown name and also for an item that doesn't use durability.
float inventoryListManager::getMaxDurabilityValueOnObjectByName(
    const std::string& objectName) const {
    for (const inventoryInfo& info : inventoryList)
        if (info.useDurability && info.Name == objectName) return info.maxDurabilityAmount;
    return -1;
}

inventoryInfo* inventoryListManager::getInventoryInfoFromInventoryGameObject(
    const SceneObject* objectToFind) {
    // Without this test a null argument would match the first record that has no display object.
    if (!objectToFind) return nullptr;
    for (inventoryInfo& info : inventoryList)
        if (info.inventoryGameObject.get() == objectToFind) return &info;
    return nullptr;
}

int inventoryListManager::getInventoryAmountPerUnitFromInventoryGameObject(
    const SceneObject* objectToFind) const {
    if (objectToFind)
        for (const inventoryInfo& info : inventoryList)
            if (info.inventoryGameObject.get() == objectToFind) return info.amountPerUnit;
    return -1;
}

SceneObject* inventoryListManager::getInventoryPrefab(const SceneObject* inventoryGameObject) {
    inventoryInfo* info = getInventoryInfoFromInventoryGameObject(inventoryGameObject);
    return info ? info->inventoryObjectPrefab.get() : nullptr;
}

inventoryObject* inventoryListManager::getInventoryObjectComponentByInventoryGameObject(
    const SceneObject* inventoryGameObjectToSearch) {
    // The component found belongs to the shared prefab, not to a spawned copy, so changes to it
    // affect later spawns.
    SceneObject* prefab = getInventoryPrefab(inventoryGameObjectToSearch);
    return prefab ? prefab->getComponentInChildren<inventoryObject>(true) : nullptr;
}

// Searches the categories directly, so it also finds a record that the flat list has not taken in
// yet.
inventoryInfo* inventoryListManager::getInventoryInfoFromCategoryListByName(
    const std::string& inventoryObjectName) {
    for (inventoryCategoryInfo& category : inventoryCategoryInfoList)
        for (inventoryInfo& info : category.inventoryList)
            if (info.Name == inventoryObjectName) return &info;
    return nullptr;
}

int inventoryListManager::getInventoryCategoryIndexByName(const std::string& categoryName) const {
    for (size_t i = 0; i < inventoryCategoryInfoList.size(); ++i)
        if (inventoryCategoryInfoList[i].Name == categoryName) return static_cast<int>(i);
    return -1;
}

// The index counts within the item's own category, not in the flat list. The first item of the
// second category gives 0, so the category index is needed to locate it.
int inventoryListManager::getInventoryInfoIndexByName(
    const std::string& inventoryObjectName) const {
    for (const inventoryCategoryInfo& category : inventoryCategoryInfoList)
        for (size_t i = 0; i < category.inventoryList.size(); ++i)
            if (category.inventoryList[i].Name == inventoryObjectName) return static_cast<int>(i);
    return -1;
}

void inventoryListManager::addNewInventoryObject(int categoryIndex,
                                                 const inventoryInfo& newInventoryInfo) {
    // A bad index is refused before anything changes. With 3 categories, 0 to 2 are accepted.
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(inventoryCategoryInfoList.size())) {
        engine::Debug::logWarning("WARNING: category index " + std::to_string(categoryIndex) +
                                  " not found for the inventory object called " +
                                  newInventoryInfo.Name);
        return;
    }
    inventoryCategoryInfoList[static_cast<size_t>(categoryIndex)].inventoryList.push_back(
        newInventoryInfo);
    // The rebuild brings the new record into the flat list and gives it its category name and
    // indices.
    updateSingleInventoryList();
}

void inventoryListManager::updateSingleInventoryList() {
    // Emptied first, or each rebuild would list the records again.
    inventoryList.clear();
    for (size_t c = 0; c < inventoryCategoryInfoList.size(); ++c) {
        inventoryCategoryInfo& category = inventoryCategoryInfoList[c];
        for (size_t e = 0; e < category.inventoryList.size(); ++e) {
            inventoryInfo& info = category.inventoryList[e];
            // Category name and indices are derived from the position and overwritten on each
            // rebuild. The third record of the second category gets categoryIndex 1 and
            // elementIndex 2.
            info.categoryName = category.Name;
            info.categoryIndex = static_cast<int>(c);
            info.elementIndex = static_cast<int>(e);
            // Shares the record instead of copying it, so both views stay in step when a field
            // changes.
            inventoryList.pushShared(category.inventoryList.shared(e));
        }
    }
}

void inventoryListManager::updateInventoryList() {
    // The flat list must be current before the loop, which writes its records into the prefabs.
    updateSingleInventoryList();
    for (const inventoryInfo& info : inventoryList) {
        if (!info.inventoryObjectPrefab) {
            engine::Debug::logWarning("WARNING: the inventory object called " + info.Name +
                                      " hasn't an inventory prefab created, make sure it is "
                                      "created");
            // A record that can't be written is reported and skipped, and the rest are still
            // handled.
            continue;
        }
        auto* item = info.inventoryObjectPrefab->getComponentInChildren<inventoryObject>(true);
        if (!item) {
            engine::Debug::logWarning("WARNING: the inventory object called " + info.Name +
                                      " hasn't an inventory object component attached, make "
                                      "sure it has it assigned");
            continue;
        }
        // Written into the prefab itself, so objects spawned from it later start with this record.
        // The copy constructor leaves out the record's own links to prefab and widgets.
        item->inventoryObjectInfo = inventoryInfo(&info);
    }
}

void inventoryListManager::createInventoryPrafab(int, int) {}

// The prefab and the record come in separately, so the copy can carry values that differ from the
// catalog, such as a worn durability.
SceneObject* inventoryListManager::spawnInventoryObject(
    const SceneObject* currentInventoryObjectPrefab, const Transform& positionToInstantiate,
    int amount, const inventoryInfo& newInventoryInfo) {
    if (!currentInventoryObjectPrefab) return nullptr;
    SceneObject& copy =
        engine::instantiate(*currentInventoryObjectPrefab, positionToInstantiate.position(),
                            positionToInstantiate.rotation());
    auto* item = copy.getComponentInChildren<inventoryObject>(true);
    if (!item) return nullptr;
    item->inventoryObjectInfo = inventoryInfo(&newInventoryInfo);
    // The carried record then counts single units, while the pickup below still receives the
    // original pack size.
    if (item->inventoryObjectInfo.storeTotalAmountPerUnit)
        item->inventoryObjectInfo.amountPerUnit = 1;
    if (auto* pickup = copy.getComponent<pickUpObject>()) {
        pickup->amountPerUnit = newInventoryInfo.amountPerUnit;
        // With a pack size of 30 the pickup counts in packs, unless storeTotalAmountPerUnit is
        // set; then the flag is left as the prefab has it.
        if (pickup->amountPerUnit >= 1 && !item->inventoryObjectInfo.storeTotalAmountPerUnit)
            pickup->useAmountPerUnit = true;
        pickup->setPickUpAmount(amount);
    }
    copy.setName(newInventoryInfo.Name + " (inventory)");
    if (auto* label = copy.getComponentInChildren<deviceStringAction>(true))
        label->deviceName = newInventoryInfo.Name;
    return &copy;
}

// Relies on the record already stored in the prefab: unlike spawnInventoryObject it sets neither
// the item record nor the pack size, just the amount, the object's name and the label.
SceneObject* inventoryListManager::spawnInventoryObjectByName(const std::string& objectName,
                                                              int amount, Vector3 position,
                                                              Quaternion rotation) {
    inventoryInfo* info = getInventoryInfoFromName(objectName);
    if (!info || !info->inventoryObjectPrefab) return nullptr;
    SceneObject& copy = engine::instantiate(*info->inventoryObjectPrefab, position, rotation);
    if (!copy.getComponentInChildren<inventoryObject>(true)) return nullptr;
    if (auto* pickup = copy.getComponent<pickUpObject>()) pickup->setPickUpAmount(amount);
    copy.setName(objectName + " (inventory)");
    if (auto* label = copy.getComponentInChildren<deviceStringAction>(true))
        label->deviceName = objectName;
    return &copy;
}

// Returns the prefabs of the pieces and appends their amounts to amountList at matching positions.
// The list is not cleared here, so it has to arrive empty for the positions to match. No result
// means that no blueprint was found, while an empty vector means that a blueprint yielded no
// pieces.
std::optional<std::vector<SceneObject*>>
inventoryListManager::getDisassemblePiecesOfCraftingObjectByName(const std::string& objectName,
                                                                 std::vector<int>& amountList) {
    const fullCraftingBlueprintInfoTemplateData* full =
        mainFullCraftingBlueprintInfoTemplateData.get();
    if (!full) return std::nullopt;
    for (const Ref<craftingBlueprintInfoTemplateData>& group :
         full->craftingBlueprintInfoTemplateDataList) {
        if (!group) continue;
        for (const Ref<craftingBlueprintInfoTemplate>& blueprint :
             group->craftingBlueprintInfoTemplateList) {
            // The name must match exactly, and the first matching blueprint ends the search.
            if (!blueprint || blueprint->Name != objectName) continue;
            std::vector<SceneObject*> pieces;
            for (const craftingIngredientObjectInfo& piece :
                 blueprint->disassembleIngredientObjectInfoList)
                if (SceneObject* pickup = getInventoryPrefabByName(piece.Name)) {
                    // Both lists grow together, so a piece without a prefab is left out of both.
                    // Wood 2, an unknown item 5 and Iron 1 give two prefabs with the amounts 2 and
                    // 1.
                    pieces.push_back(pickup);
                    amountList.push_back(piece.amountRequired);
                }
            return pieces;
        }
    }
    return std::nullopt;
}
