// Drag and drop between the inventory grid and the quick-access bar, direct assignment to a
// slot, and the dual slots that pair two fire weapons.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/raycastResult.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiRaycaster.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/menus/inventorySlotOptionsButtons.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// A weapon counts as a fire weapon when it is neither a melee weapon nor a shield. Pairing into
// dual slots is limited to these.
bool isFireWeapon(const inventoryInfo& item) {
    return item.isWeapon && !item.isMeleeWeapon && !item.isMeleeShield;
}

// Shields are handled together with melee weapons, and isWeapon is not consulted, so callers that
// mean any weapon test both.
bool isMelee(const inventoryInfo& item) {
    return item.isMeleeWeapon || item.isMeleeShield;
}

// Hits keep the raycaster's order, which matters to the callers: pressAt() stops at the first
// usable hit, while releaseAt() lets the last matching one win.
std::vector<engine::RaycastResult> uiUnder(Vector2 point) {
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(point, hits);
    return hits;
}

}  // namespace

float inventoryQuickAccessSlotsSystem::inventoryTime() const {
    // The inventory's clock: game time while the regular time scale runs, real time otherwise.
    if (const inventoryManager* inventory = mainInventoryManager.get())
        return inventory->getTimeTime();
    // Without an inventory the same choice is made here: at time scale 0 game time stands still,
    // and a drag could not become ready.
    return engine::Time::timeScale() > 0 ? engine::Time::time() : engine::Time::unscaledTime();
}

// ---- finding what the pointer is over ----

inventoryInfo* inventoryQuickAccessSlotsSystem::gridRecordOf(SceneObject* cell) const {
    // Finds the inventory record shown by a grid cell, first by the cell's icon element and then
    // by its button. Records with amount 0 are skipped, so an empty cell gives null. The pointer
    // leads into the inventory's own list and must not be kept across a change to that list.
    inventoryManager* inventory = mainInventoryManager.get();
    auto* element = cell ? cell->getComponent<inventoryMenuIconElement>() : nullptr;
    if (!inventory || !element) return nullptr;
    for (inventoryInfo& record : inventory->getInventoryList())
        if (record.amount > 0 && record.menuIconElement.get() == element) return &record;
    for (inventoryInfo& record : inventory->getInventoryList())
        if (record.amount > 0 && element->button && record.button == element->button)
            return &record;
    return nullptr;
}

// Slots are matched by the identity of their UI object in the bar in use. A null object gives -1,
// so it cannot match a slot whose own object is unset.
int inventoryQuickAccessSlotsSystem::slotIndexOf(const SceneObject* object) const {
    if (!object) return -1;
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i)
        if (currentQuickAccessList()[static_cast<size_t>(i)].slot.get() == object) return i;
    return -1;
}

inventoryQuickAccessSlotsSystem::slotInfo* inventoryQuickAccessSlotsSystem::slotOf(
    SceneObject* object) {
    const int index = slotIndexOf(object);
    return index >= 0 ? &currentQuickAccessList()[static_cast<size_t>(index)] : nullptr;
}

int inventoryQuickAccessSlotsSystem::firstEmptySlot() const {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i)
        if (!currentQuickAccessList()[static_cast<size_t>(i)].slotActive) return i;
    return -1;
}

// Looks up a fire weapon by name, so a melee weapon of that name gives null. The loop runs to the
// end: with several matching records the last one is returned.
inventoryInfo* inventoryQuickAccessSlotsSystem::weaponRecord(const std::string& weaponName) const {
    inventoryManager* inventory = mainInventoryManager.get();
    if (!inventory) return nullptr;
    inventoryInfo* found = nullptr;
    for (inventoryInfo& record : inventory->getInventoryList())
        if (isFireWeapon(record) && record.Name == weaponName) found = &record;
    return found;
}

// ---- the pointer ----

void inventoryQuickAccessSlotsSystem::updateInventoryOpenedState() {
    if (!useDragDropInventorySlots) return;
    // While an item (or a pickup waiting to be stored) is examined, the menu belongs to it.
    inventoryManager* inventory = mainInventoryManager.get();
    if (inventory &&
        (inventory->playerIsExaminingInventoryObject() || inventory->currentPickupObject))
        return;
    // Every pointer takes part: a press starts a drag when nothing is touched, any pointer's
    // hold moves it and any pointer's end drops it.
    auto pointer = [&](engine::TouchPhase phase, Vector2 at) {
        // A press during a running touch does not start a second drag. It falls through to the
        // lines below and moves the picture like a hold.
        if (phase == engine::TouchPhase::Began && !touching) {
            pressAt(at);
            return;
        }
        if (!touching) return;
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
            releaseAt(at);
            return;
        }
        // A press turns into a drag only after it has been held longer than timeToDrag. With a
        // press at 10.0 and a delay of 0.5, the picture appears and follows the pointer after
        // 10.5; a release before that is a plain tap.
        if (slotToMoveFound && inventoryTime() > lastTimeTouched + timeToDrag) {
            inventorySlotReadyToDrag = true;
            if (SceneObject* image = quickAccessSlotToMove.get()) {
                if (!image->activeSelf()) image->setActive(true);
                image->transform().setPosition(Vector3(at.x, at.y, 0));
            }
        }
    };
    // On a touch platform the mouse is not read at all, so one finger cannot be reported twice.
    if (touchPlatform) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::getTouch(i);
            pointer(touch.phase, touch.position);
        }
        return;
    }
    // Elsewhere the mouse's left button is the one finger (its phase is read from the button:
    // no button held is no touch at all).
    const Vector3 mouse = engine::Input::mousePosition();
    const Vector2 at(mouse.x, mouse.y);
    if (engine::Input::getMouseButtonDown(0))
        pointer(engine::TouchPhase::Began, at);
    else if (engine::Input::getMouseButtonUp(0))
        pointer(engine::TouchPhase::Ended, at);
    else if (engine::Input::getMouseButton(0))
        pointer(engine::TouchPhase::Moved, at);
}

void inventoryQuickAccessSlotsSystem::pressAt(Vector2 point) {
    // Set before the early return below, so a press on an options button is still ended by its
    // release and the next press can start.
    touching = true;
    lastTimeTouched = inventoryTime();
    inventoryManager* inventory = mainInventoryManager.get();
    // Stays null when nothing draggable is found, which clears the texture of the drag picture at
    // the end.
    Ref<engine::Object> picture;
    const std::vector<engine::RaycastResult> hits = uiUnder(point);
    // A press on a slot's options buttons belongs to those buttons.
    for (const engine::RaycastResult& hit : hits)
        if (SceneObject* object = hit.gameObject.get();
            object && object->getComponentInParent<inventorySlotOptionsButtons>(true))
            return;
    for (const engine::RaycastResult& hit : hits) {
        SceneObject* object = hit.gameObject.get();
        if (!object) continue;
        // The first hit that can be dragged decides. A grid item may go to the bar if its kind and
        // category allow it and it is not barred as broken. Failing that, it can still be dragged
        // to change places on the grid, if swapping is on and no character is being customised.
        // Otherwise the search goes on with the next hit.
        if (inventoryInfo* record = gridRecordOf(object)) {
            const bool categoryAllowed =
                !checkObjectCategoriesToUseActive ||
                std::find(currentCategoryListToUseActive.begin(),
                          currentCategoryListToUseActive.end(),
                          record->categoryName) != currentCategoryListToUseActive.end();
            const bool barAllowed =
                (record->canBePlaceOnQuickAccessSlot || record->isWeapon) && categoryAllowed;
            objectDetectedIsBroken =
                record->objectIsBroken && inventory && inventory->brokenObjectsCantBeUsed;
            if (barAllowed && !objectDetectedIsBroken) {
                pressedObjecWithoutEquipOrUseProperty = false;
            } else if (swapInventoryObjectSlotsOnGridEnabled && !customizingCharacterActive) {
                pressedObjecWithoutEquipOrUseProperty = true;
            } else {
                continue;
            }
            // The record is copied, so the drag does not depend on a pointer into the inventory
            // list while the menu stays open.
            currentSlotToMoveInventoryObject = *record;
            draggedFromInventoryList = true;
            slotToMoveFound = true;
            picture = record->icon.get();
            break;
        }
        // Empty slots are passed over, so a drag from the bar starts only where there is an item.
        if (slotInfo* slot = slotOf(object); slot && slot->slotActive) {
            quickSlotFoundOnPress = *slot;
            draggedFromQuickAccessSlots = true;
            slotToMoveFound = true;
            // A dual slot is represented by the picture of its left secondary icon, any other slot
            // by its single icon.
            if (slot->secondarySlotActive && slot->leftSecondarySlotIcon)
                picture = slot->leftSecondarySlotIcon->texture;
            else if (slot->slotIcon)
                picture = slot->slotIcon->texture;
            break;
        }
    }
    if (SceneObject* image = quickAccessSlotToMove.get())
        if (auto* raw = image->getComponentInChildren<engine::RawImage>(true))
            raw->texture = picture;
}

void inventoryQuickAccessSlotsSystem::releaseAt(Vector2 point) {
    touching = false;
    // Both are needed: something draggable under the press and a hold long enough to be a drag. A
    // tap goes to the reset and changes no slot.
    if (slotToMoveFound && inventorySlotReadyToDrag) {
        slotFoundOnDrop = nullptr;
        bool gridCellHit = false;
        for (const engine::RaycastResult& hit : uiUnder(point)) {
            SceneObject* object = hit.gameObject.get();
            // The dragged picture lies under the pointer itself and must not be taken for the drop
            // target.
            if (!object || object == quickAccessSlotToMove.get()) continue;
            // The loop does not stop at a match, so a later hit replaces an earlier one and
            // gridCellHit has to be set both ways. Hits that are neither slot nor cell leave the
            // target as it is.
            if (slotIndexOf(object) >= 0) {
                slotFoundOnDrop = object;
                gridCellHit = false;
            } else if (object->getComponent<inventoryMenuIconElement>()) {
                slotFoundOnDrop = object;
                gridCellHit = true;
            }
        }
        // Grid to grid is a swap when swapping is on; every other combination, including no
        // target, is sorted out by checkDroppedSlot().
        if (gridCellHit && draggedFromInventoryList && swapInventoryObjectSlotsOnGridEnabled)
            swapInventoryObjectsPositionOnGrid();
        else
            checkDroppedSlot();
    } else {
        resetDragAndDropSlotState();
    }
    // These two belong to the touch and are cleared here, since resetDragAndDropSlotState() leaves
    // them alone.
    inventorySlotReadyToDrag = false;
    slotToMoveFound = false;
}

// ---- drops ----

void inventoryQuickAccessSlotsSystem::swapInventoryObjectsPositionOnGrid() {
    inventoryManager* inventory = mainInventoryManager.get();
    inventoryInfo* target = gridRecordOf(slotFoundOnDrop.get());
    auto* cell =
        slotFoundOnDrop ? slotFoundOnDrop->getComponent<inventoryMenuIconElement>() : nullptr;
    if (inventory && cell && currentSlotToMoveInventoryObject) {
        std::vector<inventoryInfo>& list = inventory->getInventoryList();
        const Ref<engine::Button> element = cell->button;
        // The dragged record is found by its cell (names may repeat over several slots).
        auto dragged = std::find_if(list.begin(), list.end(), [&](const inventoryInfo& r) {
            return r.amount > 0 && r.button == currentSlotToMoveInventoryObject->button;
        });
        // An empty cell has no record from gridRecordOf(), so it is then looked up by button
        // without regard to the amount. An item can thus be moved to an empty place as well.
        auto onto = target ? list.begin() + (target - list.data())
                           : std::find_if(list.begin(), list.end(), [&](const inventoryInfo& r) {
                                 return r.button == element;
                             });
        if (dragged != list.end() && onto != list.end() && dragged != onto) {
            // The records trade places; each keeps the cell of its new place.
            std::swap(dragged->button, onto->button);
            // The cells are swapped first and the whole records after, so each cell keeps its list
            // index. With A in cell 2 and B in cell 5, A takes cell 5 and B cell 2; then the
            // records change places, leaving B at index 2 with cell 2 and A at index 5 with cell
            // 5.
            std::swap(dragged->menuIconElement, onto->menuIconElement);
            std::iter_swap(dragged, onto);
            inventory->updateFullInventorySlots();
            // The iterators mark places, not items: after the swap onto points to the dragged
            // item.
            debugPrint("swapped " + onto->Name + " and " + dragged->Name + " on the grid");
        }
    }
    resetDragAndDropSlotState();
}

void inventoryQuickAccessSlotsSystem::checkDroppedSlot() {
    // An item that could be pressed only for a grid swap, or that is broken, must not reach the
    // bar even when it is released over a slot.
    if (pressedObjecWithoutEquipOrUseProperty || objectDetectedIsBroken) {
        debugPrint("drop ignored: the item may only change places on the grid");
        resetDragAndDropSlotState();
        return;
    }
    const bool fromSlot = draggedFromQuickAccessSlots && quickSlotFoundOnPress;
    // No target, or a dual slot dragged anywhere: the slot's item leaves the bar.
    if (fromSlot && (!slotFoundOnDrop || quickSlotFoundOnPress->secondarySlotActive)) {
        checkSlotInfoToRemove();
        resetDragAndDropSlotState();
        return;
    }
    // Starts the drop as a single-item one; dropFromGrid() turns the flag on again when it forms a
    // pair.
    setDualWeaponSlotState(false);
    const int target = slotIndexOf(slotFoundOnDrop.get());
    // A slot's item dropped on a grid cell leaves the bar, here without the pocket check. A grid
    // item dropped outside the bar changes nothing.
    if (target < 0) {
        // Dropped on something that is not a slot of the bar in use.
        if (fromSlot) takeOutOfBar(*quickSlotFoundOnPress, false);
    } else if (fromSlot) {
        dropFromSlot(*quickSlotFoundOnPress, target);
    } else if (draggedFromInventoryList && currentSlotToMoveInventoryObject) {
        dropFromGrid(*currentSlotToMoveInventoryObject, target);
    }
    resetDragAndDropSlotState();
}

// Moves a single item to another slot. The target's former item is replaced and does not go back
// to the source: moving an item from slot 2 to slot 4 leaves slot 2 empty. A drop on its own slot
// does nothing.
void inventoryQuickAccessSlotsSystem::dropFromSlot(const slotInfo& source, int targetIndex) {
    const int sourceIndex = slotIndexOf(source.slot.get());
    if (sourceIndex == targetIndex || !source.inventoryInfoAssigned) return;
    // Copied, because the calls below change the bar while the old name is still needed.
    const slotInfo target = currentQuickAccessList()[static_cast<size_t>(targetIndex)];
    const inventoryInfo moved = *source.inventoryInfoAssigned;
    const bool occupied = target.slotActive && target.inventoryInfoAssigned;
    // A weapon takes the target's place in the hands: the target's weapon is put away first.
    if (isMelee(moved)) {
        if (meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get()) {
            if (occupied) melee->unEquipMeleeWeapon(target.Name, false);
            melee->equipMeleeWeapon(moved.Name, false);
        }
    } else if (isFireWeapon(moved)) {
        if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get()) {
            if (occupied) weapons->unequipWeapon(target.Name, false, true);
            weapons->selectWeaponByName(moved.Name, true);
        }
    }
    // Emptying comes before the write: -1 spares no slot, so done the other way round it would
    // also clear the target just filled.
    clearSlotsHolding(moved.Name, -1);
    updateQuickAccessSlotInfo(targetIndex, &moved, nullptr, nullptr);
}

// Decides whether a grid item may enter the slot, without changing anything. dropFromGrid() asks
// before it clears other slots, so a drop refused here leaves the bar as it was.
bool inventoryQuickAccessSlotsSystem::dropFromGridAccepted(const inventoryInfo& dragged,
                                                           const slotInfo& target) const {
    inventoryManager* inventory = mainInventoryManager.get();
    const playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    const bool dualEnabled = weapons && weapons->activateDualWeaponsEnabled;
    const bool occupied = target.slotActive && target.inventoryInfoAssigned;
    if (target.secondarySlotActive) {
        debugPrint("drop refused: the slot holds two weapons");
        return false;
    }
    if (dragged.isWeapon && inventory && inventory->checkLimitOnEquipWeapon()) {
        // At the limit a fire weapon may only replace what a slot holds; with dual weapons on,
        // only a melee weapon (anything else would pair).
        if (!occupied || !isFireWeapon(dragged) ||
            (dualEnabled && !target.inventoryInfoAssigned->isMeleeWeapon)) {
            debugPrint("drop refused: the limit of equipped weapons is reached");
            return false;
        }
    }
    // A weapon that is half of a dual slot cannot be dropped a second time, as either the right or
    // the left one.
    if (isFireWeapon(dragged))
        for (const slotInfo& slot : currentQuickAccessList())
            if (slot.slotActive && slot.secondarySlotActive &&
                (slot.firstElementName == dragged.Name || slot.secondElementName == dragged.Name)) {
                debugPrint("drop refused: " + dragged.Name + " is already in a dual slot");
                return false;
            }
    // Clothing has its own rule. With category checks on, the slot's category must be empty or
    // equal to the item's; with them off, clothing is accepted only while the character is being
    // customised.
    if (dragged.isArmorClothAccessory) {
        const bool allowed =
            checkSlotsCategoryNameToDrop
                ? target.slotCategoryName.empty() || target.slotCategoryName == dragged.categoryName
                : customizingCharacterActive;
        if (!allowed) {
            debugPrint("drop refused: " + dragged.Name + " does not fit this slot");
            return false;
        }
    }
    return true;
}

// Puts an inventory item into a slot and equips it where that applies. The item is passed by
// value, so it stays intact while slots and records change. The branches for an occupied slot
// first put away or pair the old item; those that do not return go on to the common step at the
// end.
void inventoryQuickAccessSlotsSystem::dropFromGrid(inventoryInfo dragged, int targetIndex) {
    const slotInfo target = currentQuickAccessList()[static_cast<size_t>(targetIndex)];
    if (!dropFromGridAccepted(dragged, target)) return;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    const bool dualEnabled = weapons && weapons->activateDualWeaponsEnabled;
    // The item moves: no other slot keeps it.
    clearSlotsHolding(dragged.Name, -1);
    // The target was copied before the clearing, so the live slot is asked too. If it held the
    // dragged item itself, it has just been emptied and counts as free; otherwise the item would
    // be replaced by, or paired with, itself.
    const bool occupied = target.slotActive && target.inventoryInfoAssigned &&
                          currentQuickAccessList()[static_cast<size_t>(targetIndex)].slotActive;
    if (occupied) {
        const inventoryInfo old = *target.inventoryInfoAssigned;
        if (!dragged.isWeapon && !isMelee(dragged)) {
            if (old.canBeEquiped) setAsCurrentObject(old.Name, false);
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
        } else if (isMelee(dragged)) {
            if (melee) {
                melee->unEquipMeleeWeapon(old.Name, false);
                melee->equipMeleeWeapon(dragged.Name, false);
            }
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
        } else if (isMelee(old)) {
            if (melee) melee->unEquipMeleeWeapon(old.Name, false);
            if (mainInventoryManager) mainInventoryManager->unEquipObjectByName(old.Name);
        } else if (dualEnabled && isFireWeapon(old)) {
            // Two fire weapons pair into a dual slot: the dragged one in the right hand. Two
            // weapons of one pocket can not be carried as a pair.
            if (weapons->checkIfWeaponIsOnSamePocket(dragged.Name, old.Name)) {
                debugPrint("drop refused: " + dragged.Name + " and " + old.Name +
                           " share a pocket");
                return;
            }
            // The flag and the names have to be in place before the slot is written and the weapon
            // equipped, since the inventory gets its own copy of both. The caller clears the flag
            // again through resetDragAndDropSlotState().
            setDualWeaponSlotState(true);
            setPairNames(dragged.Name, old.Name);
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, &old);
            setAsCurrentObject(dragged.Name, true);
            // Leaves early, because the common step would write the slot once more with the
            // dragged weapon alone.
            return;
        } else if (weapons) {
            // A fire weapon replaces the slot's item and is drawn (with dual weapons on, an
            // item that is no weapon has no second weapon to pair with: it is replaced too).
            weapons->unequipWeapon(old.Name, false, true);
            weapons->selectWeaponByName(dragged.Name, true);
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
        }
    }
    // Reached with a free slot or after the old item was dealt with. For an item that can be
    // equipped, the slot is written before equipping; clothing skips that write and is just
    // equipped. Other items are only placed.
    if (dragged.canBeEquiped) {
        if (!dragged.isArmorClothAccessory)
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
        // An item equipped already is not equipped a second time.
        if (mainInventoryManager && !mainInventoryManager->checkIfInventoryObjectEquipped(dragged.Name))
            setAsCurrentObject(dragged.Name, true);
    } else {
        updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
    }
}

void inventoryQuickAccessSlotsSystem::setAsCurrentObject(const std::string& objectName,
                                                         bool equip) {
    inventoryManager* inventory = mainInventoryManager.get();
    inventoryInfo* record = inventory ? inventory->getPlayerInventoryInfoByName(objectName) : nullptr;
    if (!record) return;
    // The equip calls take no item and work on the inventory's current object, so it has to be set
    // first. A name the inventory does not know has already ended the method.
    inventory->setCurrentInventoryObject(*record);
    if (equip)
        inventory->equipCurrentObject();
    else
        inventory->unEquipCurrentObject();
}

void inventoryQuickAccessSlotsSystem::setDualWeaponSlotState(bool state) {
    // The flag is kept both here and in the inventory. Going through this method keeps the two
    // equal.
    activatingDualWeaponSlot = state;
    if (inventoryManager* inventory = mainInventoryManager.get())
        inventory->setActivatingDualWeaponSlotState(state);
}

void inventoryQuickAccessSlotsSystem::setPairNames(const std::string& rightWeaponName,
                                                   const std::string& leftWeaponName) {
    // The pair's names are mirrored in the inventory in the same way as the dual flag; right comes
    // first.
    currentRighWeaponName = rightWeaponName;
    currentLeftWeaponName = leftWeaponName;
    if (inventoryManager* inventory = mainInventoryManager.get()) {
        inventory->setCurrentRighWeaponNameValue(rightWeaponName);
        inventory->setCurrentLeftWeaponNameValue(leftWeaponName);
    }
}

// Empties the slots whose main name matches, except the one at keep. An index is never negative,
// so -1 spares none. The left weapon of a dual slot is not looked at, only the slot's Name.
void inventoryQuickAccessSlotsSystem::clearSlotsHolding(const std::string& objectName, int keep) {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        if (i != keep && slot.slotActive && slot.Name == objectName) clearQuickAccessSlot(i);
    }
}

// The removal used for a drop on nothing and for a dragged dual slot; it asks for the pocket
// check, unlike a drop on the grid.
void inventoryQuickAccessSlotsSystem::checkSlotInfoToRemove() {
    if (!quickSlotFoundOnPress) return;
    takeOutOfBar(*quickSlotFoundOnPress, true);
}

void inventoryQuickAccessSlotsSystem::takeOutOfBar(const slotInfo& slot, bool checkPockets) {
    // The argument may be the copy made at the press, so the live slot is found again by its UI
    // object. A slot that is not in the bar in use, or holds no item, ends the method.
    const int index = slotIndexOf(slot.slot.get());
    if (index < 0 || !slot.inventoryInfoAssigned) return;
    const inventoryInfo item = *slot.inventoryInfoAssigned;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    if (slot.secondarySlotActive) {
        // The item's own name serves as the right weapon when the slot has no first name recorded.
        const std::string right = slot.firstElementName.empty() ? item.Name : slot.firstElementName;
        const std::string left = slot.secondElementName;
        setPairNames(right, left);
        setDualWeaponSlotState(true);
        // Normally the left weapon goes and the right one stays. This is reversed when the right
        // one shares a pocket with a weapon in a single slot and the left one does not. If both
        // share one, the normal way is kept.
        if (checkPockets && !checkIfWeaponSharesPocketInWeaponSlots(left) &&
            checkIfWeaponSharesPocketInWeaponSlots(right)) {
            // The right weapon's pocket is taken by another slot: the left one stays instead.
            if (weapons) weapons->unequipWeapon(right, true, true);
            updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(left);
            return;
        }
        if (weapons) weapons->unequipWeapon(left, true, true);
    } else if (isMelee(item)) {
        if (melee) melee->unEquipMeleeWeapon(item.Name, false);
        if (mainInventoryManager) mainInventoryManager->unEquipObjectByName(item.Name);
    } else if (isFireWeapon(item)) {
        if (weapons) weapons->unequipWeapon(item.Name, false, true);
    } else if (item.canBeEquiped) {
        setAsCurrentObject(item.Name, false);
    }
    // A dual slot keeps its main weapon; any other slot empties.
    const slotInfo current = currentQuickAccessList()[static_cast<size_t>(index)];
    if (current.slotActive) updateQuickAccessSlotInfo(-1, nullptr, &current, nullptr);
}

// Ends a drag, whether it was dropped, refused or only a tap. It has to come after the drop
// methods have finished, because dropFromSlot() and takeOutOfBar() work on references into
// quickSlotFoundOnPress, which is cleared here.
void inventoryQuickAccessSlotsSystem::resetDragAndDropSlotState() {
    setDualWeaponSlotState(false);
    if (SceneObject* image = quickAccessSlotToMove.get())
        if (image->activeSelf()) image->setActive(false);
    slotFoundOnDrop = nullptr;
    currentSlotToMoveInventoryObject.reset();
    quickSlotFoundOnPress.reset();
    draggedFromInventoryList = false;
    draggedFromQuickAccessSlots = false;
    pressedObjecWithoutEquipOrUseProperty = false;
    objectDetectedIsBroken = false;
}

// Assigns an item to a slot without dragging. A negative index asks for the first empty normal
// slot; any other index must exist in the bar in use and be empty. The item then passes the same
// kind, category and broken tests as in pressAt() and takes the same way as a drop from the grid.
void inventoryQuickAccessSlotsSystem::setOnQuickSlotsCurrentObjectDirectly(
    const inventoryInfo& currentInventoryInfo, int quickAccessSlotIndex) {
    if (currentInventoryInfo.Name.empty() || currentInventoryInfo.amount < 1) return;
    int target = quickAccessSlotIndex;
    if (target < 0) {
        // The first empty slot of the normal slots.
        target = -1;
        for (int i = 0; i < static_cast<int>(quickAccessSlotInfoList.size()) && target < 0; ++i)
            if (!quickAccessSlotInfoList[static_cast<size_t>(i)].slotActive) target = i;
        // The search ran over the normal slots, so the index is also checked against the bar in
        // use, which may be a different list.
        if (target < 0 || target >= quickAccessSlotInfoListCount()) {
            resetDragAndDropSlotState();
            return;
        }
    } else if (target >= quickAccessSlotInfoListCount() ||
               currentQuickAccessList()[static_cast<size_t>(target)].slotActive) {
        resetDragAndDropSlotState();
        return;
    }
    const meleeWeaponsGrabbedManager* melee = mainMeleeWeaponsGrabbedManager.get();
    // Weapons and shields need free hands, so they are refused while a physical object is carried;
    // other items are not affected.
    if ((currentInventoryInfo.isWeapon || isMelee(currentInventoryInfo)) && melee &&
        melee->isCarryingRegularPhysicalObject()) {
        debugPrint("assignment refused: an object is carried in the hands");
        resetDragAndDropSlotState();
        return;
    }
    const bool categoryAllowed =
        !checkObjectCategoriesToUseActive ||
        std::find(currentCategoryListToUseActive.begin(), currentCategoryListToUseActive.end(),
                  currentInventoryInfo.categoryName) != currentCategoryListToUseActive.end();
    const bool broken = currentInventoryInfo.objectIsBroken && mainInventoryManager &&
                        mainInventoryManager->brokenObjectsCantBeUsed;
    if (!(currentInventoryInfo.canBePlaceOnQuickAccessSlot || currentInventoryInfo.isWeapon) ||
        !categoryAllowed || broken) {
        resetDragAndDropSlotState();
        return;
    }
    dropFromGrid(currentInventoryInfo, target);
    resetDragAndDropSlotState();
}

// ---- pairs reported by the fire weapons manager ----

int inventoryQuickAccessSlotsSystem::slotOfWeaponNumberKey(const std::string& weaponName) const {
    // The slot a fire weapon's number key selects: key k is slot k - 1, key 0 slot 9.
    if (playerWeaponsManager* weapons = mainPlayerWeaponsManager.get())
        if (const playerWeaponSystem* weapon = weapons->getWeaponSystemByName(weaponName)) {
            const int key = weapon->weaponSettings.numberKey;
            // Key 1 gives index 0, key 3 gives index 2 and key 0 gives index 9. In a bar of eight
            // slots key 0 lies outside, so the result is -1 and the search below is not tried.
            const int index = key == 0 ? 9 : key - 1;
            return index >= 0 && index < quickAccessSlotInfoListCount() ? index : -1;
        }
    // Without a weapon to ask, the slot that holds it as its item or main weapon.
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        // The first match wins. A weapon that is only the left half of a pair is not found here.
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        if (slot.slotActive && (slot.Name == weaponName || slot.firstElementName == weaponName))
            return i;
    }
    return -1;
}

int inventoryQuickAccessSlotsSystem::emptySlotCount() const {
    int count = 0;
    for (const slotInfo& slot : currentQuickAccessList()) count += slot.slotActive ? 0 : 1;
    return count;
}

// Shows a new pair in the slot of the right weapon's number key. It first takes both weapons out
// of other slots, then writes the pair, and last finds places for weapons that the slot held
// before. Nothing happens unless both are fire weapons in the inventory and the key leads to a
// slot.
void inventoryQuickAccessSlotsSystem::updateDualWeaponSlotInfo(const std::string& rightWeaponName,
                                                               const std::string& leftWeaponName) {
    inventoryInfo* right = weaponRecord(rightWeaponName);
    inventoryInfo* left = weaponRecord(leftWeaponName);
    const int pairIndex = slotOfWeaponNumberKey(rightWeaponName);
    if (!right || !left || pairIndex < 0) return;
    // Copies, because the pointers lead into the inventory's list and the slot updates below come
    // before their last use.
    const inventoryInfo rightRecord = *right;
    const inventoryInfo leftRecord = *left;
    // The old contents are noted before any slot is written; the displaced weapons are worked out
    // from them at the end.
    const slotInfo pairBefore = currentQuickAccessList()[static_cast<size_t>(pairIndex)];
    std::string heldMain, heldSecond;
    if (pairBefore.slotActive && pairBefore.secondarySlotActive) {
        heldMain = pairBefore.firstElementName;
        heldSecond = pairBefore.secondElementName;
    }
    // Each weapon leaves the last other slot it is in: a dual slot keeps its other weapon.
    for (const std::string& name : {rightWeaponName, leftWeaponName}) {
        int found = -1;
        for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
            const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
            // The pair's own slot is left out, since it is about to be overwritten. All three
            // names are compared, so a weapon is found as a single item and as either half of a
            // pair.
            if (i != pairIndex && slot.slotActive &&
                (slot.Name == name || slot.firstElementName == name ||
                 slot.secondElementName == name))
                found = i;
        }
        if (found < 0) continue;
        const slotInfo slot = currentQuickAccessList()[static_cast<size_t>(found)];
        if (slot.secondarySlotActive) {
            // The partner of the leaving weapon stays as a single item. If a slot holds A and B
            // and B joins the new pair, A is kept; if A leaves, B is.
            const std::string keep =
                slot.firstElementName == name ? slot.secondElementName : slot.Name;
            if (const inventoryInfo* kept = weaponRecord(keep)) {
                const inventoryInfo record = *kept;
                updateQuickAccessSlotInfo(found, &record, nullptr, nullptr);
            }
        } else {
            updateQuickAccessSlotInfo(-1, nullptr, &slot, nullptr);
        }
    }
    // The flag is on only for the duration of the write, so later single-slot updates are not
    // taken as part of a pair.
    setDualWeaponSlotState(true);
    updateQuickAccessSlotInfo(pairIndex, &rightRecord, nullptr, &leftRecord);
    setDualWeaponSlotState(false);
    // The weapons the pair's slot held before and that are not in the new pair find new places.
    std::vector<std::string> displaced;
    // A slot that held A and B and now gets A and C displaces B alone. Weapons no longer in the
    // inventory are dropped here, which is why the lookups below can be dereferenced.
    for (const std::string& name : {heldMain, heldSecond})
        if (!name.empty() && name != rightWeaponName && name != leftWeaponName && weaponRecord(name))
            displaced.push_back(name);
    const int empty = emptySlotCount();
    // Two weapons and one free slot: they move there as a pair, with the former main weapon first.
    // With more free slots each gets its own, and with none they are not placed on the bar.
    if (displaced.size() == 2 && empty == 1) {
        const inventoryInfo main = *weaponRecord(displaced[0]);
        const inventoryInfo second = *weaponRecord(displaced[1]);
        setDualWeaponSlotState(true);
        updateQuickAccessSlotInfo(firstEmptySlot(), &main, nullptr, &second);
        setDualWeaponSlotState(false);
    } else if (empty > 1 || (displaced.size() == 1 && empty == 1)) {
        for (const std::string& name : displaced) {
            const int free = firstEmptySlot();
            if (free < 0) break;
            // Looked up anew in each round and copied, as the update before it may have changed
            // the inventory's records.
            const inventoryInfo record = *weaponRecord(name);
            updateQuickAccessSlotInfo(free, &record, nullptr, nullptr);
        }
    }
}

// Splits a pair: the right weapon takes the slot of its number key alone, and the left one goes to
// the first empty slot. If no slot is free, the left weapon is put away instead. The right slot is
// written first, so the search for a free one sees the bar as it then stands.
void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfo(
    const std::string& rightWeaponName, const std::string& leftWeaponName) {
    updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(rightWeaponName);
    const inventoryInfo* left = weaponRecord(leftWeaponName);
    if (!left) return;
    const inventoryInfo record = *left;
    const int free = firstEmptySlot();
    if (free >= 0)
        updateQuickAccessSlotInfo(free, &record, nullptr, nullptr);
    else if (mainPlayerWeaponsManager)
        mainPlayerWeaponsManager->unequipWeapon(leftWeaponName, false, true);
}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    const std::string& rightWeaponName) {
    // Both lookups have to succeed: without a record there is nothing to show, and without a slot
    // for the number key nowhere to show it.
    const inventoryInfo* right = weaponRecord(rightWeaponName);
    const int index = slotOfWeaponNumberKey(rightWeaponName);
    if (!right || index < 0) return;
    const inventoryInfo record = *right;
    updateQuickAccessSlotInfo(index, &record, nullptr, nullptr);
}

// Tells whether another fire weapon in a single slot uses the same pocket. Dual slots are skipped,
// so the pair that takeOutOfBar() is splitting does not count against its own weapons, and a
// weapon is not compared with itself. Without a weapons manager the answer is no.
bool inventoryQuickAccessSlotsSystem::checkIfWeaponSharesPocketInWeaponSlots(
    const std::string& weaponName) const {
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    if (!weapons) return false;
    for (const slotInfo& slot : currentQuickAccessList())
        if (slot.slotActive && !slot.secondarySlotActive && slot.inventoryInfoAssigned &&
            isFireWeapon(*slot.inventoryInfoAssigned) && slot.Name != weaponName &&
            weapons->checkIfWeaponIsOnSamePocket(slot.Name, weaponName))
            return true;
    return false;
}
