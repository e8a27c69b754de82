// Durability in the inventory: the slot keeps the item's durability that its owner writes back,
// applies the rules for an empty durability and answers crafting's repair and queries.
#include <algorithm>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "src/combat/meleeWeaponsGrabbedManager.h"
#include "src/items/durabilityInfo.h"
#include "src/items/inventoryListManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryMenuIconElement.h"
#include "src/items/itemNumberText.h"

namespace {

// The durability records of every object the character carries: those on its own hierarchy (the
// fire weapons, the melee weapon in hand) and those of the melee weapons its melee manager keeps
// put away outside it (the manager set in scene data, else the character's own). A put-away
// weapon is told its carrier, as it holds none while parked.
std::vector<durabilityInfo*> carriedDurability(inventoryManager& inventory) {
    // This list can hold weapons that are not in hand; a caller that wants only those in hand has
    // to filter by active state.
    std::vector<durabilityInfo*> found =
        inventory.sceneObject().getComponentsInChildren<durabilityInfo>(true);
    meleeWeaponsGrabbedManager* melee = inventory.mainMeleeWeaponsGrabbedManager.get();
    if (!melee) melee = inventory.sceneObject().getComponent<meleeWeaponsGrabbedManager>();
    if (!melee) return found;
    for (const meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo& entry :
         melee->meleeWeaponGrabbedInfoList) {
        SceneObject* weapon = entry.weaponStored.get();
        if (!weapon) continue;
        for (durabilityInfo* record : weapon->getComponentsInChildren<durabilityInfo>(true)) {
            // A stored weapon may also sit on the character's own hierarchy. Without this test its
            // record would be listed twice, and repairs or breaks would run twice on it.
            if (std::find(found.begin(), found.end(), record) != found.end()) continue;
            // Only a missing carrier is filled in; one that is already set stays.
            if (!record->mainCharacterGameObject)
                record->setMainCharacterGameObject(&inventory.sceneObject());
            found.push_back(record);
        }
    }
    return found;
}

}  // namespace

// Writes a new durability to one slot, then applies the rules for an empty one. With 30 left, an
// amount of -50 gives -20 and is stored as 0; with setAmountAsCurrentValue an amount of 50 is
// stored as 50. At zero the rules are tried in a fixed order: destroying excludes dropping, and
// either one excludes marking as broken and unequipping.
void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName,
                                                                 int index, float amount,
                                                                 bool setAmountAsCurrentValue) {
    if (!checkDurabilityOnObjectEnabled) return;
    // A negative index asks for a lookup by name. If that fails too, the index stays negative and
    // the range check below ends the call.
    if (index < 0) index = getInventoryObjectIndexByName(objectName);
    if (showDebugPrint)
        engine::Debug::log("durability of " + objectName + " on slot " + std::to_string(index) +
                           ": " + itemNumberText(amount));
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    if (!slot.useDurability) return;
    const float value = setAmountAsCurrentValue ? amount : slot.durabilityAmount + amount;
    if (value <= 0) {
        slot.durabilityAmount = 0;
        if (destroyObjectsOnEmptyDurability) {
            // One unit is removed, not the whole stack. The function returns at once, so the slot
            // reference is not used after the list may have changed.
            removeObjectAmountFromInventory(index, 1);
            return;
        }
        if (dropObjectsOnEmptyDurability) {
            if (slot.isEquipped) dropEquipByIndex(index, 1);
            return;
        }
        // Both of these rules can apply to the same slot, unlike the two above that return.
        if (setObjectsAsBrokenOnEmptyDurability) slot.objectIsBroken = true;
        if (unequipObjectOnEmptyDurability && slot.isEquipped) {
            // unEquipCurrentObject works on the current selection and takes no index, so the slot
            // has to be selected first. The selection stays on this slot afterwards.
            selectSlot(index);
            unEquipCurrentObject();
        }
    } else {
        slot.durabilityAmount = value;
        if (setObjectsAsBrokenOnEmptyDurability) slot.objectIsBroken = false;
    }
    // Selecting and unequipping ran other code in between, so the index is checked again and the
    // slot fetched anew instead of trusting the earlier reference.
    if (static_cast<size_t>(index) < inventoryList.size()) {
        inventoryInfo& shown = inventoryList[static_cast<size_t>(index)];
        checkDurabilityStateOnInventoryIcon(shown, shown.menuIconElement.get());
    }
}

// Returns -1 when the durability feature is off, the item is not held or it does not use
// durability. A result of 0 is a real value: the item is there and worn out.
float inventoryManager::getDurabilityValueOnObjectByName(const std::string& objectName) const {
    if (!checkDurabilityOnObjectEnabled) return -1;
    const int index = getInventoryObjectIndexByName(objectName);
    if (index < 0) return -1;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return slot.useDurability ? slot.durabilityAmount : -1;
}

// Reads the catalogue record, not the slot, so it also answers for items the character does not
// hold.
float inventoryManager::getMaxDurabilityValueOnObjectByName(const std::string& objectName) {
    if (!checkDurabilityOnObjectEnabled) return -1;
    inventoryListManager* items = catalog();
    return items ? items->getMaxDurabilityValueOnObjectByName(objectName) : -1;
}

// Returns false only for an index outside the list or an item without durability. Matching is by
// name, so every carried object with the slot's name is repaired, not just the first.
bool inventoryManager::repairDurabilityObjectByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return false;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    if (!slot.useDurability) return false;
    // The carried object repairs itself and writes the full amount back; an item that is not
    // carried as an object has its record set to full directly.
    bool repairedByObject = false;
    for (durabilityInfo* carried : carriedDurability(*this))
        if (carried->objectName == slot.Name) {
            carried->repairObjectFully();
            repairedByObject = true;
        }
    // The last argument makes the amount absolute: a slot at 40 of 100 goes to 100, not to 140.
    if (!repairedByObject)
        addOrRemoveDurabilityAmountToObjectByName(slot.Name, index, slot.maxDurabilityAmount, true);
    return true;
}

// An index outside the list counts as not broken, and so does an item that does not use
// durability.
bool inventoryManager::isObjectBroken(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return false;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return slot.useDurability && slot.objectIsBroken;
}

// True means there is nothing to repair, which is why an invalid index and an item without
// durability also give true. A slot at 99 of 100 gives false.
bool inventoryManager::isObjectDurabilityComplete(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return true;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return !(slot.useDurability && slot.durabilityAmount < slot.maxDurabilityAmount);
}

// One switch, useEventOnRepairCurrentObject, governs both the success and the failure event. The
// success event fires even when no slot is selected; only the icon update needs one.
void inventoryManager::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool repaired) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (repaired) {
        if (inventoryInfo* slot = currentSlot()) {
            checkDurabilityStateOnInventoryIcon(*slot, slot->menuIconElement.get());
            engine::Debug::log("update UI after repairing object " + slot->Name);
        }
        if (useEventOnRepairCurrentObject) eventOnRepairCurrentObject.invoke();
    } else if (useEventOnRepairCurrentObject) {
        eventOnUnableToRepairCurrentObject.invoke();
    }
}

void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects() {
    if (!checkDurabilityOnObjectEnabled) return;
    for (durabilityInfo* carried : carriedDurability(*this)) carried->updateDurabilityAmountState();
}

// The weapons in hand are the active ones: a holstered fire weapon and a put-away melee weapon
// are inactive.
void inventoryManager::breakFullDurabilityOnCurrentWeapon() {
    if (!checkDurabilityOnObjectEnabled) return;
    // activeInHierarchy is also false when a parent is inactive, so a weapon under a disabled
    // holder is spared.
    for (durabilityInfo* carried : carriedDurability(*this))
        if (carried->sceneObject().activeInHierarchy()) carried->breakFullDurability();
}

// Not display only: it also rewrites record.objectIsBroken from the durability, so 0 gives true
// and 5 gives false. Without a widget, or with durability checks off, the record is left as it is.
void inventoryManager::checkDurabilityStateOnInventoryIcon(inventoryInfo& record,
                                                           inventoryMenuIconElement* widget) {
    if (!checkDurabilityOnObjectEnabled || !widget) return;
    SceneObject* bar = widget->durabilitySliderGameObject.get();
    if (record.useDurability) {
        if (bar && !bar->activeSelf()) bar->setActive(true);
        if (engine::Slider* slider = widget->durabilitySlider.get()) {
            // The maximum goes in before the value, so that a slider which limits values to its
            // range measures against this record's maximum and not the previous one.
            slider->setMaxValue(record.maxDurabilityAmount);
            slider->setValueWithoutNotify(record.durabilityAmount);
        }
        record.objectIsBroken = record.durabilityAmount <= 0;
    } else {
        if (bar && bar->activeSelf()) bar->setActive(false);
        record.objectIsBroken = false;
    }
    if (SceneObject* mark = widget->objectBrokenIconGameObject.get())
        if (mark->activeSelf() != record.objectIsBroken) mark->setActive(record.objectIsBroken);
}

// Drops from the first equipped slot of that name; unequipped slots of the same name are skipped.
// The loop ends after the drop, as the list may have changed under it.
void inventoryManager::dropEquipByName(const std::string& objectName, int amount) {
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (inventoryList[i].Name == objectName && inventoryList[i].isEquipped) {
            dropEquipByIndex(static_cast<int>(i), amount);
            return;
        }
}

// Differs from the shorter overload by letting the caller decide whether the dropped object is
// created in the world. The last parameter is unnamed and has no effect.
void inventoryManager::dropEquipByName(const std::string& objectName, int amount,
                                       bool instantiateObject, bool) {
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (inventoryList[i].Name == objectName && inventoryList[i].isEquipped) {
            selectSlot(static_cast<int>(i));
            numberOfObjectsToUse = amount;
            dropCurrentObject(instantiateObject);
            return;
        }
}

void inventoryManager::dropEquipByIndex(int index, int amount) {
    // Only an equipped slot is dropped this way; no match drops nothing.
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size() ||
        !inventoryList[static_cast<size_t>(index)].isEquipped)
        return;
    // dropCurrentObject receives neither slot nor amount: it relies on the selection and on
    // numberOfObjectsToUse, so both must be set before the call.
    selectSlot(index);
    numberOfObjectsToUse = amount;
    dropCurrentObject(true);
}
