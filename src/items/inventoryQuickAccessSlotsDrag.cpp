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
#include "src/combat/playerWeaponsManager.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryMenuIconElement.h"
#include "src/items/inventoryQuickAccessSlotsSystem.h"
#include "src/items/inventorySlotOptionsButtons.h"

namespace {

// Defined by exclusion: a record with both isWeapon and isMeleeWeapon set counts as melee. isMelee
// does not look at isWeapon at all.
bool isFireWeapon(const inventoryInfo& item) {
    return item.isWeapon && !item.isMeleeWeapon && !item.isMeleeShield;
}

bool isMelee(const inventoryInfo& item) {
    return item.isMeleeWeapon || item.isMeleeShield;
}

// The order of the hits matters to both callers: pressAt takes the first one it can use, while
// releaseAt lets a later match replace an earlier one.
std::vector<engine::RaycastResult> uiUnder(Vector2 point) {
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(point, hits);
    return hits;
}

}  // namespace

// Hold times are measured with this clock. Under a time scale of 0 game time stands still, and an
// item held in the menu would never reach timeToDrag.
float inventoryQuickAccessSlotsSystem::inventoryTime() const {
    // The inventory's clock: game time while the regular time scale runs, real time otherwise.
    if (const inventoryManager* inventory = mainInventoryManager.get())
        return inventory->getTimeTime();
    return engine::Time::timeScale() > 0 ? engine::Time::time() : engine::Time::unscaledTime();
}

// ---- finding what the pointer is over ----

inventoryInfo* inventoryQuickAccessSlotsSystem::gridRecordOf(SceneObject* cell) const {
    // Searches twice: the widget link is preferred, and buttons are compared only if no record has
    // that link. Records with amount 0 are passed over, so an empty cell gives nullptr. The result
    // points into the inventory's own vector and holds only until that list is resized or
    // reordered.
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

// Compares object identity, so a child of a slot does not count as the slot. The result -1 also
// covers null, and the drop code reads it as "not on the bar".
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

// The loop does not stop at a match, so among several records of one name the last is returned.
// Melee weapons are not found, and the amount is not tested.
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
    // One handler serves touch and mouse. A gesture belongs to the finger that began it: while
    // touching is set, another finger's press is ignored, and its moves and release fail the id
    // test.
    auto pointer = [&](int id, engine::TouchPhase phase, Vector2 at) {
        if (phase == engine::TouchPhase::Began && !touching) {
            touchingFingerId = id;
            pressAt(at);
            return;
        }
        if (!touching || id != touchingFingerId) return;
        if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) {
            releaseAt(at);
            return;
        }
        // Pressed at time 10.0 with a timeToDrag of 0.3, the item starts to follow the pointer at
        // the first update after 10.3. A release before that is a plain click, because releaseAt
        // requires inventorySlotReadyToDrag.
        if (slotToMoveFound && inventoryTime() > lastTimeTouched + timeToDrag) {
            inventorySlotReadyToDrag = true;
            if (SceneObject* image = quickAccessSlotToMove.get()) {
                if (!image->activeSelf()) image->setActive(true);
                image->transform().setPosition(Vector3(at.x, at.y, 0));
            }
        }
    };
    if (touchPlatform) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::getTouch(i);
            pointer(touch.fingerId, touch.phase, touch.position);
        }
        // The mouse branch is not reached on a touch platform, so a touch that is also reported as
        // a mouse press is not handled twice.
        return;
    }
    // Elsewhere the mouse's left button is the one finger.
    const Vector3 mouse = engine::Input::mousePosition();
    const Vector2 at(mouse.x, mouse.y);
    // The three calls share one id, which the handler needs to match the release with its press.
    // Press and release are tested before the held state, so a frame that reports both press and
    // hold counts as a press.
    if (engine::Input::getMouseButtonDown(0))
        pointer(11, engine::TouchPhase::Began, at);
    else if (engine::Input::getMouseButtonUp(0))
        pointer(11, engine::TouchPhase::Ended, at);
    else if (engine::Input::getMouseButton(0))
        pointer(11, engine::TouchPhase::Moved, at);
}

// Notes what was pressed but moves nothing yet; the drag starts once the hold time has passed.
// touching is set before any test, so the release is still handled when the press hit nothing that
// can be dragged.
void inventoryQuickAccessSlotsSystem::pressAt(Vector2 point) {
    touching = true;
    lastTimeTouched = inventoryTime();
    inventoryManager* inventory = mainInventoryManager.get();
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
        if (inventoryInfo* record = gridRecordOf(object)) {
            // While the category check is active, only categories on the current list may go to
            // the bar; otherwise every category passes.
            const bool categoryAllowed =
                !checkObjectCategoriesToUseActive ||
                std::find(currentCategoryListToUseActive.begin(),
                          currentCategoryListToUseActive.end(),
                          record->categoryName) != currentCategoryListToUseActive.end();
            // Weapons are allowed on the bar even without canBePlaceOnQuickAccessSlot, but the
            // category check holds for them too.
            const bool barAllowed =
                (record->canBePlaceOnQuickAccessSlot || record->isWeapon) && categoryAllowed;
            objectDetectedIsBroken =
                record->objectIsBroken && inventory && inventory->brokenObjectsCantBeUsed;
            // Three outcomes: the item may go to the bar; it may only trade places on the grid,
            // which the flag records so that checkDroppedSlot refuses it; or it cannot be dragged,
            // and the search goes on with the next hit.
            if (barAllowed && !objectDetectedIsBroken) {
                pressedObjecWithoutEquipOrUseProperty = false;
            } else if (swapInventoryObjectSlotsOnGridEnabled && !customizingCharacterActive) {
                pressedObjecWithoutEquipOrUseProperty = true;
            } else {
                continue;
            }
            // The record is copied, so the drag keeps the item's data and its button link even if
            // the inventory list changes before the release.
            currentSlotToMoveInventoryObject = *record;
            draggedFromInventoryList = true;
            slotToMoveFound = true;
            picture = record->icon.get();
            break;
        }
        // An empty bar slot is not picked up, so a press on it starts no drag.
        if (slotInfo* slot = slotOf(object); slot && slot->slotActive) {
            quickSlotFoundOnPress = *slot;
            draggedFromQuickAccessSlots = true;
            slotToMoveFound = true;
            if (slot->secondarySlotActive && slot->leftSecondarySlotIcon)
                picture = slot->leftSecondarySlotIcon->texture;
            else if (slot->slotIcon)
                picture = slot->slotIcon->texture;
            break;
        }
    }
    // Runs even if nothing was found: picture is then empty and removes the texture of the
    // previous drag.
    if (SceneObject* image = quickAccessSlotToMove.get())
        if (auto* raw = image->getComponentInChildren<engine::RawImage>(true))
            raw->texture = picture;
}

// A release is a drop only if the press found something and the hold time has passed; otherwise
// the noted press is discarded.
void inventoryQuickAccessSlotsSystem::releaseAt(Vector2 point) {
    touching = false;
    if (slotToMoveFound && inventorySlotReadyToDrag) {
        slotFoundOnDrop = nullptr;
        bool gridCellHit = false;
        for (const engine::RaycastResult& hit : uiUnder(point)) {
            SceneObject* object = hit.gameObject.get();
            // The dragged picture lies under the pointer and would otherwise be among the
            // candidates.
            if (!object || object == quickAccessSlotToMove.get()) continue;
            // The loop runs through every hit, so the last bar slot or grid cell found is the
            // target. gridCellHit is written together with slotFoundOnDrop to describe that same
            // object.
            if (slotIndexOf(object) >= 0) {
                slotFoundOnDrop = object;
                gridCellHit = false;
            } else if (object->getComponent<inventoryMenuIconElement>()) {
                slotFoundOnDrop = object;
                gridCellHit = true;
            }
        }
        // Only a drag that began on the grid and ends on a cell can swap. Other drops go to
        // checkDroppedSlot, where a grid cell has no slot index: a bar item released over the grid
        // is therefore taken off the bar.
        if (gridCellHit && draggedFromInventoryList && swapInventoryObjectSlotsOnGridEnabled)
            swapInventoryObjectsPositionOnGrid();
        else
            checkDroppedSlot();
    } else {
        resetDragAndDropSlotState();
    }
    // resetDragAndDropSlotState leaves these two flags alone, so they are cleared here for drops
    // and clicks alike.
    inventorySlotReadyToDrag = false;
    slotToMoveFound = false;
}

// ---- drops ----

void inventoryQuickAccessSlotsSystem::swapInventoryObjectsPositionOnGrid() {
    inventoryManager* inventory = mainInventoryManager.get();
    // Null for an empty cell, since gridRecordOf skips amount 0. The search by button below then
    // finds the empty record, which is how an item can be moved to a free cell.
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
        // target points into the list's storage, so its distance from data() is the record's
        // index.
        auto onto = target ? list.begin() + (target - list.data())
                           : std::find_if(list.begin(), list.end(), [&](const inventoryInfo& r) {
                                 return r.button == element;
                             });
        if (dragged != list.end() && onto != list.end() && dragged != onto) {
            // The records trade places; each keeps the cell of its new place.
            std::swap(dragged->button, onto->button);
            std::swap(dragged->menuIconElement, onto->menuIconElement);
            // With A at place 0 owning cell c0 and B at place 3 owning c3, the swaps above give c3
            // to A and c0 to B. This one then moves A to place 3 and B to place 0, so place 0
            // still has c0 and place 3 still has c3.
            std::iter_swap(dragged, onto);
            inventory->updateFullInventorySlots();
            // The iterators mark places, not items: after the swap onto names the item that was
            // dragged.
            debugPrint("swapped " + onto->Name + " and " + dragged->Name + " on the grid");
        }
    }
    resetDragAndDropSlotState();
}

void inventoryQuickAccessSlotsSystem::checkDroppedSlot() {
    // Items that may only trade places on the grid, and broken ones, end here before the bar is
    // touched.
    if (pressedObjecWithoutEquipOrUseProperty || objectDetectedIsBroken) {
        resetDragAndDropSlotState();
        return;
    }
    const int target = slotIndexOf(slotFoundOnDrop.get());
    if (draggedFromQuickAccessSlots && quickSlotFoundOnPress) {
        const slotInfo source = *quickSlotFoundOnPress;
        // Releasing a bar item away from the bar takes it out. A dual slot is not moved as a
        // whole: wherever it is dropped, even on another slot, it is split by takeOutOfBar.
        if (target < 0 || source.secondarySlotActive) {
            checkSlotInfoToRemove();
            resetDragAndDropSlotState();
            return;
        }
        dropFromSlot(source, target);
    } else if (draggedFromInventoryList && currentSlotToMoveInventoryObject && target >= 0) {
        dropFromGrid(*currentSlotToMoveInventoryObject, target);
    }
    resetDragAndDropSlotState();
}

void inventoryQuickAccessSlotsSystem::dropFromSlot(const slotInfo& source, int targetIndex) {
    const int sourceIndex = slotIndexOf(source.slot.get());
    // Dropping an item back on its own slot changes nothing.
    if (sourceIndex == targetIndex || !source.inventoryInfoAssigned) return;
    slotInfo& target = currentQuickAccessList()[static_cast<size_t>(targetIndex)];
    const inventoryInfo moved = *source.inventoryInfoAssigned;
    // The occupant is put away only if a weapon replaces it. Any other item takes over the slot
    // and leaves the equipped state of the former occupant alone.
    if (moved.isWeapon && target.slotActive && target.inventoryInfoAssigned) {
        putAway(*target.inventoryInfoAssigned);
        if (isFireWeapon(moved) && mainPlayerWeaponsManager)
            mainPlayerWeaponsManager->setWeaponByName(moved.Name);
    }
    // The old slot is emptied before the new one is filled. In the reverse order this search by
    // name, which spares no slot, would empty the target again.
    clearSlotsHolding(moved.Name, -1);
    updateQuickAccessSlotInfo(targetIndex, &moved, nullptr, nullptr);
}

void inventoryQuickAccessSlotsSystem::dropFromGrid(inventoryInfo dragged, int targetIndex) {
    inventoryManager* inventory = mainInventoryManager.get();
    slotInfo& target = currentQuickAccessList()[static_cast<size_t>(targetIndex)];
    const bool occupied = target.slotActive && target.inventoryInfoAssigned;
    // Copied before clearSlotsHolding runs, because that call empties the target itself if it
    // already holds the dragged item.
    const std::optional<inventoryInfo> before =
        occupied ? target.inventoryInfoAssigned : std::nullopt;
    playerWeaponsManager* weapons = mainPlayerWeaponsManager.get();
    const bool dualEnabled = weapons && weapons->activateDualWeaponsEnabled;
    // Refusals: a dual slot, a full set of equipped weapons, a weapon already paired, armor
    // outside its category.
    if (target.secondarySlotActive) return;
    // At the weapon limit a drop may replace but not add. A fire weapon is still accepted on an
    // occupied slot if dual weapons are off or the occupant is melee. With dual weapons on, a fire
    // weapon over another would form a pair, so it is refused. The occupied test comes first
    // because before is empty otherwise.
    if (dragged.isWeapon && inventory && inventory->checkLimitOnEquipWeapon() &&
        !(occupied && isFireWeapon(dragged) && (!dualEnabled || isMelee(*before))))
        return;
    if (isFireWeapon(dragged))
        for (const slotInfo& slot : currentQuickAccessList())
            if (slot.slotActive && slot.secondarySlotActive &&
                (slot.firstElementName == dragged.Name || slot.secondElementName == dragged.Name))
                return;
    if (dragged.isArmorClothAccessory) {
        // With the category check on, a slot without a category name takes any armor and a named
        // slot only its own category. With it off, armor is accepted on the bar only while the
        // character is being customized.
        if (checkSlotsCategoryNameToDrop) {
            if (!target.slotCategoryName.empty() && target.slotCategoryName != dragged.categoryName)
                return;
        } else if (!customizingCharacterActive) {
            return;
        }
    }
    clearSlotsHolding(dragged.Name, -1);
    // An item dropped on the slot it already held skips this part; it would otherwise be put away
    // and then equipped again.
    if (before && before->Name != dragged.Name) {
        const inventoryInfo& old = *before;
        if (isFireWeapon(dragged) && isFireWeapon(old) && dualEnabled) {
            // Two fire weapons pair into a dual slot: the dragged one in the right hand. Two
            // weapons of one pocket can not be carried as a pair.
            if (weapons->checkIfWeaponIsOnSamePocket(dragged.Name, old.Name)) return;
            // The flag stays set when this method returns; checkDroppedSlot and
            // setOnQuickSlotsCurrentObjectDirectly clear it through resetDragAndDropSlotState
            // right after the call.
            activatingDualWeaponSlot = true;
            currentRighWeaponName = dragged.Name;
            currentLeftWeaponName = old.Name;
            updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, &old);
            weapons->changeDualWeapons(dragged.Name, old.Name);
            return;
        }
        // Items that can be held or worn are unequipped when replaced; others, such as a usable
        // item that cannot be equipped, only lose their place on the bar.
        if (isMelee(old) || isFireWeapon(old) || old.canBeEquiped) putAway(old);
        if (isFireWeapon(dragged) && weapons) weapons->setWeaponByName(dragged.Name);
    }
    updateQuickAccessSlotInfo(targetIndex, &dragged, nullptr, nullptr);
    // Armor, clothes and accessories get the slot but are not equipped here, and an item that is
    // already equipped is not equipped a second time.
    if (dragged.canBeEquiped && !dragged.isArmorClothAccessory && inventory &&
        !inventory->checkIfInventoryObjectEquipped(dragged.Name))
        inventory->equipObjectByName(dragged.Name);
}

// Does nothing for an item that is not equipped, so callers need not test that first.
void inventoryQuickAccessSlotsSystem::putAway(const inventoryInfo& item) {
    inventoryManager* inventory = mainInventoryManager.get();
    if (inventory && inventory->checkIfInventoryObjectEquipped(item.Name))
        inventory->unEquipObjectByName(item.Name);
}

// keep is the index of a slot to spare; -1 matches none, so the whole bar is searched. Only the
// slot's own Name is compared, not the two element names of a dual slot.
void inventoryQuickAccessSlotsSystem::clearSlotsHolding(const std::string& objectName, int keep) {
    for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        if (i != keep && slot.slotActive && slot.Name == objectName) clearQuickAccessSlot(i);
    }
}

void inventoryQuickAccessSlotsSystem::checkSlotInfoToRemove() {
    if (!quickSlotFoundOnPress) return;
    takeOutOfBar(*quickSlotFoundOnPress);
}

void inventoryQuickAccessSlotsSystem::takeOutOfBar(const slotInfo& slot) {
    const int index = slotIndexOf(slot.slot.get());
    if (index < 0 || !slot.inventoryInfoAssigned) return;
    if (slot.secondarySlotActive) {
        // A dual slot leaves its main weapon behind as a single slot; the second is put away.
        activatingDualWeaponSlot = true;
        currentRighWeaponName = slot.firstElementName;
        currentLeftWeaponName = slot.secondElementName;
        // The second weapon is looked up again in the inventory, and the step is skipped if no
        // record of it is left.
        if (inventoryInfo* left = weaponRecord(slot.secondElementName)) putAway(*left);
        if (mainPlayerWeaponsManager)
            mainPlayerWeaponsManager->changeSingleWeapon(slot.firstElementName);
        // A copy, because slot arrives by reference and may be the very entry that
        // updateQuickAccessSlotInfo rewrites.
        const inventoryInfo main = *slot.inventoryInfoAssigned;
        updateQuickAccessSlotInfo(index, &main, nullptr, nullptr);
        return;
    }
    // The item is put away before the slot is cleared, as clearing could remove the assigned item
    // this call reads.
    putAway(*slot.inventoryInfoAssigned);
    clearQuickAccessSlot(index);
}

// Ends a gesture whatever its outcome and forgets both possible sources, so the next press starts
// from nothing. touching, slotToMoveFound and inventorySlotReadyToDrag are left to releaseAt.
void inventoryQuickAccessSlotsSystem::resetDragAndDropSlotState() {
    activatingDualWeaponSlot = false;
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

void inventoryQuickAccessSlotsSystem::setOnQuickSlotsCurrentObjectDirectly(
    const inventoryInfo& currentInventoryInfo, int quickAccessSlotIndex) {
    if (currentInventoryInfo.Name.empty() || currentInventoryInfo.amount < 1) return;
    // A negative index asks for the first empty slot. A given index is accepted only if it lies on
    // the bar and its slot is free, so direct assignment neither replaces an item nor forms a
    // pair.
    int target = quickAccessSlotIndex;
    if (target < 0) {
        target = firstEmptySlot();
        if (target < 0) {
            resetDragAndDropSlotState();
            return;
        }
    } else if (target >= quickAccessSlotInfoListCount() ||
               currentQuickAccessList()[static_cast<size_t>(target)].slotActive) {
        resetDragAndDropSlotState();
        return;
    }
    const bool categoryAllowed =
        !checkObjectCategoriesToUseActive ||
        std::find(currentCategoryListToUseActive.begin(), currentCategoryListToUseActive.end(),
                  currentInventoryInfo.categoryName) != currentCategoryListToUseActive.end();
    const bool broken = currentInventoryInfo.objectIsBroken && mainInventoryManager &&
                        mainInventoryManager->brokenObjectsCantBeUsed;
    // The same conditions a press on the grid applies before an item may go to the bar; they are
    // tested here because no press came first.
    if (!(currentInventoryInfo.canBePlaceOnQuickAccessSlot || currentInventoryInfo.isWeapon) ||
        !categoryAllowed || broken) {
        resetDragAndDropSlotState();
        return;
    }
    dropFromGrid(currentInventoryInfo, target);
    resetDragAndDropSlotState();
}

// ---- pairs reported by the fire weapons manager ----

void inventoryQuickAccessSlotsSystem::updateDualWeaponSlotInfo(const std::string& rightWeaponName,
                                                               const std::string& leftWeaponName) {
    inventoryInfo* right = weaponRecord(rightWeaponName);
    inventoryInfo* left = weaponRecord(leftWeaponName);
    // Both names must belong to fire weapons in the inventory; otherwise the bar stays as it is.
    if (!right || !left) return;
    int pairIndex = getSlotIndexByName(rightWeaponName);
    // On a full bar firstEmptySlot gives -1, which max turns into 0, so the pair takes the first
    // slot. A bar without slots is caught by the next test.
    if (pairIndex < 0) pairIndex = std::max(0, firstEmptySlot());
    if (pairIndex >= quickAccessSlotInfoListCount()) return;
    slotInfo& pairSlot = currentQuickAccessList()[static_cast<size_t>(pairIndex)];
    // The names are noted before the slot is overwritten. Suppose slot 0 holds the pair A and B,
    // slot 1 holds C, and the new pair is A and C in slot 0. C is cleared from slot 1, slot 0
    // becomes A and C, and B moves to the freed slot 1.
    std::vector<std::string> heldBefore;
    if (pairSlot.slotActive && pairSlot.secondarySlotActive)
        heldBefore = {pairSlot.firstElementName, pairSlot.secondElementName};
    else if (pairSlot.slotActive)
        heldBefore = {pairSlot.Name};
    // Each weapon leaves the other slots it is in: a dual slot keeps its other weapon.
    for (const std::string& name : {rightWeaponName, leftWeaponName})
        for (int i = 0; i < quickAccessSlotInfoListCount(); ++i) {
            // The pair's own slot is left out, as it is rewritten as a whole after the loop.
            if (i == pairIndex) continue;
            slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
            if (!slot.slotActive) continue;
            if (slot.secondarySlotActive &&
                (slot.firstElementName == name || slot.secondElementName == name)) {
                const std::string keep =
                    slot.firstElementName == name ? slot.secondElementName : slot.firstElementName;
                if (inventoryInfo* kept = weaponRecord(keep))
                    updateQuickAccessSlotInfo(i, kept, nullptr, nullptr);
            } else if (slot.Name == name) {
                clearQuickAccessSlot(i);
            }
        }
    activatingDualWeaponSlot = true;
    updateQuickAccessSlotInfo(pairIndex, right, nullptr, left);
    // Cleared here directly, since no drag is ending that would reset it.
    activatingDualWeaponSlot = false;
    // What the pair's slot held before and is not in the pair goes to the first empty slots.
    for (const std::string& name : heldBefore) {
        if (name == rightWeaponName || name == leftWeaponName) continue;
        const int free = firstEmptySlot();
        inventoryInfo* record = weaponRecord(name);
        // On a full bar the displaced weapon gets no slot, but its inventory record is not
        // touched.
        if (free < 0 || !record) break;
        updateQuickAccessSlotInfo(free, record, nullptr, nullptr);
    }
}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfo(
    const std::string& rightWeaponName, const std::string& leftWeaponName) {
    // The right weapon is settled first: a pair it leads becomes a single slot, or it takes the
    // first empty slot if it has none. Only then does the left weapon look for a free one, and it
    // is put away if there is none.
    updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(rightWeaponName);
    inventoryInfo* left = weaponRecord(leftWeaponName);
    if (!left) return;
    const int free = firstEmptySlot();
    if (free >= 0)
        updateQuickAccessSlotInfo(free, left, nullptr, nullptr);
    else
        putAway(*left);
}

void inventoryQuickAccessSlotsSystem::updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(
    const std::string& rightWeaponName) {
    inventoryInfo* right = weaponRecord(rightWeaponName);
    if (!right) return;
    // Finds the weapon as a single item or as the first of a pair and stops at the first match.
    // Rewriting that slot with one record turns a pair back into a single slot. If the weapon has
    // no slot and the bar is full, nothing changes.
    int index = -1;
    for (int i = 0; i < quickAccessSlotInfoListCount() && index < 0; ++i) {
        const slotInfo& slot = currentQuickAccessList()[static_cast<size_t>(i)];
        if (slot.slotActive &&
            (slot.Name == rightWeaponName ||
             (slot.secondarySlotActive && slot.firstElementName == rightWeaponName)))
            index = i;
    }
    if (index < 0) index = firstEmptySlot();
    if (index >= 0) updateQuickAccessSlotInfo(index, right, nullptr, nullptr);
}

// Compares only with fire weapons in single slots; dual slots are passed over. The weapon's own
// slot is left out so that it is not compared with itself. Without a weapons manager the answer is
// false.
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
