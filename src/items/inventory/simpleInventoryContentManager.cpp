/*
 * Keeps a short list of what a character carries beside the full inventory and converts between
 * the two. At creation `awake` can turn the short entries into starting records for the inventory;
 * later the short list is thrown away and built again from the inventory's slots. Ammunition
 * changes go to the inventory and the weapon first, and the list is rebuilt afterwards. An index
 * into the short list therefore holds only until the next rebuild.
 */
#include "src/items/inventory/simpleInventoryContentManager.h"

#include "engine/core/sceneObject.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// `isWeapon` alone is not enough: melee weapons can carry both flags, and they have no magazine to
// count.
bool isFireWeapon(const inventoryInfo& item) {
    return item.isWeapon && !item.isMeleeWeapon;
}

}  // namespace

inventoryListElement simpleInventoryContentManager::startingRecordOf(const inventoryInfo& source) {
    inventoryListElement record;
    record.addObjectToList = true;
    record.addInventoryObject = true;
    record.Name = source.Name;
    record.inventoryObjectName = source.Name;
    record.amount = source.amount;
    record.infiniteAmount = source.infiniteAmount;
    record.categoryIndex = source.categoryIndex;
    record.elementIndex = source.elementIndex;
    record.isEquipped = source.isEquipped;
    record.useDurability = source.useDurability;
    record.durabilityAmount = source.durabilityAmount;
    record.maxDurabilityAmount = source.maxDurabilityAmount;
    record.objectIsBroken = source.objectIsBroken;
    record.quickAccessSlotIndex = source.quickAccessSlotIndex;
    record.isWeapon = source.isWeapon;
    record.isMeleeWeapon = source.isMeleeWeapon;
    // -1 marks a record without a magazine, which keeps it apart from a fire weapon whose magazine
    // is empty (0).
    record.projectilesInMagazine = isFireWeapon(source) ? source.projectilesInMagazine : -1;
    return record;
}

void simpleInventoryContentManager::awake() {
    if (!mainInventoryManager)
        mainInventoryManager = sceneObject().getComponent<inventoryManager>();
    inventoryManager* inventory = mainInventoryManager.get();
    if (!setInitialInventoryListEnabled || !inventory) return;
    inventoryListManagerList.clear();
    for (const simpleInventoryInfo& entry : simpleInventoryInfoList) {
        if (!entry.addInventoryObject) continue;
        const inventoryInfo* catalogRecord = inventory->getInventoryInfoByName(entry.Name);
        if (!catalogRecord) continue;
        // The catalog record supplies the category, durability and slot data that a short entry
        // lacks; the entry's own amount, equipped flag and magazine then replace the catalog's
        // values.
        inventoryListElement record = startingRecordOf(*catalogRecord);
        record.amount = entry.amount;
        record.isEquipped = entry.isEquipped;
        if (isFireWeapon(*catalogRecord))
            record.projectilesInMagazine = entry.projectilesInMagazine;
        inventoryListManagerList.push_back(record);
    }
    // When no entry was enabled and known to the catalog, the inventory is not given an empty
    // list.
    if (!inventoryListManagerList.empty())
        inventory->setNewInventoryListManagerList(inventoryListManagerList);
}

int simpleInventoryContentManager::magazineOf(const inventoryInfo& slot) const {
    if (!isFireWeapon(slot)) return -1;
    // While the slot has a weapon object, that object's count wins over the number stored in the
    // slot.
    if (weaponObjectInfo* weapon = slot.mainWeaponObjectInfo.get())
        return weapon->getProjectilesInWeaponMagazine();
    return slot.projectilesInMagazine;
}

// The rebuild ends by marking the weapons manager's current weapon; the marking after a call of
// `setCurrentWeaponObject` follows one rebuild, so neither calls the other again.
void simpleInventoryContentManager::rebuildList() {
    simpleInventoryInfoList.clear();
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return;
    for (const inventoryInfo& slot : inventory->getInventoryList()) {
        // Slots without any amount are left out, so an entry's index here can differ from its
        // slot's index in the inventory.
        if (slot.amount <= 0) continue;
        simpleInventoryInfo entry;
        entry.Name = slot.Name;
        entry.amount = slot.amount;
        entry.isEquipped = slot.isEquipped;
        entry.projectilesInMagazine = magazineOf(slot);
        simpleInventoryInfoList.push_back(entry);
    }
}

// Walks the whole list so that the mark also comes off the other entries. `currentWeaponInfo` is a
// copy of the match; when no name matches, the copy and its flag stay as they were.
void simpleInventoryContentManager::markCurrentWeapon(const std::string& weaponName) {
    for (simpleInventoryInfo& entry : simpleInventoryInfoList) {
        entry.isCurrentWeapon = entry.Name == weaponName;
        if (entry.isCurrentWeapon) {
            currentWeaponInfo = entry;
            currentWeaponInfoAssigned = true;
        }
    }
}

void simpleInventoryContentManager::updateCurrentSimpleInventoryList() {
    rebuildList();
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        if (!weapons->currentWeaponName.empty()) markCurrentWeapon(weapons->currentWeaponName);
}

void simpleInventoryContentManager::setCurrentWeaponObject(const std::string& weaponName) {
    // The rebuild makes fresh entries with `isCurrentWeapon` false, so the marking has to come
    // second.
    rebuildList();
    markCurrentWeapon(weaponName);
}

void simpleInventoryContentManager::updateCurrentWeaponRemainMagazine(int amount) {
    if (!currentWeaponInfoAssigned) return;
    // The copy and the marked entry are separate objects, so both need the new count.
    currentWeaponInfo.projectilesInMagazine = amount;
    for (simpleInventoryInfo& entry : simpleInventoryInfoList)
        if (entry.isCurrentWeapon) entry.projectilesInMagazine = amount;
}

void simpleInventoryContentManager::updateSimpleInventoryObjectInfo(const std::string& objectName,
                                                                    int amount) {
    for (simpleInventoryInfo& entry : simpleInventoryInfoList)
        if (entry.Name == objectName) {
            entry.amount = amount;
            return;
        }
}

// Returns the member that `awake` also fills, not a copy: the next call clears and refills it
// under any reference a caller has kept.
std::vector<inventoryListElement>& simpleInventoryContentManager::getCurrentInventoryList() {
    inventoryListManagerList.clear();
    if (inventoryManager* inventory = mainInventoryManager.get())
        for (const inventoryInfo& slot : inventory->getInventoryList()) {
            if (slot.amount <= 0) continue;
            inventoryListElement record = startingRecordOf(slot);
            if (isFireWeapon(slot)) record.projectilesInMagazine = magazineOf(slot);
            inventoryListManagerList.push_back(record);
        }
    return inventoryListManagerList;
}

void simpleInventoryContentManager::setCurrentAmmoValues(const std::vector<int>& amounts) {
    // Amounts pair with entries by position, and surplus ones are ignored: three amounts for two
    // entries set only the first two. The rebuild is held back until after the loop, because it
    // could shift the indices still to be used.
    for (size_t i = 0; i < amounts.size() && i < simpleInventoryInfoList.size(); ++i)
        setCurrentAmmoValuesOnWeapon(static_cast<int>(i), amounts[i], false, false);
    updateCurrentSimpleInventoryList();
}

void simpleInventoryContentManager::setCurrentAmmoValuesOnWeapon(int index, int amount,
                                                                 bool rebuild, bool add) {
    if (index < 0 || index >= static_cast<int>(simpleInventoryInfoList.size())) return;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    inventoryManager* inventory = mainInventoryManager.get();
    if (!weapons || !inventory) return;
    playerWeaponSystem* weapon =
        weapons->getWeaponSystemByName(simpleInventoryInfoList[static_cast<size_t>(index)].Name);
    if (!weapon) return;
    const std::string ammoName = weapon->weaponSettings.ammoName;
    const int held = inventory->getInventoryObjectAmountByName(ammoName);
    if (held > 0) {
        // The held amount is taken out first and the wanted total put back. With 30 held and an
        // amount of 20, a set leaves 20 and an add leaves 50.
        inventory->removeAllObjectAmountFromInventoryByName(ammoName);
        // Adding never takes away what was held: only a set to 0 or less empties it.
        const int total = add ? amount + held : amount;
        if (total > 0) inventory->addObjectAmountToInventoryByName(ammoName, total);
        weapons->setWeaponRemainAmmoFromInventory(*weapon);
        weapon->setAmmoValues();
        // The quick-access slot of the weapon's number key shows the new ammunition (key 0 is
        // the tenth slot).
        const int key = weapon->weaponSettings.numberKey;
        // Key 1 gives slot index 0, key 9 gives 8 and key 0 gives 9; a number outside 0 to 9
        // updates no slot.
        if (key >= 0 && key <= 9) inventory->updateQuickAccesSlotAmount(key == 0 ? 9 : key - 1);
    }
    if (rebuild) updateCurrentSimpleInventoryList();
}
