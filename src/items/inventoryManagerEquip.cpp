// Equipping and unequipping. Weapons go through their owner systems (the fire-weapon and melee
// managers), other items through their item behaviour; the inventory keeps the equip marks.
#include "engine/core/debug.h"
#include "src/character/playerController.h"
#include "src/items/inventoryListManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryObject.h"
#include "src/items/inventoryQuickAccessSlotsSystem.h"

bool inventoryManager::isUsingGenericModelActive() const {
    return playerControllerManager && playerControllerManager->usingGenericModelActive;
}

// Works on currentInventoryObject, which is a copy of a slot or of a picked-up item. The item or
// the weapon's owner must agree first; only then are the slot and the copy marked as equipped and
// the event fired. An early return leaves the equip marks untouched.
void inventoryManager::equipCurrentObject() {
    if (isUsingGenericModelActive() || !currentInventoryObject.inventoryGameObject) return;
    if (currentInventoryObject.objectIsBroken && brokenObjectsCantBeEquipped) {
        // A refused broken item is also deselected, unlike the other refusals, which keep the
        // selection.
        clearCurrentObject();
        return;
    }
    if (!currentInventoryObject.canBeEquiped) return;

    inventoryListManager* list = catalog();
    // May be null. A weapon can do without the item component, but any other item cannot be
    // equipped without it.
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       currentInventoryObject.inventoryGameObject.get())
                                 : nullptr;
    const std::string name = currentInventoryObject.Name;
    if (!currentInventoryObject.isWeapon) {
        if (!item || !item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), true))
            return;
    } else {
        // Checked before the owner system is asked, so at the limit the player gets the message
        // and no weapon is drawn.
        if (useMaxNumberOfWeaponsToEquip && checkLimitOnEquipWeapon()) return;
        const bool equipped = currentInventoryObject.isMeleeWeapon
                                  ? equipMeleeWeaponOnMeleeManager(name)
                                  : equipFireWeaponOnWeaponsManager(name);
        if (!equipped) {
            if (showDebugPrint)
                engine::Debug::logWarning("WARNING: the weapon " + name + " could not be equipped");
            return;
        }
        // The result is ignored on purpose for weapons: the owner system has already accepted, and
        // the item is only told of its new state.
        if (item) item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), true);
    }

    // A copy (from a pick-up) marks the inventory slot of the same name.
    inventoryInfo* slot = currentSlot();
    if (!slot) {
        if (showDebugPrint)
            engine::Debug::logWarning(
                "WARNING: inventory object called " + name +
                " not found, please check the inventory manager settings to assign a proper name "
                "to this inventory object");
        currentInventoryObject.isEquipped = true;
    } else {
        // Read now because currentInventoryObject is overwritten by the slot a few lines below.
        const float durability = currentInventoryObject.durabilityAmount;
        // A negative index means the object did not come from a slot. This must be read before
        // currentSlotIndex is assigned below, or the copy's durability would never be carried
        // over.
        const bool fromCopy = currentSlotIndex < 0;
        slot->isEquipped = true;
        // The picked-up copy knows its real wear: if it has 40 and the slot still says 100, the
        // slot becomes 40.
        if (fromCopy) slot->durabilityAmount = durability;
        currentSlotIndex = getInventoryObjectIndexByInventoryInfo(slot);
        // Brings the working copy back in line with the slot, so both show the equip mark and the
        // same durability.
        currentInventoryObject = *slot;
        // With a maximum per slot, one item kind can fill several slots; the equip mark is then
        // kept on this one alone.
        if (slot->setMaximumAmountPerSlot)
            checkDuplicatedObjectsNotEquipped(name, currentSlotIndex);
    }
    if (useEventOnInventoryObjectEquipped) eventOnInventoryObjectEquipped.invoke(name);
}

// The reverse of equipping, with one difference for weapons: the answers of the owner system and
// the item are not checked, so the marks are cleared either way. For other items a missing
// component or a refusal stops the call before anything changes.
void inventoryManager::unEquipCurrentObject() {
    if (!currentInventoryObject.inventoryGameObject || !currentInventoryObject.canBeEquiped) return;
    inventoryListManager* list = catalog();
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       currentInventoryObject.inventoryGameObject.get())
                                 : nullptr;
    const std::string name = currentInventoryObject.Name;
    if (currentInventoryObject.isWeapon) {
        if (currentInventoryObject.isMeleeWeapon)
            unEquipMeleeWeaponOnMeleeManager(name);
        else
            unEquipFireWeaponOnWeaponsManager(name);
        if (item) item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false);
    } else if (!item ||
               !item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false)) {
        return;
    }
    if (inventoryInfo* slot = currentSlot()) {
        slot->isEquipped = false;
        // -1 stands for no quick access slot; the slot's link is dropped together with the equip
        // mark.
        slot->quickAccessSlotIndex = -1;
        currentInventoryObject = *slot;
    } else {
        currentInventoryObject.isEquipped = false;
        currentInventoryObject.quickAccessSlotIndex = -1;
    }
    if (useEventOnInventoryObjectUnEquipped) eventOnInventoryObjectUnEquipped.invoke(name);
}

// Tries the first slot of that name that can be equipped and is not yet equipped. With "Sword"
// equipped in slot 0 and free in slot 2, slot 2 is chosen; with ignoreIfObjectEquippedActive set,
// slot 0 is. Only one slot is tried, even if equipping it is then refused.
void inventoryManager::equipObjectByName(const std::string& objectName) {
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        const inventoryInfo& slot = inventoryList[i];
        if (!slot.canBeEquiped || slot.Name != objectName) continue;
        if (slot.isEquipped && !ignoreIfObjectEquippedActive) continue;
        selectSlot(static_cast<int>(i));
        equipCurrentObject();
        return;
    }
}

void inventoryManager::equipObjectByNameWithoutCheckIfEquipped(const std::string& objectName) {
    // The flag is a hidden argument to the next call and must be cleared right after it, or later
    // calls to equipObjectByName would stop skipping equipped slots.
    ignoreIfObjectEquippedActive = true;
    equipObjectByName(objectName);
    ignoreIfObjectEquippedActive = false;
}

// Clears the marks on the first equipped slot of that name and fires the event. It does not call
// the owner systems or the item component, and it leaves currentInventoryObject alone;
// unEquipCurrentObject is the one that goes through them.
void inventoryManager::unEquipObjectByName(const std::string& objectName) {
    for (inventoryInfo& slot : inventoryList) {
        if (!slot.canBeEquiped || !slot.isEquipped || slot.Name != objectName) continue;
        slot.isEquipped = false;
        slot.quickAccessSlotIndex = -1;
        if (useEventOnInventoryObjectUnEquipped)
            eventOnInventoryObjectUnEquipped.invoke(objectName);
        return;
    }
}

// True means the limit blocks equipping, and the player has been told. With a maximum of 2, one
// equipped weapon still passes and two do not.
bool inventoryManager::checkLimitOnEquipWeapon() {
    if (getNumberOfWeaponsEquipped() < maxNumberOfWeaponsToEquip) return false;
    showObjectMessage(maxNumberOfWeaponsEquippedMessage);
    return true;
}

int inventoryManager::getNumberOfWeaponsEquipped() {
    // While the inventory is being set up the stored count is returned as it stands, without
    // looking at the slots.
    if (initializingInventory) return currentNumberOfWeaponsEquipped;
    int count = 0;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.isWeapon && slot.isEquipped) ++count;
    currentNumberOfWeaponsEquipped = count;
    return count;
}

// Clears the marks of every other slot of that name, while indexToIgnore keeps its own. No event
// fires for the slots cleared here.
void inventoryManager::checkDuplicatedObjectsNotEquipped(const std::string& objectName,
                                                         int indexToIgnore) {
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        if (static_cast<int>(i) == indexToIgnore) continue;
        inventoryInfo& slot = inventoryList[i];
        if (slot.Name == objectName && slot.isEquipped) {
            slot.isEquipped = false;
            slot.quickAccessSlotIndex = -1;
        }
    }
}

bool inventoryManager::checkIfInventoryObjectEquipped(const std::string& objectName) {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == objectName && slot.isEquipped) return true;
    return false;
}

bool inventoryManager::isAnyInventoryWeaponEquipped() {
    for (const inventoryInfo& slot : inventoryList)
        if (slot.isWeapon && slot.isEquipped) return true;
    return false;
}

void inventoryManager::checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName) {
    if (mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(objectOnSlotName);
}

// True means the bar was asked to select its current slot, which requires that slot to be active
// and to hold a weapon. A missing bar, an index outside its list or a slot with another item gives
// false and selects nothing.
bool inventoryManager::selectCurrentSlotWeaponIfAvailable() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return false;
    const int index = bar->currentSlotIndex;
    if (index < 0 || index >= static_cast<int>(bar->quickAccessSlotInfoList.size())) return false;
    const auto& slot = bar->quickAccessSlotInfoList[static_cast<size_t>(index)];
    if (!slot.slotActive || !slot.inventoryInfoAssigned || !slot.inventoryInfoAssigned->isWeapon)
        return false;
    bar->checkQuickAccessSlotToSelect(index);
    return true;
}

// Searches in the order of the bar's list and stops at the first active slot with a weapon, melee
// or fire alike. If there is none, the selection stays as it was.
void inventoryManager::selectFirstGeneralWeaponAvailable() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return;
    for (size_t i = 0; i < bar->quickAccessSlotInfoList.size(); ++i) {
        const auto& slot = bar->quickAccessSlotInfoList[i];
        if (slot.slotActive && slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->isWeapon) {
            bar->checkQuickAccessSlotToSelect(static_cast<int>(i));
            return;
        }
    }
}

bool inventoryManager::equipFireWeaponOnWeaponsManager(const std::string&) {
    return false;
}
bool inventoryManager::unEquipFireWeaponOnWeaponsManager(const std::string&) {
    return false;
}

bool inventoryManager::equipMeleeWeaponOnMeleeManager(const std::string& weaponName) {
    return false;
}
bool inventoryManager::unEquipMeleeWeaponOnMeleeManager(const std::string& weaponName) {
    return false;
}
