// Durability in the inventory: the slot keeps the item's durability that its owner writes back,
// applies the rules for an empty durability and answers crafting's repair and queries.
#include <algorithm>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/durability/durabilityInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/menus/itemNumberText.h"

namespace {

// The melee weapons manager set in scene data, else the character's own.
meleeWeaponsGrabbedManager* meleeOf(inventoryManager& inventory) {
    // The reference from scene data is tried first. The component lookup can still return null, so
    // callers test the result.
    if (meleeWeaponsGrabbedManager* melee = inventory.mainMeleeWeaponsGrabbedManager.get())
        return melee;
    return inventory.sceneObject().getComponent<meleeWeaponsGrabbedManager>();
}

// The durability records of every object the character carries: those on its own hierarchy (the
// fire weapons, the melee weapon in hand) and those of the melee weapons its melee manager keeps
// put away outside it (the manager set in scene data, else the character's own). A put-away
// weapon is told its carrier, as it holds none while parked.
std::vector<durabilityInfo*> carriedDurability(inventoryManager& inventory) {
    std::vector<durabilityInfo*> found =
        inventory.sceneObject().getComponentsInChildren<durabilityInfo>(true);
    meleeWeaponsGrabbedManager* melee = meleeOf(inventory);
    if (!melee) return found;
    for (const meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo& entry :
         melee->meleeWeaponGrabbedInfoList) {
        SceneObject* weapon = entry.weaponStored.get();
        if (!weapon) continue;
        for (durabilityInfo* record : weapon->getComponentsInChildren<durabilityInfo>(true)) {
            // A stored weapon can also sit on the character's hierarchy, where the first search
            // has already found it. Without this test its record would be listed and processed
            // twice.
            if (std::find(found.begin(), found.end(), record) != found.end()) continue;
            if (!record->mainCharacterGameObject)
                record->setMainCharacterGameObject(&inventory.sceneObject());
            found.push_back(record);
        }
    }
    return found;
}

}  // namespace

// Sets or changes a slot's durability, then applies the rules for an empty one. A negative index
// means the slot is looked up by name; an unknown slot or an item without durability is left
// alone.
void inventoryManager::addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName,
                                                                 int index, float amount,
                                                                 bool setAmountAsCurrentValue) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (index < 0) index = getInventoryObjectIndexByName(objectName);
    if (showDebugPrint)
        engine::Debug::log("durability of " + objectName + " on slot " + std::to_string(index) +
                           ": " + itemNumberText(amount));
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    if (!slot.useDurability) return;
    // Either the new value itself or a change to the current one: with 30 in the slot, an amount
    // of -40 gives -10, which is handled below as empty and stored as 0.
    const float value = setAmountAsCurrentValue ? amount : slot.durabilityAmount + amount;
    if (value <= 0) {
        slot.durabilityAmount = 0;
        // The rules are tried in a fixed order. Destroying comes before dropping, and either one
        // ends the method, so the broken and unequip rules apply only when both are off.
        if (destroyObjectsOnEmptyDurability) {
            removeObjectAmountFromInventory(index, 1);
            // The method leaves at once because removing a unit may take the slot out of the list,
            // after which the reference to it must not be used.
            return;
        }
        if (dropObjectsOnEmptyDurability) {
            // dropEquipByIndex does its own selecting and subtracting, so nothing is taken from
            // the slot here.
            if (slot.isEquipped) dropEquipByIndex(index, 1);
            return;
        }
        if (setObjectsAsBrokenOnEmptyDurability) slot.objectIsBroken = true;
        if (unequipObjectOnEmptyDurability && slot.isEquipped) {
            // unEquipCurrentObject acts on the selection, so this slot has to be selected first.
            // That also moves the player's current selection to it.
            selectSlot(index);
            unEquipCurrentObject();
        }
    } else {
        slot.durabilityAmount = value;
        // Any value above 0 clears the broken mark, which is how a repair makes an item usable
        // again.
        if (setObjectsAsBrokenOnEmptyDurability) slot.objectIsBroken = false;
    }
    // The slot is looked up again by its index, because unequipping runs owner systems that may
    // have changed the list since the first reference was taken.
    if (static_cast<size_t>(index) < inventoryList.size()) {
        inventoryInfo& shown = inventoryList[static_cast<size_t>(index)];
        checkDurabilityStateOnInventoryIcon(shown, shown.menuIconElement.get());
    }
}

// Returns -1 when there is no value to give: durability is switched off, no slot has the name, or
// the item does not use it. A real empty durability is 0, so callers must not treat the two alike.
float inventoryManager::getDurabilityValueOnObjectByName(const std::string& objectName) const {
    if (!checkDurabilityOnObjectEnabled) return -1;
    const int index = getInventoryObjectIndexByName(objectName);
    if (index < 0) return -1;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return slot.useDurability ? slot.durabilityAmount : -1;
}

// The maximum comes from the item catalogue and not from a slot, so no slot of the item is needed
// for an answer.
float inventoryManager::getMaxDurabilityValueOnObjectByName(const std::string& objectName) {
    if (!checkDurabilityOnObjectEnabled) return -1;
    inventoryListManager* items = catalog();
    return items ? items->getMaxDurabilityValueOnObjectByName(objectName) : -1;
}

// Repairs through the item's owner first, then through carried durability records, and writes the
// slot directly only as a last resort. The result tells whether the slot exists and uses
// durability, not whether anything had to be repaired: a full item also gives true.
bool inventoryManager::repairDurabilityObjectByIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return false;
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    if (!slot.useDurability) return false;
    // Name and maximum are copied now because the repairs below may change the list, and the final
    // step needs both to recognise the slot.
    const std::string name = slot.Name;
    const float fullAmount = slot.maxDurabilityAmount;
    // The owner of the item's kind repairs it by name and writes the full amount back.
    if (slot.isMeleeWeapon) {
        if (auto* melee = meleeOf(*this)) melee->repairObjectFully(name);
    } else if (slot.isWeapon) {
        if (playerWeaponsManager* weapons = weaponsManager.get()) weapons->repairObjectFully(name);
    }
    // Clothing and shields are tested apart from the weapon chain, so an item that carries several
    // of these flags is offered to every matching owner.
    if (slot.isArmorClothAccessory)
        if (auto* customization = mainInventoryCharacterCustomizationSystem.get())
            customization->repairObjectFully(name);
    if (slot.isMeleeShield)
        if (auto* melee = meleeOf(*this)) melee->repairObjectShieldFully(name);
    // A carried object its owner does not reach (a weapon put away outside the owner's lists)
    // repairs itself; an item not carried as an object at all has its record set to full.
    bool repairedByObject = false;
    // There is no early exit, so every carried object with this name is repaired, not just the
    // first one found.
    for (durabilityInfo* carried : carriedDurability(*this))
        if (carried->objectName == name) {
            // The owner may have filled the record already, and then it is not repaired a second
            // time. It still counts as reached, which keeps the slot from being written directly.
            if (carried->durabilityAmount < carried->maxDurabilityAmount)
                carried->repairObjectFully();
            repairedByObject = true;
        }
    // Index, name and amount are all tested again, since the repairs above may have moved or
    // removed the slot. With 40 of 100 left and no carried object, the slot is set to 100 as an
    // absolute value.
    if (!repairedByObject && index < static_cast<int>(inventoryList.size()) &&
        inventoryList[static_cast<size_t>(index)].Name == name &&
        inventoryList[static_cast<size_t>(index)].durabilityAmount < fullAmount)
        addOrRemoveDurabilityAmountToObjectByName(name, index, fullAmount, true);
    return true;
}

// An invalid index counts as not broken, and the broken mark is ignored on items that do not use
// durability.
bool inventoryManager::isObjectBroken(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return false;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return slot.useDurability && slot.objectIsBroken;
}

// Answers whether there is nothing to repair. An invalid index and an item without durability both
// count as complete; 60 of 100 does not, and 100 of 100 does.
bool inventoryManager::isObjectDurabilityComplete(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size()) return true;
    const inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    return !(slot.useDurability && slot.durabilityAmount < slot.maxDurabilityAmount);
}

void inventoryManager::updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool repaired) {
    if (!checkDurabilityOnObjectEnabled) return;
    if (repaired) {
        // The icon is redrawn only if a slot is selected, but the repair event below is raised
        // either way.
        if (inventoryInfo* slot = currentSlot()) {
            checkDurabilityStateOnInventoryIcon(*slot, slot->menuIconElement.get());
            engine::Debug::log("update UI after repairing object " + slot->Name);
        }
        if (useEventOnRepairCurrentObject) eventOnRepairCurrentObject.invoke();
    } else if (useEventOnRepairCurrentObject) {
        // The same switch, useEventOnRepairCurrentObject, governs both the success event and this
        // one.
        eventOnUnableToRepairCurrentObject.invoke();
    }
}

// Asks the fire weapon, melee and customization systems to write their durability back, then does
// the same for each carried record. Any of the three may be absent, and the others still run.
void inventoryManager::updateDurabilityAmountStateOnAllInventoryObjects() {
    if (!checkDurabilityOnObjectEnabled) return;
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->updateDurabilityAmountStateOnAllObjects();
    if (auto* melee = meleeOf(*this)) melee->updateDurabilityAmountStateOnAllObjects();
    if (auto* customization = mainInventoryCharacterCustomizationSystem.get())
        customization->updateDurabilityAmountStateOnAllObjects();
    // Records the owners do not list (a weapon put away outside them) write back too.
    for (durabilityInfo* carried : carriedDurability(*this)) carried->updateDurabilityAmountState();
}

// The weapons in hand: the fire weapon while the weapons manager is in weapons mode and the
// melee weapon while the melee manager is active.
void inventoryManager::breakFullDurabilityOnCurrentWeapon() {
    if (!checkDurabilityOnObjectEnabled) return;
    if (playerWeaponsManager* weapons = weaponsManager.get())
        weapons->breakFullDurabilityOnCurrentWeapon();
    if (auto* melee = meleeOf(*this)) melee->breakFullDurabilityOnCurrentWeapon();
}

// Brings the bar, the slider and the broken mark of one icon in line with a record, and recomputes
// the record's broken flag on the way. Nothing happens without a widget.
void inventoryManager::checkDurabilityStateOnInventoryIcon(inventoryInfo& record,
                                                           inventoryMenuIconElement* widget) {
    if (!checkDurabilityOnObjectEnabled || !widget) return;
    SceneObject* bar = widget->durabilitySliderGameObject.get();
    if (record.useDurability) {
        if (bar && !bar->activeSelf()) bar->setActive(true);
        if (engine::Slider* slider = widget->durabilitySlider.get()) {
            // The maximum goes in before the value, so that the value is placed on this item's
            // range and not on the one the slider had before. The value is set without notifying,
            // since this is a display update and not player input.
            slider->setMaxValue(record.maxDurabilityAmount);
            slider->setValueWithoutNotify(record.durabilityAmount);
        }
        // The flag follows the amount directly: 0 is broken, 0.5 is not.
        record.objectIsBroken = record.durabilityAmount <= 0;
    } else {
        if (bar && bar->activeSelf()) bar->setActive(false);
        record.objectIsBroken = false;
    }
    if (SceneObject* mark = widget->objectBrokenIconGameObject.get())
        if (mark->activeSelf() != record.objectIsBroken) mark->setActive(record.objectIsBroken);
}

// Asks the systems that may hold the item for its present durability, and returns -1 if none of
// them knows it. dropObject uses this for a slot whose stored value is still negative.
float inventoryManager::ownerDurabilityByName(const inventoryInfo& record) {
    float amount = -1;
    if (record.isMeleeWeapon) {
        if (auto* melee = meleeOf(*this))
            amount = melee->getDurabilityAmountStateOnObjectByName(record.Name);
    } else if (record.isWeapon) {
        if (playerWeaponsManager* weapons = weaponsManager.get())
            amount = weapons->getDurabilityAmountStateOnObjectByName(record.Name);
    }
    // Each further owner is asked only while the answer is negative. For a shield that the melee
    // weapon query answers with -1, the shield query below can still give 45; an answer of 0 is
    // valid and ends the search.
    if (amount < 0 && record.isArmorClothAccessory)
        if (auto* customization = mainInventoryCharacterCustomizationSystem.get())
            amount = customization->getDurabilityAmountStateOnObjectByName(record.Name);
    if (amount < 0 && record.isMeleeShield)
        if (auto* melee = meleeOf(*this))
            amount = melee->getDurabilityAmountStateOnObjectShieldByName(record.Name);
    return amount;
}

void inventoryManager::dropEquipByName(const std::string& objectName, int amount,
                                       bool instantiateObject, bool dropOnlyObjectMesh) {
    // Searches from the end of the list and drops from one slot at most, so with two equipped
    // slots of the same name the later one is used.
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0; --i) {
        const inventoryInfo& slot = inventoryList[static_cast<size_t>(i)];
        if (slot.canBeEquiped && slot.isEquipped && slot.Name == objectName) {
            dropEquipByIndex(i, amount, instantiateObject, dropOnlyObjectMesh);
            return;
        }
    }
}

void inventoryManager::dropEquipByIndex(int index, int amount, bool instantiateObject,
                                        bool dropOnlyObjectMesh) {
    // Only an equipped slot is dropped this way; no match drops nothing.
    if (index < 0 || static_cast<size_t>(index) >= inventoryList.size() ||
        !inventoryList[static_cast<size_t>(index)].isEquipped)
        return;
    // Selection, count and mesh flag are the inputs of dropCurrentObject and must be in place
    // before the call. It also limits the amount to between 1 and the slot's content.
    selectSlot(index);
    numberOfObjectsToUse = amount;
    // The flag is only raised here, and dropCurrentObject clears it after the drop.
    if (dropOnlyObjectMesh) dropOnlyObjectMeshActive = true;
    dropCurrentObject(instantiateObject);
}
