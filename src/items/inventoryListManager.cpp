/*
 * Resolves item names to catalogue records by walking inventoryList from the front on every call,
 * and publishes one scene instance through a static reference. Registration runs from awake or
 * from the "getComponentInstance" message; Instance then hands out whatever that reference holds,
 * which may be null. The prefab and mesh getters go through getInventoryInfoFromName, so they
 * share its exact, first-match rule.
 */
#include "src/items/inventoryListManager.h"

#include "engine/core/messageTable.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/textCase.h"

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

const engine::MessageTable* inventoryListManager::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &inventoryListManager::getComponentInstance);
    return &table;
}

SceneObject* inventoryListManager::getInventoryPrefabByName(const std::string& objectName) {
    inventoryInfo* info = getInventoryInfoFromName(objectName);
    return info ? info->inventoryObjectPrefab.get() : nullptr;
}

SceneObject* inventoryListManager::getInventoryMeshByName(const std::string& objectName) {
    inventoryInfo* info = getInventoryInfoFromName(objectName);
    return info ? info->inventoryGameObject.get() : nullptr;
}

// The result points into inventoryList itself: edits through it change the catalogue, and it
// dangles once the vector grows or is replaced.
inventoryInfo* inventoryListManager::getInventoryInfoFromName(const std::string& objectName) {
    for (inventoryInfo& info : inventoryList)
        if (info.Name == objectName) return &info;
    return nullptr;
}

// Looser than the other lookups: with a record "Key", asking for "key" gives true here but null
// from getInventoryInfoFromName.
bool inventoryListManager::existInventoryInfoFromName(const std::string& objectName) const {
    const std::string wanted = toLowerText(objectName);
    for (const inventoryInfo& info : inventoryList)
        if (toLowerText(info.Name) == wanted) return true;
    return false;
}

float inventoryListManager::getMaxDurabilityValueOnObjectByName(
    const std::string& objectName) const {
    // A record without durability is passed over even when its name matches, so a later record of
    // the same name can still answer.
    for (const inventoryInfo& info : inventoryList)
        if (info.useDurability && info.Name == objectName) return info.maxDurabilityAmount;
    return -1;
}
