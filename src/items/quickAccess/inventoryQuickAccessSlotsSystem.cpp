/*
 * Fills, draws and selects the slots of a quick access bar that lets the player use items and
 * change weapons without opening the inventory. Each slot record holds its own copy of an
 * inventory item, and the widgets are redrawn from that record after a change. Number keys, the
 * mouse wheel, presses on a slot and selection by name all end in one selection step, which uses
 * an item or passes a weapon on to the fire weapon or melee manager. A task then shows the bar on
 * the main screen for a while, and shared state such as the current slot index and the menu flag
 * decides what each step may do.
 */
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"

namespace {

// A melee weapon drawn this early in play (game time, seconds) is re-selected by its key rather
// than sheathed.
constexpr float kMeleeRedrawWindow = 0.7f;

// A null object is accepted, so callers can pass optional widgets straight from their references.
// An object already in the wanted state is left alone and gets no repeated setActive call.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Fire weapons have no flag of their own: they are the weapons that are neither melee weapon nor
// shield.
bool isFireWeapon(const inventoryInfo& item) {
    return item.isWeapon && !item.isMeleeWeapon && !item.isMeleeShield;
}

// Does not look at isWeapon, so a shield counts as melee even if its item is not flagged as a
// weapon.
bool isMelee(const inventoryInfo& item) {
    return item.isMeleeWeapon || item.isMeleeShield;
}

}  // namespace

// Takes a zero-based index and follows the digit order of a keyboard: index 0 gives "[1]", index 8
// gives "[9]" and index 9 gives "[0]".
std::string inventoryQuickAccessSlotsSystem::keyLabel(int index) {
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("[").append(std::to_string(index == 9 ? 0 : index + 1)) + "]";
}

void inventoryQuickAccessSlotsSystem::debugPrint(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log("Quick access slots: " + message, this);
}

// Builds one record per slot, then puts the bar in its starting place. Without a prefab the
// records still exist, but they have no widgets, which is why every widget is tested before use.
void inventoryQuickAccessSlotsSystem::initializeQuickAccessSlots() {
    quickAccessSlotInfoList.clear();
    SceneObject* prefab = slotPrefab.get();
    // Counts from 1 for the object names, while keyLabel and the list count from 0: the first pass
    // makes "Quick Access Slot 1" at list index 0 with the label "[1]".
    for (int i = 1; i <= numberQuickAccessSlots; ++i) {
        slotInfo record;
        if (prefab) {
            SceneObject& copy = engine::instantiate(*prefab, prefab->transform().parent());
            copy.setName("Quick Access Slot " + std::to_string(i));
            copy.transform().setLocalScale(Vector3(1, 1, 1));
            copy.transform().setLocalPosition(Vector3(0, 0, 0));
            // Activated explicitly, so the copy shows whatever state the prefab itself is in.
            copy.setActive(true);
            // The widget references are copied out of the element. From here on the record in the
            // list is the one that changes, not the element's own.
            if (auto* element = copy.getComponent<inventoryQuickAccessSlotElement>())
                record = element->mainQuickAccessSlotInfo;
            // Presses and clearing identify a slot by this object, so a record without one falls
            // back to the copy itself.
            if (!record.slot) record.slot = &copy;
        }
        // Whatever content the prefab was set up with is dropped, so each slot starts empty with
        // its contents and marker hidden.
        record.Name.clear();
        record.slotActive = false;
        record.inventoryInfoAssigned.reset();
        setShown(record.slotMainSingleContent.get(), false);
        setShown(record.slotMainDualContent.get(), false);
        setShown(record.currentlySelectedIcon.get(), false);
        if (record.iconNumberKeyText) record.iconNumberKeyText->text = keyLabel(i - 1);
        if (record.amountText) record.amountText->text.clear();
        quickAccessSlotInfoList.push_back(record);
    }
    // The normal slots are in use; the customization slots are the scene's own objects.
    customizingCharacterActive = false;
    // These records are taken over as they are, without the reset above. Null references and
    // objects without a slot element are skipped, so this list can be shorter than the object
    // list.
    characterCustomizationSlotList.clear();
    for (const Ref<SceneObject>& object : characterCustomizationSlotGameObjectList)
        if (SceneObject* o = object.get())
            if (auto* element = o->getComponent<inventoryQuickAccessSlotElement>())
                characterCustomizationSlotList.push_back(element->mainQuickAccessSlotInfo);
    touchPlatform = engine::Input::isTouchPlatform();
    // The prefab is only a template and would otherwise show as one slot too many.
    setShown(prefab, false);
    // The bar starts on the HUD with its marker hidden, wherever the scene placed it: a bar laid
    // out in the inventory's place would otherwise sit over the HUD until the menu first closes.
    setShown(quickAccessSlotSelectedIcon.get(), false);
    if (useInventoryQuickAccessSlots) {
        // The bar takes the number keys and next / previous weapon changes over.
        if (mainPlayerWeaponsManager) {
            // Left on, the weapons manager would react to the same key presses as the bar.
            mainPlayerWeaponsManager->changeWeaponsWithNumberKeysActive = false;
            mainPlayerWeaponsManager->changeWeaponsWithKeysActive = false;
        }
        moveQuickAccessSlotsOutOfInventory();
    } else {
        // The records have been built by now even with the bar switched off; only the bar object
        // is hidden.
        setShown(inventoryQuickAccessSlots.get(), false);
    }
}

// ---- Slot content ----

void inventoryQuickAccessSlotsSystem::refreshSlotWidgets(slotInfo& slot) {
    // Derives the widgets from the record alone, so it has to run after the record is changed, not
    // before. An empty slot ends with no text, no icon and both content objects hidden. The
    // selection marker and the two icons of a dual slot are not handled here.
    const inventoryInfo* item = slot.inventoryInfoAssigned ? &*slot.inventoryInfoAssigned : nullptr;
    std::string amount;
    bool showAmount = false;
    if (item) {
        // Tested first, since melee weapons and shields have no amount to show.
        if (isMelee(*item)) {
            amount.clear();
        } else if (isFireWeapon(*item)) {
            // A dual slot shows no amount; a single one its weapon's ammunition.
            weaponObjectInfo* weapon = item->mainWeaponObjectInfo.get();
            amount = weapon && !slot.secondarySlotActive ? weapon->getAmmoText() : std::string();
            showAmount = !amount.empty() && showSlotAmmoAmountEnabled;
        } else {
            // A stack of 5 reads "5" and an infinite one "Inf". Armor and cloth accessories get
            // the text too, but its container stays hidden.
            amount = item->infiniteAmount ? "Inf" : std::to_string(item->amount);
            showAmount = !item->isArmorClothAccessory;
        }
        // Overrides the branches above, so it hides ammunition as well as item amounts.
        if (!showSlotAmountEnabled) showAmount = false;
    }
    if (slot.amountText) slot.amountText->text = amount;
    setShown(slot.amountTextContent.get(), showAmount);
    if (slot.slotIcon) slot.slotIcon->texture = item ? slotIconOf(*item) : nullptr;
    setShown(slot.slotMainSingleContent.get(), item && !slot.secondarySlotActive);
    setShown(slot.slotMainDualContent.get(), item && slot.secondarySlotActive);
}

// Works in two ways. With a valid index and an item it writes that item to the slot; otherwise,
// with slotToUnEquip given, it empties or splits the slot that matches it. The flag
// activatingDualWeaponSlot changes both: writing then fills a dual slot, and removing only takes
// the second weapon off.
void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotInfo(
    int slotIndex, const inventoryInfo* currentSlotToMove, const slotInfo* slotToUnEquip,
    const inventoryInfo* secondaryWeaponToEquip) {
    // Tested before the index is used, because callers that want to empty a slot pass -1.
    const bool inside = slotIndex >= 0 && slotIndex < quickAccessSlotInfoListCount();
    if (inside && currentSlotToMove) {
        slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(slotIndex)];
        slot.Name = currentSlotToMove->Name;
        slot.slotActive = true;
        slot.secondarySlotActive = activatingDualWeaponSlot;
        slot.firstElementName.clear();
        slot.secondElementName.clear();
        // The slot keeps a copy, so later changes to the owned item do not reach it until
        // updateQuickAccesSlotAmount copies the item again.
        slot.inventoryInfoAssigned = *currentSlotToMove;
        slot.inventoryInfoAssigned->quickAccessSlotIndex = slotIndex;
        // A dual slot (while one is being written): the item is the right weapon, the second
        // weapon the left one.
        const inventoryInfo* second = activatingDualWeaponSlot ? secondaryWeaponToEquip : nullptr;
        if (activatingDualWeaponSlot) {
            slot.firstElementName = currentSlotToMove->Name;
            // A dual slot can be written without a second weapon; its name is then empty and the
            // left icon has no texture.
            slot.secondElementName = second ? second->Name : std::string();
            if (slot.rightSecondarySlotIcon)
                slot.rightSecondarySlotIcon->texture = slotIconOf(*currentSlotToMove);
            if (slot.leftSecondarySlotIcon)
                slot.leftSecondarySlotIcon->texture = second ? slotIconOf(*second) : nullptr;
        }
        // The slot's fire weapons answer to its number key (both weapons of a dual slot).
        if (isFireWeapon(*currentSlotToMove) && mainPlayerWeaponsManager)
            for (const inventoryInfo* item : {currentSlotToMove, second})
                if (item)
                    if (playerWeaponSystem* weapon =
                            mainPlayerWeaponsManager->getWeaponSystemByName(item->Name))
                        weapon->setNumberKey(slotIndex < 9 ? slotIndex + 1 : 0);
        // The copy in the slot already has its index, and the player's own item must agree with
        // it. Only the main item is updated here, not the second weapon of a dual slot.
        if (mainInventoryManager)
            if (inventoryInfo* owned =
                    mainInventoryManager->getPlayerInventoryInfoByName(currentSlotToMove->Name))
                owned->quickAccessSlotIndex = slotIndex;
        // Comes after the item and secondarySlotActive are set, as both decide what is shown.
        refreshSlotWidgets(slot);
        debugPrint("slot " + std::to_string(slotIndex) + " holds " + slot.Name);
    } else if (slotToUnEquip) {
        for (slotInfo& slot : currentQuickAccessList()) {
            // Object and name must both match, so a record taken earlier does not empty a slot
            // that has since received another item.
            if (slot.slot != slotToUnEquip->slot || slot.Name != slotToUnEquip->Name) continue;
            if (activatingDualWeaponSlot) {
                // A dual slot being split keeps its own item as a single slot.
                slot.secondarySlotActive = false;
                slot.firstElementName.clear();
                slot.secondElementName.clear();
                refreshSlotWidgets(slot);
                break;
            }
            // The item keeps its `quickAccessSlotIndex`: the inventory restores slots from it.
            slot.Name.clear();
            // An inactive slot is passed over by name searches, by next / previous and by the
            // selection itself.
            slot.slotActive = false;
            slot.secondarySlotActive = false;
            slot.inventoryInfoAssigned.reset();
            refreshSlotWidgets(slot);
            // refreshSlotWidgets leaves the marker alone, so it would stay lit on the emptied
            // slot.
            setShown(slot.currentlySelectedIcon.get(), false);
            break;
        }
    }
    // Listeners are told after every call, including one where neither branch found anything to
    // change.
    OnQuickSlotsChanged.invoke();
}

// Returns false and changes nothing if the index is out of range, there is no inventory manager,
// or the item is not owned, has run out or may not be placed on a slot.
bool inventoryQuickAccessSlotsSystem::assignInventoryObjectToSlot(const std::string& objectName,
                                                                  int slotIndex) {
    if (slotIndex < 0 || slotIndex >= quickAccessSlotInfoListCount() || !mainInventoryManager)
        return false;
    inventoryInfo* item = mainInventoryManager->getPlayerInventoryInfoByName(objectName);
    // Weapons may go on a slot even when canBePlaceOnQuickAccessSlot is off.
    if (!item || item->amount < 1 || (!item->canBePlaceOnQuickAccessSlot && !item->isWeapon)) {
        debugPrint(objectName + " can not be placed on a slot");
        return false;
    }
    const int previous = getSlotIndexByName(objectName);
    // An item sits on one slot at a time. Moving it from index 2 to index 5 empties 2 first;
    // otherwise a search by name would still find index 2.
    if (previous >= 0 && previous != slotIndex) clearQuickAccessSlot(previous);
    updateQuickAccessSlotInfo(slotIndex, item, nullptr, nullptr);
    return true;
}

// Out of range indices are ignored. While activatingDualWeaponSlot is set, this splits a dual slot
// instead of emptying it.
void inventoryQuickAccessSlotsSystem::clearQuickAccessSlot(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= quickAccessSlotInfoListCount()) return;
    const slotInfo held = currentQuickAccessList()[static_cast<size_t>(slotIndex)];
    // The index -1 and the null item lead to the removing branch, which finds the slot by the
    // object and name in the copy.
    updateQuickAccessSlotInfo(-1, nullptr, &held, nullptr);
}

// Copies the owned item into the slot again and redraws it. It never empties a slot;
// updateQuickAccessSlotAmountByName does that.
void inventoryQuickAccessSlotsSystem::updateQuickAccesSlotAmount(int slotIndex) {
    if (currentQuickAccessList().empty()) return;
    // -1 stands for the last slot: with ten slots it becomes index 9.
    if (slotIndex == -1) slotIndex = quickAccessSlotInfoListCount() - 1;
    if (slotIndex < 0 || slotIndex >= quickAccessSlotInfoListCount()) return;
    slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(slotIndex)];
    if (!slot.slotActive || !slot.inventoryInfoAssigned ||
        slot.inventoryInfoAssigned->isMeleeWeapon)
        return;
    if (mainInventoryManager)
        if (inventoryInfo* owned = mainInventoryManager->getPlayerInventoryInfoByName(slot.Name)) {
            // The assignment below replaces the whole copy, including its index, so the slot's own
            // index is saved and put back.
            const int index = slot.inventoryInfoAssigned->quickAccessSlotIndex;
            slot.inventoryInfoAssigned = *owned;
            slot.inventoryInfoAssigned->quickAccessSlotIndex = index;
        }
    // Also runs when the item is no longer owned; the slot then shows its last known amount.
    refreshSlotWidgets(slot);
}

void inventoryQuickAccessSlotsSystem::updateAllQuickAccessSlotsAmount() {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) updateQuickAccesSlotAmount(i);
}

void inventoryQuickAccessSlotsSystem::updateQuickAccessSlotAmountByName(
    const std::string& objectName) {
    // The search compares the slot's main name, so the second weapon of a dual slot is not found
    // by its own name.
    const int index = getSlotIndexByName(objectName);
    if (index < 0) return;
    // The record is refreshed first, so a slot whose last unit went elsewhere empties.
    updateQuickAccesSlotAmount(index);
    // Looked up again in the inventory rather than read from the slot, whose copy stays unchanged
    // when the item is gone. An amount that drops from 1 to 0 empties the slot, while an infinite
    // item keeps it.
    const inventoryInfo* owned =
        mainInventoryManager ? mainInventoryManager->getPlayerInventoryInfoByName(objectName)
                             : nullptr;
    // No unit of the item is left anywhere in the inventory: the slot empties.
    if (!owned || (!owned->infiniteAmount && owned->amount < 1)) clearQuickAccessSlot(index);
}

// ---- Selection ----

void inventoryQuickAccessSlotsSystem::updateQuickAccessInputKeysState(bool inventoryMenuOpened) {
    // Stored before the early return, because the display code and slot presses depend on it even
    // while the number keys are disabled.
    inventoryOpened = inventoryMenuOpened;
    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused ||
        changeOfWeaponsInProccess || !playerInput)
        return;
    // The limit is one above the slot count but at most 10: 4 slots give 5, and 10 or 12 slots
    // give 10. A negative result means there is no digit to handle.
    const int digit = playerInput->checkNumberInput(std::min(numberQuickAccessSlots + 1, 10));
    if (digit < 0) return;
    if (!inventoryMenuOpened) {
        // Marks the selection as coming from a number key. Only then do selectWeaponSlot and
        // selectMeleeSlot put away a weapon that is already in hand, so the flag must be off again
        // before other selections run.
        selectingSlotByInputActive = true;
        inputSetSlotByIndex(digit);
        selectingSlotByInputActive = false;
    } else if (assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled &&
               mainInventoryManager) {
        // The menu's current item goes to the digit's slot by the drop rules of a drag.
        const inventoryInfo current = mainInventoryManager->getCurrentInventoryObjectInfo();
        // An empty name means the menu has no current item. Digit 3 goes to index 2 and digit 0 to
        // index 9.
        if (!current.Name.empty())
            setOnQuickSlotsCurrentObjectDirectly(current, digit == 0 ? 9 : digit - 1);
    }
}

void inventoryQuickAccessSlotsSystem::inputSetSlotByIndex(int currentNumberInput) {
    // Repeats the key checks because this method is also reachable through the message table,
    // without passing updateQuickAccessInputKeysState.
    if (!quickAccessInputNumberKeysEnabled || quickAccessInputNumberKeysPaused ||
        currentQuickAccessList().empty())
        return;
    const int index = currentNumberInput == 0 ? 9 : currentNumberInput - 1;
    // On a bar of four slots digit 0 becomes index 9 and is ignored.
    if (index < 0 || index >= quickAccessSlotInfoListCount()) return;
    if (!canUseInput() || !canSelectSlot()) return;
    checkQuickAccessSlotToSelect(index);
}

void inventoryQuickAccessSlotsSystem::inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state) {
    if (!quickAccessInputMouseWheelActive) return;
    const bool keys = changeWeaponsWithKeysActive;
    // The wheel shares the code for next / previous keys, which refuses to run with this setting
    // off. It is switched on for one call and then restored, so the wheel works even where the
    // keys are disabled.
    changeWeaponsWithKeysActive = true;
    inputSelectNextOrPreviousQuickAccessSlot(state);
    changeWeaponsWithKeysActive = keys;
}

void inventoryQuickAccessSlotsSystem::inputSelectNextOrPreviousQuickAccessSlot(bool state) {
    if (!canUseInput() || !canSelectSlot() || !useInventoryQuickAccessSlots ||
        !changeWeaponsWithKeysActive || currentQuickAccessList().empty())
        return;
    // The list in use can be shorter than the configured number, and indexing must stay inside
    // both.
    const int count = std::min(numberQuickAccessSlots, quickAccessSlotInfoListCount());
    if (count <= 0) return;
    const int direction = state ? 1 : -1;
    // The % operator keeps the sign of a negative number in C++, so the count is added once more:
    // with 5 slots, going back from index 0 gives -1, then 4.
    auto wrap = [count](int i) { return ((i % count) + count) % count; };
    int candidate = wrap(currentSlotIndex + direction);
    for (int steps = 0; !currentQuickAccessList()[static_cast<size_t>(candidate)].slotActive;
         ++steps) {
        // Without an active slot the search would go round forever, so it gives up after 100
        // steps. If the current slot is the only active one, the search comes back to it and
        // selects it again.
        if (steps >= 100) return;
        candidate = wrap(candidate + direction);
    }
    checkQuickAccessSlotToSelect(candidate);
}

void inventoryQuickAccessSlotsSystem::selectQuickAccessSlotByPressingSlot(
    SceneObject* buttonToCheck) {
    // With the inventory open, a press on a slot does not select it.
    if (!buttonToCheck || !canUseInput() || !canSelectSlot() || inventoryOpened) return;
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i)
        if (currentQuickAccessList()[static_cast<size_t>(i)].slot.get() == buttonToCheck)
            checkQuickAccessSlotToSelect(i);
}

// Common end of all the selection paths. Regular items are used at once; weapons either switch the
// combat mode or are selected in the mode already active.
void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelect(int quickAccessSlotIndex) {
    const float now = engine::Time::time();
    // Zero means nothing has been selected yet, so the first selection never waits. With a minimum
    // of 0.5, a selection at 10.0 blocks others until 10.5. An ignored attempt does not move the
    // time and so does not lengthen the wait.
    if (lastTimeQuickAccessSlotSelected != 0 &&
        now < lastTimeQuickAccessSlotSelected + minTimeToSelectQuickAccessSlot) {
        debugPrint("selection ignored: too soon after the last one");
        return;
    }
    if (quickAccessSlotIndex < 0 || quickAccessSlotIndex >= quickAccessSlotInfoListCount()) return;
    slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(quickAccessSlotIndex)];
    if (!slot.slotActive || !slot.inventoryInfoAssigned) return;

    // A copy, since using the last unit empties the slot further down while the item's name is
    // still needed.
    const inventoryInfo item = *slot.inventoryInfoAssigned;
    // Melee is tested separately because a shield need not be flagged as a weapon.
    if (!item.isWeapon && !isMelee(item)) {
        lastTimeQuickAccessSlotSelected = now;
        if (!mainInventoryManager) return;
        if (item.canBeEquiped) {
            // An equipable item's slot runs the item's own action on one unit.
            mainInventoryManager->useEquippedObjectAction(
                item.Name, mainInventoryManager->getPlayerInventoryInfoByName(item.Name));
        } else {
            // The inventory manager is told that the use comes from a slot for the length of this
            // one call; left on, later uses would be taken for slot uses too.
            mainInventoryManager->setUsingCurrentObjectFromQuickAccessSlotsInventoryState(true);
            mainInventoryManager->useInventoryObjectByName(item.Name, 1);
            mainInventoryManager->setUsingCurrentObjectFromQuickAccessSlotsInventoryState(false);
        }
        // The slot becomes the current one, so next / previous go on from it.
        currentSlotIndex = quickAccessSlotIndex;
        // Runs after the use, so the slot shows the new amount or empties with the last unit.
        updateQuickAccessSlotAmountByName(item.Name);
        return;
    }
    // Weapons: not with a generic model or a regular object in the hands; a thrown melee weapon
    // is called back (and the selection ends) or dropped first.
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (mainInventoryManager && mainInventoryManager->isUsingGenericModelActive()) return;
    if (melee && melee->isCarryingRegularPhysicalObject()) return;
    // A true result ends the selection here; otherwise it goes on with the chosen slot.
    if (meleeModeActive() && melee && melee->isCurrentWeaponThrown() &&
        melee->checkIfReturnThrowWeaponOrDropItExternally())
        return;
    if (isMelee(item)) {
        if (!meleeModeActive()) {
            // The change of mode receives both name and index, and none of the steps below run
            // here for this slot.
            changeFromFireToMeleeWeapons(item.Name, quickAccessSlotIndex);
            return;
        }
        selectMeleeSlot(item);
        currentSlotIndex = quickAccessSlotIndex;
        // The display methods count slots from 1, hence the + 1: index 0 is passed as 1.
        showQuickAccessSlotsParentWhenSlotSelected(quickAccessSlotIndex + 1);
        lastTimeQuickAccessSlotSelected = now;
        return;
    }
    if (!fireWeaponsModeActive()) {
        changeFromMeleeToFireWeapons(item.Name, quickAccessSlotIndex);
        return;
    }
    selectWeaponSlot(slot);
    // The slot becomes current and the bar is shown even when the key press put the weapon away.
    currentSlotIndex = quickAccessSlotIndex;
    showQuickAccessSlotsParentWhenSlotSelected(quickAccessSlotIndex + 1);
    lastTimeQuickAccessSlotSelected = now;
}

void inventoryQuickAccessSlotsSystem::selectWeaponSlot(slotInfo& slot) {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return;
    playerWeaponSystem* current = weapons->getCurrentWeaponSystem();
    // Compares the weapon systems themselves, so a slot whose name has no weapon system never
    // counts as current.
    const bool isCurrent = current && weapons->getWeaponSystemByName(slot.Name) == current;
    // All conditions must hold: a number key, the setting, no weapon in motion and this weapon in
    // use. A press on the slot or a call by name never holsters the weapon.
    if (selectingSlotByInputActive && holsterFireWeaponIfSlotAlreadySelected && canSelectSlot() &&
        isCurrent && weapons->isUsingWeapons()) {
        weapons->drawOrKeepWeaponInput();
        return;
    }
    // One flag is a lasting setting, the other holds for a single selection. It is read before it
    // is cleared, and the holstering path above leaves it set for the next selection.
    const bool withoutSecondPress =
        changeAlwaysToWeaponWithoutDoubleSelection || changeToWeaponWithoutDoubleSelection;
    changeToWeaponWithoutDoubleSelection = false;
    weapons->checkWeaponToSelectOnQuickAccessSlots(slot.Name, withoutSecondPress);
}

// A number key on the melee weapon (or shield) in hand sheathes it, unless it was drawn in the
// first kMeleeRedrawWindow seconds of play: then, as for every other melee slot, the melee
// weapons manager selects the slot's item by name. With nothing in hand a shield is taken up
// with the manager's empty weapon for using a shield alone.
void inventoryQuickAccessSlotsSystem::selectMeleeSlot(const inventoryInfo& item) {
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (!melee) {
        debugPrint("melee slot " + item.Name + " selected");
        return;
    }
    if (selectingSlotByInputActive && sheatheMeleeWeaponsIfSlotAlreadySelected && canSelectSlot()) {
        if (melee->isCarryingWeaponInHand()) {
            // A shield slot is compared with the shield in hand and any other melee slot with the
            // weapon, since both can be carried together.
            const std::string held =
                item.isMeleeShield ? melee->getCurrentShieldName() : melee->getCurrentWeaponName();
            if (held == item.Name && melee->getLastTimeDrawMeleeWeapon() > kMeleeRedrawWindow)
                melee->checkToKeepWeapon();
            else
                melee->checkWeaponToSelectOnQuickAccessSlots(item.Name);
        } else {
            melee->checkWeaponToSelectOnQuickAccessSlots(
                item.isMeleeShield ? melee->getEmptyWeaponToUseOnlyShield() : item.Name);
        }
        return;
    }
    // Without a number key press the item is selected by name even if it is already in hand, and
    // nothing is sheathed.
    melee->checkWeaponToSelectOnQuickAccessSlots(item.Name);
}

void inventoryQuickAccessSlotsSystem::checkQuickAccessSlotToSelectByName(
    const std::string& objectOnSlotName) {
    const int index = getSlotIndexByName(objectOnSlotName);
    if (index >= 0) checkQuickAccessSlotToSelect(index);
}

// Checks whether the player as a whole is free to act. A missing manager or controller does not
// block input.
bool inventoryQuickAccessSlotsSystem::canUseInput() const {
    if (mainInventoryManager && mainInventoryManager->playerIsBusy()) return false;
    if (playerInput && playerInput->isGameManagerPaused()) return false;
    if (actionActiveOnCharacter()) return false;
    const playerController* controller =
        mainInventoryManager ? mainInventoryManager->playerControllerManager.get() : nullptr;
    return !controller || !controller->closeCombatAttackInProcess;
}

// Checks the weapons rather than the player: no change may start while one is still moving.
// Without a weapons manager only a running action blocks it.
bool inventoryQuickAccessSlotsSystem::canSelectSlot() const {
    if (actionActiveOnCharacter()) return false;
    const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    return !weapons || (!weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving());
}

bool inventoryQuickAccessSlotsSystem::actionActiveOnCharacter() const {
    // When there is a weapons manager its answer is final; the controller's flag counts only
    // without one.
    if (const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        return weapons->isActionActiveInPlayer();
    const playerController* controller =
        mainInventoryManager ? mainInventoryManager->playerControllerManager.get() : nullptr;
    return controller && controller->actionActive;
}

// A fire weapon's own slot icon comes first. The item's general icon serves if the weapon is not
// found or has none, and for everything else.
Texture* inventoryQuickAccessSlotsSystem::slotIconOf(const inventoryInfo& item) const {
    if (isFireWeapon(item) && mainPlayerWeaponsManager)
        if (const playerWeaponSystem* weapon =
                mainPlayerWeaponsManager->getWeaponSystemByName(item.Name))
            if (Texture* icon = weapon->getWeaponInventorySlotIcon()) return icon;
    return item.icon.get();
}

// ---- Display ----

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelected(int slotIndex) {
    if (!showQuickAccessSlotsWhenChangingSlot || inventoryOpened) return;
    // Slots count from 1 here and 0 stands for the last one, so the count itself is a valid value.
    if (slotIndex < 0 || slotIndex > quickAccessSlotInfoListCount()) return;
    // An earlier display still waiting to finish would put the bar away in the middle of the new
    // one.
    stopTask(showQuickAccessSlots);
    // Kept zero-based, unlike the parameter: 3 becomes 2, and 0 on a bar of ten becomes 9.
    shownSlotIndex = slotIndex == 0 ? quickAccessSlotInfoListCount() - 1 : slotIndex - 1;
    showQuickAccessSlots = startTask(showQuickAccessSlotsParent(slotIndex));
}

// The bar pops up on the main screen for `showQuickAccessSlotsParentDuration` seconds with the
// marker on the slot; while a turn-based combat action runs it stays inside the inventory.
engine::Task inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParent(int slotIndex) {
    const int count = quickAccessSlotInfoListCount();
    if (slotIndex < 0 || slotIndex > count) {
        shownSlotIndex = -1;
        co_return;
    }
    // On an empty bar 0 passes the check above and gives -1, which the range test before the
    // marker is placed rejects.
    const int index = slotIndex == 0 ? count - 1 : slotIndex - 1;
    const playerController* controller =
        mainInventoryManager ? mainInventoryManager->playerControllerManager.get() : nullptr;
    // Read once before the waits, so the whole run follows the state at its start even if the
    // action ends meanwhile.
    const bool turnBasedActionActive = controller && controller->isTurnBasedCombatActionActive();
    if (turnBasedActionActive && !inventoryOpened) moveQuickAccessSlotsToInventory();
    co_await engine::waitForSeconds(0.001f);
    // Tested after the wait, so a menu opened in between keeps the bar where it is.
    if (!inventoryOpened && !keepQuickAccessSlotsHiddenOnMainScreen && !turnBasedActionActive) {
        moveQuickAccessSlotsOutOfInventory();
        if (showQuickAccessSlotSelectedIcon && quickAccessSlotSelectedIcon) {
            setShown(quickAccessSlotSelectedIcon.get(), true);
            quickAccessSlotSelectedIcon->transform().setLocalScale(Vector3(1, 1, 1) *
                                                                   quickAccessSlotsParentScale);
        }
        updateCurrentlySelectedSlotIcon(index + 1, true);
        updateAllQuickAccessSlotsAmount();
    }
    co_await engine::waitForSeconds(0.001f);
    // The marker is placed only after the bar has moved, because the move changes the slot's world
    // position. The range is tested again since the list can change during the waits.
    if (index >= 0 && index < quickAccessSlotInfoListCount() && quickAccessSlotSelectedIcon)
        if (SceneObject* place =
                currentQuickAccessList()[static_cast<size_t>(index)].slotSelectedIconPosition.get())
            quickAccessSlotSelectedIcon->transform().setPosition(place->transform().position());
    co_await engine::waitForSeconds(showQuickAccessSlotsParentDuration);
    // With showQuickAccessSlotsAlways the bar stays on the main screen, except after a turn-based
    // action. The marker is hidden in both cases.
    if (turnBasedActionActive || !showQuickAccessSlotsAlways) moveQuickAccessSlotsToInventory();
    setShown(quickAccessSlotSelectedIcon.get(), false);
    shownSlotIndex = -1;
}

void inventoryQuickAccessSlotsSystem::showQuickAccessSlotsParentWhenSlotSelectedByName(
    const std::string& objectName) {
    if (!showQuickAccessSlotsWhenChangingSlot) return;
    const int index = getSlotIndexByName(objectName);
    if (index >= 0) showQuickAccessSlotsParentWhenSlotSelected(index + 1);
}

void inventoryQuickAccessSlotsSystem::stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine() {
    // The rest of the task does not run after this, so the bar and its marker stay as they are at
    // that moment.
    stopTask(showQuickAccessSlots);
    shownSlotIndex = -1;
}

// Lights the marker of one slot, counted from 1, and turns the others off. A number outside the
// bar or a false flag turns them all off.
void inventoryQuickAccessSlotsSystem::updateCurrentlySelectedSlotIcon(
    int slotIndex, bool activeCurrentQuickAccessSlot) {
    bool anyActive = false;
    for (const slotInfo& slot : currentQuickAccessList()) anyActive = anyActive || slot.slotActive;
    const bool weapons =
        mainPlayerWeaponsManager && mainPlayerWeaponsManager->getNumberOfWeaponsAvailable() > 0;
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        // No marker is lit when the player has no weapon available and no slot holds anything.
        const bool shown =
            activeCurrentQuickAccessSlot && (weapons || anyActive) && i + 1 == slotIndex;
        setShown(currentQuickAccessList()[static_cast<size_t>(i)].currentlySelectedIcon.get(),
                 shown);
        // The marked slot also becomes the starting point for next / previous.
        if (shown) currentSlotIndex = i;
    }
}

void inventoryQuickAccessSlotsSystem::checkModeToUpdateWeaponCurrentlySelectedIcon() {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (weapons && weapons->weaponsModeActive) {
        // The index is passed on unchanged, so it is taken as a slot number counted from 1.
        updateCurrentlySelectedSlotIcon(weapons->chooseDualWeaponIndex, true);
        return;
    }
    if (meleeModeActive()) {
        meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
        const std::string held = melee ? melee->getCurrentWeaponName() : std::string();
        const int index = held.empty() ? -1 : getSlotIndexByName(held);
        // With empty hands, or a weapon that is on no slot, the markers stay as they were.
        if (index >= 0) updateCurrentlySelectedSlotIcon(index + 1, true);
        return;
    }
    if (currentSlotIndex != -1) updateCurrentlySelectedSlotIcon(currentSlotIndex + 1, true);
}

// Only the markers go out; currentSlotIndex is kept, so next / previous still go on from the same
// slot.
void inventoryQuickAccessSlotsSystem::disableCurrentlySelectedIcon() {
    for (slotInfo& slot : currentQuickAccessList())
        setShown(slot.currentlySelectedIcon.get(), false);
}

// Needs both the bar and its place on the main screen; without either, nothing moves.
void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsOutOfInventory() {
    SceneObject* bar = inventoryQuickAccessSlots.get();
    SceneObject* home = quickAccessSlotsParentOutOfInventory.get();
    if (!bar || !home) return;
    bar->transform().setParent(&home->transform(), false);
    // Scale and position are set after the change of parent, as they are relative to the new one.
    bar->transform().setLocalScale(Vector3(1, 1, 1) * quickAccessSlotsParentScale);
    bar->transform().setLocalPosition(Vector3(0, 0, 0));
    if (setQuickAccessSlotsAlphaValueOutOfInventory)
        setQuickAccessSlotsBackgroundColorAlphaValue(quickAccessSlotsAlphaValueOutOfInventory);
}

// Undoes the move to the main screen: normal scale, marker hidden and, if the setting is on,
// opaque backgrounds again.
void inventoryQuickAccessSlotsSystem::moveQuickAccessSlotsToInventory() {
    SceneObject* bar = inventoryQuickAccessSlots.get();
    SceneObject* home = quickAccessSlotsParentOnInventory.get();
    if (!bar || !home) return;
    bar->transform().setParent(&home->transform(), false);
    bar->transform().setLocalScale(Vector3(1, 1, 1));
    bar->transform().setLocalPosition(Vector3(0, 0, 0));
    setShown(quickAccessSlotSelectedIcon.get(), false);
    if (setQuickAccessSlotsAlphaValueOutOfInventory)
        setQuickAccessSlotsBackgroundColorAlphaValue(1);
}

void inventoryQuickAccessSlotsSystem::setQuickAccessSlotsBackgroundColorAlphaValue(
    float newAlphaValue) {
    for (slotInfo& slot : currentQuickAccessList())
        if (engine::Image* background = slot.backgroundImage.get()) {
            // Only the alpha changes, so each background keeps its own colour.
            engine::Color color = background->color;
            color.a = newAlphaValue;
            background->color = color;
        }
}

void inventoryQuickAccessSlotsSystem::enableOrDisableHUD(bool state) {
    enableOrDisableQuickAccessSlotsParentOutOfInventory(state);
}

void inventoryQuickAccessSlotsSystem::enableOrDisableQuickAccessSlotsParentOutOfInventory(
    bool state) {
    // While paused, requests to hide are ignored as well as requests to show, and are not made up
    // for later.
    if (showQuickAccessSlotsPaused) return;
    setShown(quickAccessSlotsParentOutOfInventory.get(), state);
}

void inventoryQuickAccessSlotsSystem::setOpenOrCloseInventoryMenuState(bool state) {
    inventoryOpened = state;
    // A drag never outlives the menu it started in.
    resetDragAndDropSlotState();
    touching = false;
}

int inventoryQuickAccessSlotsSystem::getSlotIndexByName(const std::string& objectName) const {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        // Emptied slots have an empty name, so without the slotActive test a search for an empty
        // name would find one of them.
        if (slot.slotActive && slot.Name == objectName) return i;
    }
    return -1;
}

const engine::MessageTable* inventoryQuickAccessSlotsSystem::messageTable() const {
    // Built on the first call and shared by every instance, starting from the base class's
    // entries. Messages find a method by these strings, so renaming a method must not change its
    // string.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputSelectNextQuickAccessSlot",
                 &inventoryQuickAccessSlotsSystem::inputSelectNextQuickAccessSlot)
            .add("inputSelectPreviousQuickAccessSlot",
                 &inventoryQuickAccessSlotsSystem::inputSelectPreviousQuickAccessSlot)
            .add("inputSetSlotByIndex", &inventoryQuickAccessSlotsSystem::inputSetSlotByIndex)
            .add("inputNextOrPreviousQuickAccessSlotByMouseWheel",
                 &inventoryQuickAccessSlotsSystem::inputNextOrPreviousQuickAccessSlotByMouseWheel)
            .add("inputSelectNextOrPreviousQuickAccessSlot",
                 &inventoryQuickAccessSlotsSystem::inputSelectNextOrPreviousQuickAccessSlot);
    return &table;
}
