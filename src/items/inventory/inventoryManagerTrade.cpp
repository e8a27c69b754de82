// The inventory's side of banks and shops: it hands a bank point or a counter to this
// character's bank or vendor menu and gives units out to them.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/vendorUISystem.h"

namespace {

// The component is looked up again on each call instead of being cached, and may be null, so
// callers have to test the result.
playerComponentsManager* registryOf(const inventoryManager& inventory) {
    return inventory.sceneObject().getComponent<playerComponentsManager>();
}

// Null when either the registry or its menu link is missing, which turns the bank calls below into
// no-ops.
inventoryBankUISystem* bankMenuOf(const inventoryManager& inventory) {
    playerComponentsManager* registry = registryOf(inventory);
    return registry ? registry->mainInventoryBankUISystem.get() : nullptr;
}

vendorUISystem* vendorMenuOf(const inventoryManager& inventory) {
    playerComponentsManager* registry = registryOf(inventory);
    return registry ? registry->mainVendorUISystem.get() : nullptr;
}

}  // namespace

void inventoryManager::setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject) {
    if (inventoryBankUISystem* menu = bankMenuOf(*this))
        menu->setCurrentInventoryBankSystem(inventoryBankGameObject);
}

// The vendor menu takes its counter through a method named like the bank menu's, so only the menu
// type tells the two apart.
void inventoryManager::setCurrentVendorSystem(SceneObject* vendorGameObject) {
    if (vendorUISystem* menu = vendorMenuOf(*this))
        menu->setCurrentInventoryBankSystem(vendorGameObject);
}

// Sets the menu's field alone, whereas setCurrentInventoryBankSystem goes through a method of the
// menu.
void inventoryManager::setCurrentInventoryBankObject(SceneObject* inventoryBankGameObject) {
    if (inventoryBankUISystem* menu = bankMenuOf(*this))
        menu->currentInventoryBankObject = inventoryBankGameObject;
}

void inventoryManager::setCurrentVendorObject(SceneObject* vendorGameObject) {
    if (vendorUISystem* menu = vendorMenuOf(*this))
        menu->currentInventoryBankObject = vendorGameObject;
}

void inventoryManager::openOrCloseInventoryBankMenu(bool state) {
    if (inventoryBankUISystem* menu = bankMenuOf(*this)) menu->openOrCloseInventoryBankMenu(state);
}

void inventoryManager::sellObjectOnVendorSystem(int index, int amount) {
    if (amount <= 0 || index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return;
    // Copied, because removeButton resets the slot's record while later slots still have to be
    // compared with this name.
    const std::string name = inventoryList[static_cast<size_t>(index)].Name;
    // Slot by slot from `index`; emptied slots move to the end only at the final tidy, so the
    // indexes stay valid while the amount is paid.
    int owed = amount;
    for (size_t i = static_cast<size_t>(index); i < inventoryList.size() && owed > 0; ++i) {
        inventoryInfo& slot = inventoryList[i];
        if (slot.Name != name || slot.amount < 1) continue;
        // With stacks of 5, 3 and 4 and 10 units owed, the parts are 5, 3 and 2, leaving 2 in the
        // last. An infinite slot settles the whole remaining debt and keeps at least one unit.
        const int part = slot.infiniteAmount ? owed : std::min(owed, slot.amount);
        owed -= part;
        slot.amount = slot.infiniteAmount ? std::max(1, slot.amount - part) : slot.amount - part;
        if (slot.amount == 0) {
            if (slot.isEquipped) {
                // The unequip call takes no slot argument, so this slot is made current first;
                // both steps must precede removeButton, which wipes the record.
                selectSlot(static_cast<int>(i));
                unEquipCurrentObject();
            }
            removeButton(inventoryList[i]);
        }
    }
    clearCurrentObject();
    refreshAfterChange();
    eventOnInventoryListChange.invoke();
    updateAllWeaponSlotAmmo();
}

// Only takes the units out of the slot; the index and amount are checked by the removal, and
// nothing is stored in the bank here.
void inventoryManager::moveObjectToBank(int index, int amount) {
    removeObjectAmountFromInventory(index, amount);
    updateAllWeaponSlotAmmo();
}

// Weapons get their new totals first, so the refresh of the quick-access slots runs after them.
void inventoryManager::updateAllWeaponSlotAmmo() {
    checkIfWeaponUseAmmoFromInventory();
    refreshQuickAccessSlots();
}
