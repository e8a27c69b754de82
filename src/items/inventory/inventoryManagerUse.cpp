// Using items (at a use place or through their behaviour) and removing units.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "src/character/controller/playerController.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"

#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// Each search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty: it would match at every
// position and the loop would not end.
std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

// Leads from the selection, which is a copy, back to the live slot whose amount can be changed. A
// pickup has no slot, so it gives null even when the player carries an item of the same name.
inventoryInfo* inventoryManager::currentSlot() {
    if (!currentInventoryObject.inventoryGameObject || currentObjectIsPickup) return nullptr;
    // The remembered index is trusted only while the name there still matches, since tidying may
    // move slots. If slot 4 was selected and now holds something else, the first slot with the
    // selected name is used instead.
    if (currentSlotIndex >= 0 && currentSlotIndex < static_cast<int>(inventoryList.size()) &&
        inventoryList[static_cast<size_t>(currentSlotIndex)].Name == currentInventoryObject.Name)
        return &inventoryList[static_cast<size_t>(currentSlotIndex)];
    const int index = getInventoryObjectIndexByName(currentInventoryObject.Name);
    return index >= 0 ? &inventoryList[static_cast<size_t>(index)] : nullptr;
}

// The index is not checked, so callers pass only one they have already validated. The record is
// copied: later changes to the slot's amount do not show up in currentInventoryObject.
void inventoryManager::selectSlot(int index) {
    currentSlotIndex = index;
    currentObjectIsPickup = false;
    currentInventoryObject = inventoryList[static_cast<size_t>(index)];
}

void inventoryManager::clearCurrentObject() {
    // Nothing is selected any more: no slot shows the pressed mark.
    setMenuIconElementPressedState(false);
    currentSlotIndex = -1;
    currentObjectIsPickup = false;
    currentInventoryObject = inventoryInfo();
    // A null game object is what useCurrentObject and currentSlot read as "nothing selected", so
    // it is set explicitly and not left to the default record.
    currentInventoryObject.inventoryGameObject = nullptr;
}

// The common last step after amounts change. Run it only when loops over slot indexes are finished
// and slot pointers are no longer needed, because the tidy can move slots. The weight is updated
// last, from the settled list.
void inventoryManager::refreshAfterChange() {
    checkInventoryAmountPerSpace();
    checkRemainigEmptyInventorySlots();
    checkEmptySlots();
    if (mainInventoryWeightManager) mainInventoryWeightManager->updateInventoryWeight();
}

void inventoryManager::useCurrentObject() {
    // Lowered first, so the early returns below read as a failed use; the paths that complete a
    // use raise it again.
    lastObjectWasUsedSuccessfully = false;
    if (!currentInventoryObject.inventoryGameObject) {
        if (useCustomObjectNotFoundMessageActive) {
            if (!objectNotFoundMessage.empty()) showObjectMessage(customObjectNotFoundMessage);
            customObjectNotFoundMessage.clear();
            // The custom text serves one failed search. The next one falls back to the place's own
            // message or the general one.
            useCustomObjectNotFoundMessageActive = false;
        } else {
            const useInventoryObject* place = currentUseInventoryObject.get();
            showObjectMessage(place && place->isCustomObjectNotFoundMessageActive() &&
                                      !place->isInventoryPlaceUsed()
                                  ? place->getCustomObjectNotFoundMessage()
                                  : objectNotFoundMessage);
        }
        return;
    }
    // A broken item is dropped from the selection without a message, whereas one that merely
    // cannot be used stays selected.
    if (currentInventoryObject.objectIsBroken && brokenObjectsCantBeUsed) {
        clearCurrentObject();
        return;
    }
    if (!currentInventoryObject.canBeUsed) return;

    // A pickup thrown into a use place serves the place, not its item's own behaviour.
    if (currentInventoryObject.useNewBehaviorOnUse && !currentObjectIsPickup) {
        inventoryListManager* list = catalog();
        inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                           currentInventoryObject.inventoryGameObject.get())
                                     : nullptr;
        if (!item) return;
        // The behaviour answers through `setUseObjectWithNewBehaviorResult`.
        if (currentExternalCharacterForInventoryUsageAssigned &&
            currentExternalCharacterForInventoryUsage)
            item->useObjectOnNewBehaviorWithExternalCharacter(
                &sceneObject(), currentExternalCharacterForInventoryUsage.get(),
                numberOfObjectsToUse);
        else
            item->useObjectOnNewBehavior(&sceneObject(), numberOfObjectsToUse);
        // No units are taken here. The slot is charged in setUseObjectWithNewBehaviorResult, with
        // the amount the behaviour reports.
        return;
    }

    // An object without the component counts as no place. This check is also what lets
    // useCurrentObjectAtPlace dereference the component without testing it.
    if (!currentUseInventoryGameObject || !currentUseInventoryObject) {
        showObjectMessage(cantUseThisObjectHereMessage);
        return;
    }
    useCurrentObjectAtPlace();
}

void inventoryManager::useCurrentObjectAtPlace() {
    // Held for the whole use: the place may release this inventory (and so the link) on the way.
    Ref<useInventoryObject> placeRef = currentUseInventoryObject;
    useInventoryObject* place = placeRef.get();
    // Copied, because the selection can be cleared or replaced during the use while the name is
    // still needed for messages and the quick-access update.
    const std::string name = currentInventoryObject.Name;
    const SceneObject* display = currentInventoryObject.inventoryGameObject.get();
    if (!place->inventoryObjectNeededListContainsObject(display, name)) {
        if (!unableToUseObjectMessage.empty())
            showObjectMessage(name + " " + unableToUseObjectMessage);
        return;
    }
    const int needed = place->getInventoryObjectNeededAmount(display, name);
    int units = std::max(1, numberOfObjectsToUse);
    // If the place needs 3, a choice of 5 is cut to 3. A choice of 2 stays 2, unless
    // useOnlyWhenNeededAmountToUseObject is set, which raises it to 3 and so demands the full
    // amount at once.
    if (needed > 0 && (useOnlyWhenNeededAmountToUseObject || units >= needed)) units = needed;
    if (currentObjectIsPickup) {
        useThrownPickupAtPlace(*place, needed);
        return;
    }
    inventoryInfo* slot = currentSlot();
    // The selected item is no longer in any slot, so the stale selection is dropped before the
    // place is touched.
    if (!slot) {
        clearCurrentObject();
        return;
    }
    if (units < 2 || slot->amount >= units || slot->infiniteAmount) {
        // The place counts contents while the slot counts units: 2 units of 10 each hand over 20,
        // but the slot loses 2.
        const int handed = slot->amountPerUnit >= 2 ? units * slot->amountPerUnit : units;
        // The sound and its condition are read before the place runs, since the slot may be moved
        // or emptied by the time the sound is played.
        Trelvik::Audio::AudioElement useSound = slot->onUseObjectAudioElement;
        const bool playUseSound = useAudioSounds && slot->useSoundOnUseObject;
        place->useObject(handed, name, display);
        // The place's callbacks may have changed the list: find the slot again.
        slot = currentSlot();
        if (slot) {
            // An infinite slot may count down but stops at 1, so it never reaches the 0 that would
            // have it removed below.
            slot->amount =
                slot->infiniteAmount ? std::max(1, slot->amount - units) : slot->amount - units;
            if (slot->amount < 0) slot->amount = 0;
        }
        if (playUseSound) Trelvik::Audio::AudioPlayer::PlayOneShot(&useSound, &sceneObject(), 1);
        if (!usingCurrentObjectFromQuickAccessSlotsInventory && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(name);
        // Must come before refreshAfterChange: the tidy can move slots, and this pointer could
        // then refer to a different item.
        if (slot && slot->amount == 0) removeButton(*slot);
        if (showMessageWhenObjectUsed && !place->getObjectUsedMessage().empty())
            showObjectMessage(place->getObjectUsedMessage());
        if (inventoryOpened) openOrCloseInventory(false);
        refreshAfterChange();
        const bool forget = place->setToNullCurrentInventoryObject();
        eventOnInventoryListChange.invoke();
        lastObjectWasUsedSuccessfully = true;
        // Cleared only after the list event, so that this step does not take the selection away
        // from the listeners. A slot that ran empty has already lost it in removeButton.
        if (forget) clearCurrentObject();
    } else {
        showObjectMessage(nonNeededAmountAvaliable);
        clearCurrentObject();
    }
    // The use may have unlinked this place or linked another one, so its state is updated only if
    // it is still the current place.
    if (currentUseInventoryObject.get() == place) {
        if (place->isInventoryPlaceUsed()) {
            removeCurrentUseInventoryObject();
            clearCurrentObject();
        } else {
            place->updateUseInventoryObjectState();
        }
    }
    // Back to a single unit, so a larger choice does not carry over to the next use.
    numberOfObjectsToUse = 1;
    eventOnClickInventoryChange.invoke();
}

void inventoryManager::checkCurrentUseInventoryObject() {
    if (useInventoryObject* place = currentUseInventoryObject.get())
        place->selectObjectOnInventory();
}

// Takes the first slot of that name holding at least one unit and ends after that one attempt,
// whether or not it succeeds. An amount below 1 is raised to 1.
void inventoryManager::useInventoryObjectByName(const std::string& objectName, int amountToUse) {
    for (size_t i = 0; i < inventoryList.size(); ++i) {
        if (inventoryList[i].Name != objectName || inventoryList[i].amount < 1) continue;
        selectSlot(static_cast<int>(i));
        numberOfObjectsToUse = std::max(1, amountToUse);
        useCurrentObject();
        return;
    }
}

// The entry point for use without the menu: refused while the player is busy, in a close attack or
// in an action. The name must also be on the usable list, whose entry sets the amount, so carrying
// the item is not enough.
void inventoryManager::useInventoryObjectByNameExternally(const std::string& objectName) {
    if (playerIsBusy()) return;
    if (playerControllerManager && (playerControllerManager->closeCombatAttackInProcess ||
                                    playerControllerManager->actionActive))
        return;
    for (const usableInventoryObjectInfo& entry : usableInventoryObjectInfoList)
        if (entry.Name == objectName) {
            useInventoryObjectByName(entry.Name, entry.amountToUse);
            return;
        }
}

// The order of the tests matters. A device in use or blocked movement means busy even in a
// turn-based action, but an open menu does not count as busy during one. Without a controller the
// player is never busy.
bool inventoryManager::playerIsBusy() const {
    const playerController* controller = playerControllerManager.get();
    if (!controller) return false;
    if (controller->usingDevice || !controller->canMove) return true;
    // A turn of a turn-based combat is played from its menus.
    if (controller->isTurnBasedCombatActionActive()) return false;
    return controller->usingSubMenu || controller->playerMenuActive;
}

// Only a close attack in progress blocks input; a missing controller allows it.
bool inventoryManager::canUseInput() const {
    return !playerControllerManager || !playerControllerManager->closeCombatAttackInProcess;
}

void inventoryManager::checkNumberKeys() {
    if (!useNumberKeysForUsableObjects || !playerInput || usableInventoryObjectInfoList.empty())
        return;
    const int count = static_cast<int>(std::min<size_t>(usableInventoryObjectInfoList.size(), 9));
    // Keys "1".."9" stand for the entries in order; "0" is left to the quick-access bar.
    const int digit = playerInput->checkNumberInput(count + 1);
    // With 4 entries the accepted digits are 1 to 4, and key 3 uses the entry at index 2. Anything
    // else is ignored, including a result that stands for no key.
    if (digit < 1 || digit > count) return;
    useInventoryObjectByNameExternally(
        usableInventoryObjectInfoList[static_cast<size_t>(digit - 1)].Name);
}

// The place has to be linked before the use, because useCurrentObject reads the link to decide
// where the item goes.
void inventoryManager::searchForObjectNeed(SceneObject* useObjectPlace) {
    setCurrentUseInventoryGameObject(useObjectPlace);
    useCurrentObject();
    // A pickup's record never stays the current object: it is no slot of this inventory.
    if (currentObjectIsPickup) clearCurrentObject();
}

// The object and its component are set together. An object without the component leaves the second
// link null, which useCurrentObject answers with the "can't use here" message.
void inventoryManager::setCurrentUseInventoryGameObject(SceneObject* useObjectPlace) {
    currentUseInventoryGameObject = useObjectPlace;
    currentUseInventoryObject =
        useObjectPlace ? useObjectPlace->getComponent<useInventoryObject>() : nullptr;
}

void inventoryManager::removeCurrentUseInventoryObject() {
    currentUseInventoryGameObject = nullptr;
    currentUseInventoryObject = nullptr;
}

void inventoryManager::removeCurrentInventoryObject() {
    clearCurrentObject();
}

// The name has priority; the object is compared only if the name is empty or matches no slot. When
// both fail, the previous selection is cleared rather than kept.
void inventoryManager::setCurrenObjectByPrefab(const SceneObject* inventoryGameObject,
                                               const std::string& objectName) {
    int index = objectName.empty() ? -1 : getInventoryObjectIndexByName(objectName);
    if (index < 0)
        for (size_t i = 0; i < inventoryList.size() && inventoryGameObject; ++i)
            if (inventoryList[i].inventoryGameObject.get() == inventoryGameObject) {
                index = static_cast<int>(i);
                break;
            }
    if (index >= 0)
        selectSlot(index);
    else
        clearCurrentObject();
}

void inventoryManager::setCurrentInventoryObject(const inventoryInfo& record) {
    // A copy (a pick-up request) stands for the first slot of its name.
    currentSlotIndex = getInventoryObjectIndexByInventoryInfo(&record);
    currentObjectIsPickup = false;
    currentInventoryObject = record;
}

void inventoryManager::setCurrenInventoryInfoByPickup(const inventoryInfo& record) {
    currentSlotIndex = -1;
    // This flag keeps the player's own stock out of the use: currentSlot returns null, and
    // useCurrentObjectAtPlace takes the pickup path before it looks for a slot.
    currentObjectIsPickup = true;
    currentInventoryObject = record;
}

// The pickup's own units go to the place, as many as it still needs; the pickup is destroyed
// by the place, and the units the player carries stay where they are.
void inventoryManager::useThrownPickupAtPlace(useInventoryObject& place, int needed) {
    // The place may be gone after its callbacks, so placeRef is tested again before each later
    // stage that calls it.
    Ref<useInventoryObject> placeRef = &place;
    const std::string name = currentInventoryObject.Name;
    const SceneObject* display = currentInventoryObject.inventoryGameObject.get();
    int units = std::max(1, currentInventoryObject.amount);
    // A pickup of 10 units at a place needing 4 gives 4, which becomes 20 when each unit holds 5.
    // If the place reports no positive need, all 10 units are given.
    if (needed > 0) units = std::min(units, needed);
    const int perUnit = currentInventoryObject.amountPerUnit;
    place.useObject(perUnit >= 2 ? units * perUnit : units, name, display);
    if (showMessageWhenObjectUsed && placeRef && !place.getObjectUsedMessage().empty())
        showObjectMessage(place.getObjectUsedMessage());
    // The answer is not used, since the selection is cleared on the next line in any case.
    if (placeRef) place.setToNullCurrentInventoryObject();
    clearCurrentObject();
    if (placeRef && currentUseInventoryObject.get() == &place) {
        if (place.isInventoryPlaceUsed())
            removeCurrentUseInventoryObject();
        else
            place.updateUseInventoryObjectState();
    }
    numberOfObjectsToUse = 1;
    lastObjectWasUsedSuccessfully = true;
    eventOnClickInventoryChange.invoke();
}

// Passing null ends the assignment. The flag is kept beside the reference, and useCurrentObject
// tests both.
void inventoryManager::setExternalCharacterForInventoryUsage(SceneObject* character) {
    currentExternalCharacterForInventoryUsage = character;
    currentExternalCharacterForInventoryUsageAssigned = character != nullptr;
}

// Second half of a use that useCurrentObject started: the item's behaviour reports how many units
// it consumed, and zero or less means it failed. The slot is found through the selection, so the
// selection must still be the used item when this is called.
void inventoryManager::setUseObjectWithNewBehaviorResult(int amountPicked) {
    lastObjectWasUsedSuccessfully = false;
    inventoryInfo* slot = currentSlot();
    if (amountPicked > 0 && slot) {
        // A behaviour may charge more than the slot holds; the slot never goes below 0.
        slot->amount = slot->infiniteAmount ? 1 : std::max(0, slot->amount - amountPicked);
        if (showMessageWhenObjectUsed && !slot->newBehaviorOnUseMessage.empty()) {
            // Two units of 15 each are shown as 30. With storeTotalAmountPerUnit the message shows
            // 1, whatever the amount taken.
            const int shown =
                slot->storeTotalAmountPerUnit ? 1 : amountPicked * std::max(1, slot->amountPerUnit);
            // The words in the player's language, the amount put in after.
            showObjectMessage(replaceAll(localizedInventoryText(slot->newBehaviorOnUseMessage),
                                         "-AMOUNT-", std::to_string(shown)));
        }
        if (useAudioSounds && slot->useSoundOnUseObject)
            Trelvik::Audio::AudioPlayer::PlayOneShot(&slot->onUseObjectAudioElement, &sceneObject(),
                                                     1);
        // Uses the slot's name, so it has to run before removeButton resets the record. A use that
        // began on the quick-access bar is left out.
        if (!usingCurrentObjectFromQuickAccessSlotsInventory && mainInventoryQuickAccessSlotsSystem)
            mainInventoryQuickAccessSlotsSystem->updateQuickAccessSlotAmountByName(slot->Name);
        if (slot->amount == 0) removeButton(*slot);
        eventOnInventoryListChange.invoke();
        lastObjectWasUsedSuccessfully = true;
    } else if (showMessageWhenObjectUsed) {
        if (useCustomMessageOnConditionFailedActive) {
            // The custom failure text is good for one message; the next failure shows the item's
            // own text again, provided its slot can still be found.
            useCustomMessageOnConditionFailedActive = false;
            showObjectMessage(customMessageOnConditionFailedOnUseObjectWithNewBehavior);
        } else if (slot) {
            showObjectMessage(slot->newBehaviorOnUnableToUseMessage);
        }
    }
    // Runs after a failure too, and only once the slot pointer is no longer needed, because the
    // tidy can move slots.
    refreshAfterChange();
    disableNumberOfObjectsToUseMenu();
    eventOnClickInventoryChange.invoke();
}

// Only stores the text and the flag; the message appears when a behaviour next reports failure.
void inventoryManager::setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(
    const std::string& message, bool state) {
    customMessageOnConditionFailedOnUseObjectWithNewBehavior = message;
    useCustomMessageOnConditionFailedActive = state;
}

// The state comes first here, while the similar setter above takes the message first.
void inventoryManager::setCustomObjectNotFoundMessage(bool state, const std::string& message) {
    useCustomObjectNotFoundMessageActive = state;
    customObjectNotFoundMessage = message;
}

// Works on one slot and does not draw on other stacks of the item. Asking for 5 from a finite slot
// of 3 shows the message and removes nothing.
void inventoryManager::removeObjectAmountFromInventory(int index, int amount) {
    if (index < 0 || index >= static_cast<int>(inventoryList.size())) return;
    // Removing nothing or a negative amount would add units: refused.
    if (amount <= 0) return;
    // Selected so that the unequip call below acts on this slot. It replaces whatever was selected
    // before, and the selection is empty once the method ends, so callers must select again if
    // they need one.
    selectSlot(index);
    inventoryInfo& slot = inventoryList[static_cast<size_t>(index)];
    if (amount < 2 || slot.amount >= amount || slot.infiniteAmount) {
        slot.amount = slot.infiniteAmount ? std::max(1, slot.amount - amount)
                                          : std::max(0, slot.amount - amount);
        if (slot.amount == 0) {
            // Has to come before removeButton, which resets the record along with its equipped
            // state.
            if (slot.isEquipped) unEquipCurrentObject();
            removeButton(inventoryList[static_cast<size_t>(index)]);
        }
        refreshAfterChange();
        eventOnInventoryListChange.invoke();
    } else {
        showObjectMessage(nonNeededAmountAvaliable);
    }
    clearCurrentObject();
}

// Draws on all slots of the name, but takes everything or nothing. With stacks of 4 and 3,
// removing 6 leaves 0 and 1, while asking for 8 shows the message and changes neither. A name
// found in no slot is ignored without a message.
void inventoryManager::removeObjectAmountFromInventoryByName(const std::string& objectName,
                                                             int amount) {
    if (amount <= 0) return;
    long long held = 0;
    bool infinite = false;
    bool found = false;
    for (const inventoryInfo& slot : inventoryList)
        if (slot.Name == objectName) {
            found = true;
            held += slot.amount;
            // One infinite slot is enough to cover any amount, however little the finite ones
            // hold.
            infinite = infinite || slot.infiniteAmount;
        }
    if (!found) return;
    if (held < amount && !infinite) {
        showObjectMessage(nonNeededAmountAvaliable);
        return;
    }
    // Slot by slot from the first; an emptied slot moves to the end only at the final tidy, so
    // indexes stay valid while the debt is paid.
    int owed = amount;
    for (size_t i = 0; i < inventoryList.size() && owed > 0; ++i) {
        inventoryInfo& slot = inventoryList[i];
        if (slot.Name != objectName || slot.amount < 1) continue;
        // Slots pay in list order: with a finite 2 ahead of an infinite slot and 5 owed, the first
        // gives 2 and is emptied, and the infinite one settles the other 3.
        const int part = slot.infiniteAmount ? owed : std::min(owed, slot.amount);
        owed -= part;
        slot.amount = slot.infiniteAmount ? std::max(1, slot.amount - part) : slot.amount - part;
        if (slot.amount == 0) {
            if (slot.isEquipped) {
                // The unequip call works without a slot argument, so the slot must be current
                // before it, and its record still intact.
                selectSlot(static_cast<int>(i));
                unEquipCurrentObject();
            }
            removeButton(inventoryList[i]);
        }
    }
    clearCurrentObject();
    refreshAfterChange();
    // Raised once, after the whole debt is paid and the list is tidied, so listeners do not see a
    // half-paid state.
    eventOnInventoryListChange.invoke();
}

void inventoryManager::removeAllObjectAmountFromInventoryByName(const std::string& objectName) {
    // Goes from the back because each removal tidies the list. An emptied slot moves to the end,
    // which shifts only positions already visited. An infinite slot keeps one unit, and the change
    // event is raised once per slot.
    for (int i = static_cast<int>(inventoryList.size()) - 1; i >= 0; --i)
        if (inventoryList[static_cast<size_t>(i)].Name == objectName &&
            inventoryList[static_cast<size_t>(i)].amount > 0)
            removeObjectAmountFromInventory(i, inventoryList[static_cast<size_t>(i)].amount);
}

// Follows the all-or-nothing rule of the removal by name: if the stock is smaller than the amount,
// no ammunition is taken.
void inventoryManager::useAmmoFromInventory(const std::string& objectName, int amount) {
    removeObjectAmountFromInventoryByName(objectName, amount);
}

// Empties the slot but leaves it in the list, so indexes stay valid for loops that call this. It
// also clears the selection, so callers copy what they still need, such as the name, beforehand.
void inventoryManager::removeButton(inventoryInfo& slot) {
    disableCurrentObjectInfo();
    // Taken before the reset, so the widget can still be reached whatever the reset does to the
    // slot's link.
    inventoryMenuIconElement* widget = slot.menuIconElement.get();
    slot.resetInventoryInfo();
    // The emptied slot's widget shows the empty look and keeps no mark of the item it held.
    if (widget) {
        // Drawn after the reset, because the widget has to show the slot's emptied record and not
        // the old item.
        showSlotOnWidget(*widget, slot);
        for (SceneObject* mark : {widget->pressedIcon.get(), widget->combineIcon.get()})
            if (mark && mark->activeSelf()) mark->setActive(false);
    }
    disableObjectRotation();
    destroyObjectInCamera();
    clearCurrentObject();
    currentInventoryObjectManager = nullptr;
    eventOnInventorySlotUnSelected.invoke();
}

// Pushes inventory totals into the weapons and does not pull, so it must be called again after
// ammunition changes; updateAllWeaponSlotAmmo does this after a sale or a move to the bank.
void inventoryManager::checkIfWeaponUseAmmoFromInventory() {
    // Weapons kept as items that draw their ammunition from the inventory read its totals.
    if (!storePickedWeaponsOnInventory) return;
    for (inventoryInfo& slot : inventoryList) {
        // A slot is skipped unless it is marked as a weapon, has weapon data, and that weapon
        // draws its remaining ammunition from the inventory.
        weaponObjectInfo* weapon = slot.mainWeaponObjectInfo.get();
        if (!slot.isWeapon || !weapon || !weapon->isWeaponUseRemainAmmoFromInventoryActive())
            continue;
        const int amount = getInventoryObjectAmountByName(weapon->getWeaponAmmoName());
        // The total is -1 when no ammunition is held, and the weapon must be given 0 in that case.
        weapon->setWeaponRemainAmmoAmount(amount < 0 ? 0 : amount);
    }
}
