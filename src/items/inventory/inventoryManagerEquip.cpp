// Equipping and unequipping. Weapons go through their owner systems (the fire-weapon and melee
// managers), other items through their item behaviour; the inventory keeps the equip marks.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

// Equips and unequips the selected object, keeping three places in agreement: the system that owns
// the item, the marks on its inventory slot, and the quick access bar. The owner or the item's
// behaviour is asked first, and on equipping the slot is marked only if it accepts. Before the bar
// is searched, readArmorClothCategory must set currentObjectCategoryName, which the quick slot
// helpers filter by, and restoreCustomizingState then undoes the bar state it may have switched
// on. Methods that take a name select the slot first, because the main path works on
// currentInventoryObject. Durability is handed to the owner after the slot is marked, as the slot
// is found by its mark.
bool inventoryManager::isUsingGenericModelActive() const {
    // Without a player controller the answer is false, so equipping is not blocked.
    return playerControllerManager && playerControllerManager->usingGenericModelActive;
}

// Works on currentInventoryObject, which is either a copy of the selected slot or a copy that came
// from a pick-up with no slot selected. Every refusal returns before a mark, quick slot or event
// is touched.
void inventoryManager::equipCurrentObject() {
    if (isUsingGenericModelActive() || !currentInventoryObject.inventoryGameObject) return;
    if (currentInventoryObject.objectIsBroken && brokenObjectsCantBeEquipped) {
        // A refused broken item is also deselected, unlike the other refusals, which leave the
        // selection as it is.
        clearCurrentObject();
        return;
    }
    if (!currentInventoryObject.canBeEquiped) return;

    inventoryListManager* list = catalog();
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       currentInventoryObject.inventoryGameObject.get())
                                 : nullptr;
    // Copied because currentInventoryObject is overwritten further down, while the name is needed
    // up to the last event.
    const std::string name = currentInventoryObject.Name;
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    // A melee weapon found while the inventory starts up is drawn at once when the melee
    // manager asks for it, carries none yet and is active.
    bool drawNow = false;
    if (!currentInventoryObject.isWeapon) {
        // Conflicting pieces are taken off before the new one goes on, so that the quick slot they
        // held is free when a place is searched for below.
        checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();
        if (!item || !item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), true))
            return;
    } else {
        // The limit is tested before the owner is asked, so a weapon over the limit never reaches
        // the character.
        if (useMaxNumberOfWeaponsToEquip && checkLimitOnEquipWeapon()) return;
        // This has to be read before the weapon is equipped, since equipping may change whether
        // the character carries one.
        if (currentInventoryObject.isMeleeWeapon && initializingInventory && melee &&
            melee->isDrawWeaponAtStartIfFoundOnInitializingInventoryActive() &&
            !melee->characterIsCarryingWeapon())
            drawNow = melee->meleeWeaponsGrabbedManagerActive;
        // The owner's answer decides whether the equip goes on. On a refusal the slot keeps its
        // old state.
        const bool equipped = currentInventoryObject.isMeleeWeapon
                                  ? equipMeleeWeaponOnMeleeManager(name)
                                  : equipFireWeaponOnWeaponsManager(name);
        if (!equipped) {
            if (showDebugPrint)
                engine::Debug::logWarning("WARNING: the weapon " + name + " could not be equipped");
            return;
        }
        // While the inventory starts up, the melee manager is also told to show the weapon's mesh
        // on the body.
        if (currentInventoryObject.isMeleeWeapon && initializingInventory && melee)
            melee->enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(true, name);
        // For weapons the behaviour's answer is not used, because the owner has already accepted
        // the weapon.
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
    } else {
        const float durability = currentInventoryObject.durabilityAmount;
        // A negative index here means the object came from a pick-up. Its durability then replaces
        // the slot's: a copy with 35 sets the slot to 35. The index is looked up afterwards, since
        // the steps below need it.
        const bool fromCopy = currentSlotIndex < 0;
        if (fromCopy) slot->durabilityAmount = durability;
        currentSlotIndex = getInventoryObjectIndexByInventoryInfo(slot);
    }
    // If no slot was found, the marks go on the current copy, and the rest of the method can work
    // on one record either way.
    inventoryInfo& record = slot ? *slot : currentInventoryObject;
    record.isEquipped = true;
    showEquipMark(record, true);
    // When an item is split over slots by a maximum amount, only the slot just equipped keeps its
    // mark.
    if (slot && slot->setMaximumAmountPerSlot)
        checkDuplicatedObjectsNotEquipped(name, currentSlotIndex);

    // The quick slot: items that go on the bar, melee weapons always, fire weapons the manager
    // returned when the inventory keeps them.
    bool wantsSlot = record.canBePlaceOnQuickAccessSlot;
    // Melee is tested first because a melee weapon has isWeapon set as well. In the other order it
    // would be handled as a fire weapon.
    if (record.isMeleeWeapon) {
        wantsSlot = true;
        if (melee)
            if (weaponObjectInfo* weapon = melee->getWeaponGrabbedByName(name))
                record.mainWeaponObjectInfo = weapon;
    } else if (record.isWeapon) {
        wantsSlot = currentIKWeaponSystem && storePickedWeaponsOnInventory;
        if (wantsSlot) record.mainWeaponObjectInfo = currentIKWeaponSystem.get();
    }
    // Must come before the quick slot is assigned, which filters by the category read here. The
    // state is restored right after it.
    const bool switched = readArmorClothCategory(record);
    if (wantsSlot) assignEquippedObjectToQuickSlot(record);
    restoreCustomizingState(switched);
    // The copy is refreshed from the slot so that it carries the equip mark and the quick slot
    // number set above.
    if (slot) currentInventoryObject = *slot;

    setEquipButtonState(false);
    setInventoryOptionsOnSlotPanelActiveState(false);

    // A weapon picked outside the start-up, or found at start-up by a melee manager that draws
    // it, is drawn by selecting its slot.
    if (record.isWeapon && (!initializingInventory || drawNow)) {
        const bool draw = record.isMeleeWeapon ? changeToMeleeWeaponsModeWhenPickingMeleeWeapon
                                               : changeToFireWeaponsModeWhenPickingFireWeapon;
        if (draw && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->checkQuickAccessSlotToSelectByName(name);
    }
    // Comes after the slot is marked, because handDurabilityToOwner searches for an equipped slot
    // of this name to pass on as the index.
    if (checkDurabilityOnObjectEnabled && record.useDurability) handDurabilityToOwner(record);
    if (useEventOnInventoryObjectEquipped) eventOnInventoryObjectEquipped.invoke(name);
}

// Takes the selected item off through its owner, then clears the slot's marks and its place on the
// bar. Without an object, or for an item that can't be equipped, nothing happens.
void inventoryManager::unEquipCurrentObject() {
    if (!currentInventoryObject.inventoryGameObject || !currentInventoryObject.canBeEquiped) return;
    inventoryListManager* list = catalog();
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       currentInventoryObject.inventoryGameObject.get())
                                 : nullptr;
    const std::string name = currentInventoryObject.Name;
    // The kind is kept in locals, since the owner calls below may change currentInventoryObject
    // before it is needed again.
    const bool isWeapon = currentInventoryObject.isWeapon;
    const bool isFireWeapon = isWeapon && !currentInventoryObject.isMeleeWeapon;
    if (isWeapon) {
        if (currentInventoryObject.isMeleeWeapon)
            unEquipMeleeWeaponOnMeleeManager(name);
        else
            unEquipFireWeaponOnWeaponsManager(name);
        // Weapons go on to be unmarked whatever the calls above answered. For other items a
        // missing behaviour or a refusal stops here and leaves the slot equipped.
        if (item) item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false);
    } else if (!item ||
               !item->setObjectEquippedStateOnInventoryOnNewBehavior(&sceneObject(), false)) {
        return;
    }

    // The slot is fetched after the owner calls, which may have changed the list, so an earlier
    // pointer could no longer be relied on.
    inventoryInfo* slot = currentSlot();
    inventoryInfo& record = slot ? *slot : currentInventoryObject;
    const bool switched = readArmorClothCategory(record);
    // A fire weapon has its quick slot cleared only if the inventory keeps picked weapons. In
    // equipCurrentObject the same switch decides whether it gets one.
    const bool clearsBar = !isFireWeapon || storePickedWeaponsOnInventory;
    if (clearsBar) clearQuickSlotCarrying(name);
    showEquipMark(record, false);
    record.isEquipped = false;
    // -1 stands for no quick slot, and assignEquippedObjectToQuickSlot reads it that way at
    // start-up.
    record.quickAccessSlotIndex = -1;
    // The copy is refreshed so that it no longer says the item is equipped.
    if (slot) currentInventoryObject = *slot;
    setEquipButtonState(true);
    setInventoryOptionsOnSlotPanelActiveState(false);
    restoreCustomizingState(switched);
    if (isWeapon && clearsBar && weaponsManager)
        weaponsManager->checkEquipSingleWeaponAfterRemovingDualWeapon();
    if (useEventOnInventoryObjectUnEquipped) eventOnInventoryObjectUnEquipped.invoke(name);
}

// Equips the first matching slot that is not equipped yet. With two slots of the same item and the
// first one equipped, the second is used.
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
    // The flag is raised for this one call and lets equipObjectByName take a slot that is already
    // marked, for cases where the owner must be told again.
    ignoreIfObjectEquippedActive = true;
    equipObjectByName(objectName);
    ignoreIfObjectEquippedActive = false;
}

// Clears marks, bar and event for the first equipped slot of the name, without calling the item's
// owner. Calling the owner from here could send the request round in a circle.
void inventoryManager::unEquipObjectByName(const std::string& objectName) {
    for (inventoryInfo& slot : inventoryList) {
        if (!slot.canBeEquiped || !slot.isEquipped || slot.Name != objectName) continue;
        showEquipMark(slot, false);
        slot.isEquipped = false;
        slot.quickAccessSlotIndex = -1;
        setEquipButtonState(true);
        // The owner systems called this after changing the character; only the bar is cleared.
        if (!(slot.isWeapon && !slot.isMeleeWeapon && !storePickedWeaponsOnInventory)) {
            // A copy, because clearing the bar may lead to changes in the list while the record is
            // still being used.
            const inventoryInfo record = slot;
            const bool switched = readArmorClothCategory(record);
            clearQuickSlotCarrying(objectName);
            restoreCustomizingState(switched);
        }
        if (useEventOnInventoryObjectUnEquipped)
            eventOnInventoryObjectUnEquipped.invoke(objectName);
        // Ends after one slot. A second equipped slot of the same name would keep its mark.
        return;
    }
}

// Makes room for a clothing piece by taking off what stands in its way. It is skipped during
// start-up, when saved pieces are put on as they are.
void inventoryManager::checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied() {
    if (!currentInventoryObject.isArmorClothAccessory || initializingInventory) return;
    const bool switched = readArmorClothCategory(currentInventoryObject);
    // Kept in a local because taking another piece off reads that piece's category into the shared
    // member.
    const std::string category = currentObjectCategoryName;

    // The first free slot of the category ends the scan; active ones before it are occupied.
    int occupied = -1;
    bool freeSlotFound = false;
    if (inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
        bar && currentInventoryObject.canBePlaceOnQuickAccessSlot && !category.empty()) {
        quickAccessSlotInfoList = bar->getCurrentQuickAccessList();
        const auto& slots = quickAccessSlotInfoList;
        for (size_t i = 0; i < slots.size(); ++i) {
            // Only slots made for exactly this category are counted. Slots without a category do
            // not count as occupied or free here, although acceptsCategory lets them take any
            // piece.
            if (slots[i].slotCategoryName != category) continue;
            if (!slots[i].slotActive) {
                freeSlotFound = true;
                break;
            }
            // The first occupied slot is remembered as the one to clear. If two slots of a
            // category are both in use, the first gives way; if the second is free, nothing is
            // taken off.
            if (occupied < 0) occupied = static_cast<int>(i);
        }
    }

    // The customization's own answer, when it does not leave the choice to the quick slots.
    bool customizationAnswered = false;
    inventoryCharacterCustomizationSystem* customization =
        mainInventoryCharacterCustomizationSystem.get();
    if (customization &&
        !customization->checkAvailableArmorClothQuickAccessSlotsWhenEquippingObjectsEnabled) {
        const std::vector<std::string> names =
            customization->checkIfArmorPartCanBeEquippedOnSameBodyPart(currentInventoryObject.Name);
        // Any name at all counts as an answer and keeps the quick slot rule below from running,
        // even when a single name means nothing is taken off.
        customizationAnswered = !names.empty();
        // One name is the piece's own place: nothing to take off.
        if (names.size() >= 2)
            for (const std::string& part : names) {
                engine::Debug::log("conflicting piece " + part);
                if (!part.empty()) unEquipOtherObjectByName(part);
            }
    }
    if (!customizationAnswered && occupied >= 0 && !freeSlotFound) {
        // The name is copied first, since unequipping the occupant refills
        // quickAccessSlotInfoList.
        const std::string occupant = quickAccessSlotInfoList[size_t(occupied)].Name;
        engine::Debug::log("slot of same category already ocuppied " + category + " " + occupant);
        unEquipOtherObjectByName(occupant);
    }
    restoreCustomizingState(switched);
}

// ---- Helpers of the equip path ----

void inventoryManager::unEquipOtherObjectByName(const std::string& objectName) {
    // An item that is not in the inventory is passed over, and the selection stays as it was.
    const int index = getInventoryObjectIndexByName(objectName);
    if (index < 0) return;
    // Both parts of the selection are saved, because unEquipCurrentObject needs the other item
    // selected while equipCurrentObject is still busy with the new one.
    const inventoryInfo saved = currentInventoryObject;
    const int savedIndex = currentSlotIndex;
    selectSlot(index);
    unEquipCurrentObject();
    currentSlotIndex = savedIndex;
    // With a valid index the record is read again from the list, so changes made meanwhile are
    // kept. With -1, as for a pick-up, the saved copy is put back.
    currentInventoryObject = savedIndex >= 0 && savedIndex < static_cast<int>(inventoryList.size())
                                 ? inventoryList[static_cast<size_t>(savedIndex)]
                                 : saved;
}

// Loads prefab and category of a clothing piece into shared members and switches the bar to its
// customizing state. Returns true only if this call switched it on, and the caller must hand that
// result to restoreCustomizingState.
bool inventoryManager::readArmorClothCategory(const inventoryInfo& record) {
    if (!record.isArmorClothAccessory) {
        inventoryObjectPrefabObtained = nullptr;
        // Clearing the category makes sure a weapon is not matched against the category of the
        // piece handled before it. Such items then fit only slots without a category.
        currentObjectCategoryName.clear();
        return false;
    }
    inventoryListManager* list = catalog();
    inventoryObjectPrefabObtained = list ? list->getInventoryPrefabByName(record.Name) : nullptr;
    currentObjectCategoryName = getArmorClothPieceCategoryByName(record.Name);
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    // If the state is already on, false is returned. That way an inner call, as when a conflicting
    // piece is taken off, does not switch off the state its outer caller still needs.
    if (!bar || bar->isCustomizingCharacterActive()) return false;
    bar->setCustomizingCharacterActiveState(true);
    return true;
}

void inventoryManager::restoreCustomizingState(bool switchedOn) {
    if (switchedOn && mainInventoryQuickAccessSlotsSystem)
        mainInventoryQuickAccessSlotsSystem->setCustomizingCharacterActiveState(false);
}

namespace {

// A slot without a category takes any piece; one with a category only pieces of it.
bool acceptsCategory(const inventoryQuickAccessSlotElement::quickAccessSlotInfo& slot,
                     const std::string& category) {
    return slot.slotCategoryName.empty() || slot.slotCategoryName == category;
}

}  // namespace

// Puts the item in the first free slot that accepts its category and returns whether the bar
// carries it at the end, including when it was there already.
bool inventoryManager::assignEquippedObjectToQuickSlot(inventoryInfo& record) {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return false;
    quickAccessSlotInfoList = bar->getCurrentQuickAccessList();
    const auto& slots = quickAccessSlotInfoList;
    bool carried = false;
    for (const auto& slot : slots)
        carried = carried || (slot.slotActive && slot.Name == record.Name);
    // An item already on the bar is not placed a second time.
    if (!carried) {
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto& slot = slots[i];
            if (slot.slotActive || slot.Name == record.Name ||
                !acceptsCategory(slot, currentObjectCategoryName))
                continue;
            // At start-up a saved slot number is binding. With 3 saved, slots 0 to 2 are skipped
            // even if free, and if slot 3 is taken the item is not placed. With -1 any free slot
            // will do.
            if (initializingInventory && record.quickAccessSlotIndex != -1 &&
                record.quickAccessSlotIndex != static_cast<int>(i))
                continue;
            const inventoryInfo copy = record;
            bar->updateQuickAccessSlotInfo(static_cast<int>(i), &copy, nullptr, nullptr);
            record.quickAccessSlotIndex = static_cast<int>(i);
            // A fire weapon's slot shows its ammo, which the weapons manager updates. Other items
            // show their amount, which the bar updates.
            if (record.isWeapon && !record.isMeleeWeapon && weaponsManager)
                weaponsManager->checkToUpdateInventoryWeaponAmmoText();
            else
                bar->updateQuickAccesSlotAmount(static_cast<int>(i));
            carried = true;
            break;
        }
    }
    if (record.isWeapon && carried)
        bar->showQuickAccessSlotsParentWhenSlotSelectedByName(record.Name);
    return carried;
}

// Empties the first quick slot that holds the item, as its main element or as the second of a
// pair. The category must already have been read, as slots of another category are skipped.
void inventoryManager::clearQuickSlotCarrying(const std::string& objectName) {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return;
    quickAccessSlotInfoList = bar->getCurrentQuickAccessList();
    for (const auto& slot : quickAccessSlotInfoList) {
        if (!slot.slotActive || !acceptsCategory(slot, currentObjectCategoryName)) continue;
        const bool holds = slot.Name == objectName ||
                           (slot.secondarySlotActive && slot.secondElementName == objectName);
        if (!holds) continue;
        // The slot is copied, so the bar is given an unchanged description while it updates its
        // own slots.
        const auto held = slot;
        bar->updateQuickAccessSlotInfo(-1, nullptr, &held, nullptr);
        return;
    }
}

// Gives the owner the starting durability together with the number of the slot, so that it can
// report changes back to it. If no equipped slot has the name, the number is -1.
void inventoryManager::handDurabilityToOwner(const inventoryInfo& record) {
    int index = -1;
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (inventoryList[i].isEquipped && inventoryList[i].Name == record.Name) {
            index = static_cast<int>(i);
            break;
        }
    const float durability = record.durabilityAmount;
    if (record.isArmorClothAccessory) {
        if (auto* customization = mainInventoryCharacterCustomizationSystem.get())
            customization->initializeDurabilityValue(durability, record.Name, index);
    } else if (record.isMeleeShield) {
        // Shields are tested before melee weapons, so an item with both flags is initialised as a
        // shield.
        if (auto* melee = mainMeleeWeaponsGrabbedManager.get())
            melee->initializeDurabilityValueOnShield(durability, record.Name, index);
    } else if (record.isMeleeWeapon) {
        if (auto* melee = mainMeleeWeaponsGrabbedManager.get())
            melee->initializeDurabilityValue(durability, record.Name, index);
    } else if (record.isWeapon) {
        if (playerWeaponsManager* weapons = weaponsManager.get())
            if (IKWeaponSystem* weapon = weapons->getIKWeaponSystem(record.Name))
                weapon->initializeDurabilityValue(durability, index);
    }
}

// Sets the equip mark on a slot's icon. A slot without an icon is skipped, and a mark already in
// the right state is not touched.
void inventoryManager::showEquipMark(const inventoryInfo& record, bool state) {
    if (inventoryMenuIconElement* widget = record.menuIconElement.get())
        if (SceneObject* mark = widget->equipedIcon.get(); mark && mark->activeSelf() != state)
            mark->setActive(state);
}

bool inventoryManager::checkLimitOnEquipWeapon() {
    // With a maximum of 2, the first and second weapons pass; the third finds 2 equipped, is
    // refused and brings up the message.
    if (getNumberOfWeaponsEquipped() < maxNumberOfWeaponsToEquip) return false;
    showObjectMessage(maxNumberOfWeaponsEquippedMessage);
    return true;
}

int inventoryManager::getNumberOfWeaponsEquipped() {
    // While the inventory starts up the stored number is returned and the slots are not counted.
    if (initializingInventory) return currentNumberOfWeaponsEquipped;
    int count = 0;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.isWeapon && slot.isEquipped) ++count;
    currentNumberOfWeaponsEquipped = count;
    return count;
}

// Takes the marks off every other slot of the item. Neither the owner nor the bar is told, as the
// item itself stays equipped through the slot at indexToIgnore.
void inventoryManager::checkDuplicatedObjectsNotEquipped(const std::string& objectName,
                                                         int indexToIgnore) {
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        if (static_cast<int>(i) == indexToIgnore) continue;
        inventoryInfo& slot = inventoryList[i];
        if (slot.Name == objectName && slot.isEquipped) {
            showEquipMark(slot, false);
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

// Selects the bar's current slot again if it holds a weapon. False means nothing was selected,
// because the bar is absent, the index is out of range, or the slot is empty or holds something
// else.
bool inventoryManager::selectCurrentSlotWeaponIfAvailable() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return false;
    const int index = bar->currentSlotIndex;
    if (index < 0 || index >= static_cast<int>(bar->getCurrentQuickAccessList().size()))
        return false;
    const auto& slot = bar->getCurrentQuickAccessList()[static_cast<size_t>(index)];
    if (!slot.slotActive || !slot.inventoryInfoAssigned || !slot.inventoryInfoAssigned->isWeapon)
        return false;
    bar->checkQuickAccessSlotToSelect(index);
    return true;
}

void inventoryManager::selectFirstGeneralWeaponAvailable() {
    inventoryQuickAccessSlotsSystem* bar = mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) return;
    for (size_t i = 0; i < bar->getCurrentQuickAccessList().size(); ++i) {
        const auto& slot = bar->getCurrentQuickAccessList()[i];
        // Melee and fire weapons both count, since only isWeapon is tested. The first in bar order
        // wins.
        if (slot.slotActive && slot.inventoryInfoAssigned && slot.inventoryInfoAssigned->isWeapon) {
            bar->checkQuickAccessSlotToSelect(static_cast<int>(i));
            return;
        }
    }
}

bool inventoryManager::equipFireWeaponOnWeaponsManager(const std::string& weaponName) {
    playerWeaponsManager* weapons = weaponsManager.get();
    IKWeaponSystem* weapon =
        weapons ? weapons->equipWeapon(weaponName, initializingInventory, activatingDualWeaponSlot,
                                       currentRighWeaponName, currentLeftWeaponName)
                : nullptr;
    // The result is stored even when it is null, so the member can't go on naming a weapon from an
    // earlier equip. equipCurrentObject reads it to choose the quick slot.
    currentIKWeaponSystem = weapon;
    return weapon != nullptr;
}
// True means that a weapons manager was there to ask, not that it confirmed the change.
bool inventoryManager::unEquipFireWeaponOnWeaponsManager(const std::string& weaponName) {
    playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons) return false;
    weapons->unequipWeapon(weaponName, activatingDualWeaponSlot, false);
    return true;
}

// The melee manager puts the weapon on by name, creating it from its template when the
// character does not carry it yet; its answer decides whether the inventory marks the equip.
bool inventoryManager::equipMeleeWeaponOnMeleeManager(const std::string& weaponName) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    return melee && melee->equipMeleeWeapon(weaponName, false);
}
bool inventoryManager::unEquipMeleeWeaponOnMeleeManager(const std::string& weaponName) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    // Unlike the fire weapon counterpart, this passes on the manager's own answer, and gives false
    // when there is no manager.
    return melee && melee->unEquipMeleeWeapon(weaponName, false);
}
