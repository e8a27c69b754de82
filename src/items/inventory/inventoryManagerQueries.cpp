// Questions other parts ask an inventory about its slots, and catalog questions answered
// through it.
#include <limits>

#include "engine/math/random.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"

// Adds up the slots that carry the name, so a stack split as 3 and 5 counts as 8. A sum of zero
// comes back as -1, both when no slot has the name and when the matching slots are empty. Callers
// must handle -1 before doing arithmetic with the result, as checkIfWeaponUseAmmoFromInventory
// does.
int inventoryManager::getInventoryObjectAmountByName(const std::string& inventoryObjectName) {
    // Summed in a wider type than the slots use, so several large stacks are clamped at the int
    // maximum instead of overflowing on the way.
    long long total = 0;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == inventoryObjectName) total += slot.amount;
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return total == 0 ? -1 : static_cast<int>(total);
}

// Only the name counts: a slot with amount 0 still answers true, unlike in
// inventoryContainsObject.
bool inventoryManager::existInPlayerInventoryFromName(const std::string& objectName) const {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == objectName) return true;
    return false;
}

// Matches the very same object by address, not an equal name, and wants at least one unit in the
// slot.
bool inventoryManager::inventoryContainsObject(const SceneObject* inventoryGameObject) const {
    if (!inventoryGameObject) return false;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.inventoryGameObject.get() == inventoryGameObject && slot.amount > 0) return true;
    return false;
}

// The pointer leads to the live slot, so edits through it change the inventory. Don't keep it
// across calls that may reorder the list, because the same address can then hold another item.
inventoryInfo* inventoryManager::getPlayerInventoryInfoByName(const std::string& objectName) {
    const int index = getInventoryObjectIndexByName(objectName);
    return index >= 0 ? &inventoryList[static_cast<size_t>(index)] : nullptr;
}

inventoryInfo* inventoryManager::getInventoryInfoByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(inventoryList.size())) return nullptr;
    return &inventoryList[static_cast<size_t>(index)];
}

inventoryInfo* inventoryManager::getRandomInventoryInfo() {
    if (inventoryList.empty()) return nullptr;
    const int count = static_cast<int>(inventoryList.size());
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The draw indexes the list without a further check, which relies on the upper bound being
        // excluded from the range.
        const int index = engine::Random::range(0, count);
        if (inventoryList[static_cast<size_t>(index)].amount >= 1)
            return &inventoryList[static_cast<size_t>(index)];
    }
    // After 100 draws without a stocked slot the first one is returned whatever its amount, so a
    // non-null result does not promise any units.
    return &inventoryList.front();
}

// The first slot with the name wins, even an empty one; later stacks of the same item are not
// reported.
int inventoryManager::getInventoryObjectIndexByName(const std::string& objectName) const {
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (inventoryList[i].Name == objectName) return static_cast<int>(i);
    return -1;
}

int inventoryManager::getCurrentInventoryObjectIndex() const {
    if (!currentInventoryObject.inventoryGameObject) return -1;
    if (currentSlotIndex >= 0 && currentSlotIndex < static_cast<int>(inventoryList.size()))
        return currentSlotIndex;
    return -1;
}

// Compares addresses, so only a reference to a real slot has an index. A copy with identical
// contents gives -1, which setCurrentInventoryObject has to allow for.
int inventoryManager::getInventoryObjectIndexByInventoryInfo(const inventoryInfo* record) const {
    if (!record) return -1;
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (&inventoryList[i] == record) return static_cast<int>(i);
    return -1;
}

// From here on the lookups go to the catalog and not to the slots, so they can answer for items
// the character does not carry. Without a catalog they return false, null or 0.
bool inventoryManager::existInventoryInfoFromName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list && list->existInventoryInfoFromName(objectName);
}

inventoryInfo* inventoryManager::getInventoryInfoByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryInfoFromName(objectName) : nullptr;
}

Texture* inventoryManager::getInventoryObjectIconByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryObjectIconByName(objectName) : nullptr;
}

int inventoryManager::getInventoryObjectAmountPerUnitByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryObjectAmountPerUnitByName(objectName) : 0;
}

SceneObject* inventoryManager::getInventoryPrefabByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryPrefabByName(objectName) : nullptr;
}

SceneObject* inventoryManager::getInventoryMeshByName(const std::string& objectName) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryMeshByName(objectName) : nullptr;
}

SceneObject* inventoryManager::getInventoryPrefab(const SceneObject* inventoryGameObject) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryPrefab(inventoryGameObject) : nullptr;
}

inventoryObject* inventoryManager::getInventoryObjectComponentByInventoryGameObject(
    const SceneObject* inventoryGameObject) {
    inventoryListManager* list = catalog();
    return list ? list->getInventoryObjectComponentByInventoryGameObject(inventoryGameObject)
                : nullptr;
}

// The number of slots stays fixed: with 10 slots and 12 records, the last two records are not
// read.
void inventoryManager::setNewInventoryList(const std::vector<inventoryInfo>& newList) {
    // Positions the given list lacks keep their slot.
    for (size_t i = 0; i < inventoryList.size() && i < newList.size(); ++i)
        inventoryList[i] = inventoryInfo(&newList[i]);
    checkEmptySlots();
}
