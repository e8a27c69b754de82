// The bank screen's pointer: presses pick a slot's object, a held press drags its picture, and a
// release over the other list moves it there or, over a slot of the other list, swaps the two
// objects. In tap mode a press moves the object across at once.
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/touch.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/raycastResult.h"
#include "engine/ui/uiRaycaster.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/items/menus/inventoryMenuIconElement.h"

namespace {

// Keeps the hit order and drops hits without an object, so the loops over the result need no null
// check. The returned pointers do not own the objects.
std::vector<SceneObject*> objectsOf(const std::vector<engine::RaycastResult>& hits) {
    std::vector<SceneObject*> out;
    for (const engine::RaycastResult& hit : hits)
        if (hit.gameObject) out.push_back(hit.gameObject.get());
    return out;
}

// Casts into a local list, so captureRaycastResults still holds the hits of the last press after a
// release has been looked up.
std::vector<SceneObject*> widgetsUnder(Vector2 point) {
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(point, hits);
    return objectsOf(hits);
}

// The slot widget that a hit belongs to (the hit may be one of its children).
inventoryMenuIconElement* slotWidgetOf(SceneObject* object) {
    return object ? object->getComponentInParent<inventoryMenuIconElement>(true) : nullptr;
}

// Returns the position of the record whose slot uses this button, or -1. A null button matches
// nothing; without that test it would match any record that has no button of its own. If several
// records share a button, the last one wins.
int lastRecordWithButton(const std::vector<inventoryInfo*>& records, const engine::Button* button) {
    int found = -1;
    for (size_t i = 0; i < records.size(); ++i)
        if (button && records[i]->button.get() == button) found = static_cast<int>(i);
    return found;
}

}  // namespace

void inventoryBankUISystem::checkInventoryObjectSlotsInput() {
    // Each pointer in turn; false ends the processing for the pointers left in this run.
    auto pointer = [&](const engine::Touch& touch) -> bool {
        currentTouch = touch;
        const engine::TouchPhase phase = touch.phase;
        const Vector2 at = touch.position;
        // A refused press also drops the pointers after it in this run, so a second finger cannot
        // act on a state that the first one has just rejected.
        if (phase == engine::TouchPhase::Began && !pressAt(at)) return false;
        // Tap mode has no drag or release stage: as soon as a press has picked an object, it is
        // handed to checkDroppedObject in the same pass. Touching is cleared first so that the
        // pick is not handed over twice.
        if (!dragAndDropIcons) {
            if (touching && slotToMoveFound) {
                touching = false;
                draggingSlotActive = false;
                checkDroppedObject();
                return false;
            }
            return true;
        }
        const bool held =
            phase == engine::TouchPhase::Stationary || phase == engine::TouchPhase::Moved;
        // The drag starts only after the press has lasted longer than timeToDrag. With the default
        // 0.5, a press at 10.0 s moves the picture from just after 10.5 s; a release before that
        // counts as a press without a drag.
        if (held && slotToMoveFound && touching &&
            engine::Time::time() > lastTimeTouched + timeToDrag) {
            if (SceneObject* icon = slotToMove.get()) {
                if (!icon->activeSelf()) icon->setActive(true);
                icon->transform().setPosition(Vector3(at.x, at.y, 0));
            }
            draggingSlotActive = true;
        }
        // A cancelled touch is handled like a lifted finger. The touching test skips releases
        // whose press was ignored, since pressAt clears the flag for those.
        if ((phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) &&
            touching) {
            touching = false;
            releaseAt(at);
        }
        return true;
    };
    if (touchPlatform) {
        for (int i = 0; i < engine::Input::touchCount(); ++i)
            if (!pointer(engine::Input::getTouch(i))) return;
        return;
    }
    // The mouse as one finger, only while its button is pressed, held or released.
    engine::Touch finger;
    finger.fingerId = 11;
    const Vector3 mouse = engine::Input::mousePosition();
    finger.position = finger.rawPosition = Vector2(mouse.x, mouse.y);
    // The order of the tests matters: the button also reads as held in the frame it goes down, so
    // the press has to be tested before the hold. A held button is reported as Moved even when the
    // mouse rests, which the drag test accepts just like Stationary.
    if (engine::Input::getMouseButtonDown(0))
        finger.phase = engine::TouchPhase::Began;
    else if (engine::Input::getMouseButtonUp(0))
        finger.phase = engine::TouchPhase::Ended;
    else if (engine::Input::getMouseButton(0))
        finger.phase = engine::TouchPhase::Moved;
    else
        return;
    pointer(finger);
}

// Starts a press and tries to pick the object of a slot under the point. It answers false in two
// cases: an object is already picked and the press misses both list panels, or the press hits a
// player slot while the bank accepts no objects.
bool inventoryBankUISystem::pressAt(Vector2 point) {
    touching = true;
    draggingSlotActive = false;
    lastTimeTouched = engine::Time::time();
    captureRaycastResults.clear();
    engine::UiRaycaster::raycastAll(point, captureRaycastResults);
    const std::vector<SceneObject*> under = objectsOf(captureRaycastResults);
    // While an object is picked, a press outside both lists leaves the pick alone. Touching is
    // taken back as well, so the matching release does nothing.
    if (slotToMoveFound) {
        bool overPanel = false;
        for (SceneObject* object : under)
            overPanel = overPanel || object == playerInventorySlots.get() ||
                        object == bankInventorySlots.get();
        if (!overPanel) {
            engine::Debug::log("ignoring press");
            touching = false;
            return false;
        }
    }
    for (SceneObject* object : under) {
        if (slotToMoveFound) {
            const float now = engine::Time::time();
            // Guards a fresh pick, including one made earlier in this same loop. A pick stamped at
            // 12.0 s skips the other hits of that press, because 12.0 is below 12.5. A press on a
            // list after 12.5 s cancels the old pick and then goes on to try the object under it
            // as a new one.
            if (lastTimeSlotToMoveFound == 0 || now < lastTimeSlotToMoveFound + 0.5f ||
                draggingSlotActive)
                continue;
            resetDragDropElementsEnabled = true;
            cancelMoveObjects();
            engine::Debug::log("reset");
        }
        inventoryMenuIconElement* widget = slotWidgetOf(object);
        if (!widget) continue;
        // The index found in playerRecords() is used on playerInventoryList below, so both must
        // keep the same order.
        const int playerIndex = lastRecordWithButton(playerRecords(), widget->button.get());
        if (playerIndex >= 0) {
            if (!canDropObjectsToInventoryBank) return false;
            // An empty slot has an amount of 0 and cannot be picked.
            if (playerInventoryList[static_cast<size_t>(playerIndex)].amount >= 1) {
                pickRecord(true, playerIndex);
                lastTimeSlotToMoveFound = engine::Time::time();
                if (showDebugPrint)
                    engine::Debug::log("dragged from player inventory list " +
                                       std::to_string(playerIndex));
                getPressedButton(widget->button ? &widget->button->sceneObject() : nullptr);
            }
        }
        // The bank is searched only while nothing is picked, so a pick from the player's list
        // takes precedence. The record list is fetched once here, so that the index and the amount
        // test refer to the same list.
        if (!slotToMoveFound) {
            const std::vector<inventoryInfo*> bank = bankRecords();
            const int bankIndex = lastRecordWithButton(bank, widget->button.get());
            if (bankIndex >= 0 && bank[static_cast<size_t>(bankIndex)]->amount >= 1) {
                pickRecord(false, bankIndex);
                lastTimeSlotToMoveFound = engine::Time::time();
                if (showDebugPrint)
                    engine::Debug::log("dragged from bank inventory list " +
                                       std::to_string(bankIndex));
                getPressedButton(widget->button ? &widget->button->sceneObject() : nullptr);
            }
        }
        // The dragged picture takes over the slot's texture now, before the hold time has passed,
        // so it is ready when the drag first shows it.
        if (slotToMoveFound && dragAndDropIcons && slotToMove)
            if (auto* picture = slotToMove->getComponentInChildren<engine::RawImage>(true))
                picture->texture = widget->icon ? widget->icon->texture : nullptr;
    }
    return true;
}

// Ends a press in one of two ways. After a drag it notes the slot and the panels under the point
// and lets checkDroppedObject decide; without a drag it can open the amount window for the picked
// object.
void inventoryBankUISystem::releaseAt(Vector2 point) {
    if (draggingSlotActive) {
        draggingSlotActive = false;
        if (!slotToMoveFound) return;
        for (SceneObject* object : widgetsUnder(point)) {
            // The dragged picture sits at the pointer and can be among the hits, so it must not
            // count as the drop target. Of several slot widgets under the point, the last in hit
            // order is kept.
            if (object == slotToMove.get()) continue;
            if (inventoryMenuIconElement* widget = slotWidgetOf(object))
                slotFound = &widget->sceneObject();
            if (object == playerInventorySlots.get()) droppedInPlayerInventoryList = true;
            if (object == bankInventorySlots.get()) droppedInBankInventoryList = true;
        }
        checkDroppedObject();
        return;
    }
    if (useNumberOfElementsWhenIconNotMoved && slotToMoveFound &&
        currentSlotToMoveInventoryObject.button)
        enableNumberOfElementsOnPressUp();
}

// Decides what a drop or tap does, from the list the object came from, the panels noted on release
// and the slot found, if any. A slot in the other list leads to a swap, the other list's free area
// to a plain move, and a drag that ends elsewhere to a reset or the amount window.
void inventoryBankUISystem::checkDroppedObject() {
    replacingObjectsActive = false;
    const bool across = (draggedFromBankInventoryList && droppedInPlayerInventoryList) ||
                        (draggedFromPlayerInventoryList && droppedInBankInventoryList);
    auto hideIcon = [&] {
        if (slotToMove && slotToMove->activeSelf()) slotToMove->setActive(false);
    };
    if (SceneObject* found = slotFound.get()) {
        inventoryMenuIconElement* widget = found->getComponent<inventoryMenuIconElement>();
        const engine::Button* button = widget ? widget->button.get() : nullptr;
        int index = lastRecordWithButton(playerRecords(), button);
        bool foundInPlayer = index >= 0;
        if (!foundInPlayer) index = lastRecordWithButton(bankRecords(), button);
        if (index < 0) {
            if (showDebugPrint) engine::Debug::log("dropped outside the list");
            resetDragDropElements();
            hideIcon();
            return;
        }
        // Taken as a copy, because the moves below rebuild the lists that the record comes from.
        currentSlotFoundInventoryObject = foundInPlayer
                                              ? playerInventoryList[static_cast<size_t>(index)]
                                              : *bankRecords()[static_cast<size_t>(index)];
        objectFoundIndex = index;
        if (across) {
            if (showDebugPrint)
                engine::Debug::log(currentSlotToMoveInventoryObject.Name + " dropped on top of " +
                                   currentSlotFoundInventoryObject.Name);
            // Held in its own string, since picking another record below changes
            // currentSlotToMoveInventoryObject.
            const std::string bankName = draggedFromBankInventoryList
                                             ? currentSlotToMoveInventoryObject.Name
                                             : currentSlotFoundInventoryObject.Name;
            // Stays off during the first half of the swap and is switched on again before the
            // second half, which may then finish with a normal reset.
            resetDragDropElementsEnabled = false;
            // The bank object's noted position: the picked one, or the one dropped on.
            const int notedBankIndex =
                draggedFromBankInventoryList ? objectToMoveIndex : objectFoundIndex;
            if (draggedFromBankInventoryList) {
                if (showDebugPrint) engine::Debug::log("dropped correctly to player inventory");
                // The player's object goes into the bank first, then the bank's object out.
                pickRecord(true, objectFoundIndex);
                // If the bank accepts no objects, the player's object stays where it is and only
                // the bank's object is moved out.
                if (canDropObjectsToInventoryBank) {
                    replacingObjectsActive = true;
                    dragToBankInventory();
                    replacingObjectsActive = false;
                }
                if (showDebugPrint) engine::Debug::log(bankName + " found on player's inventory");
            } else {
                if (showDebugPrint) engine::Debug::log("dropped correctly to bank inventory");
                replacingObjectsActive = true;
                dragToBankInventory();
                replacingObjectsActive = false;
                if (showDebugPrint) engine::Debug::log(bankName + " found on bank");
            }
            // The bank object that takes part in the swap is picked again at its noted
            // position; should the move into the bank have reordered the list, it is found by
            // name (the first record with units left).
            int bankIndex = -1;
            // Fetched again because the first move may have changed the bank's list.
            const std::vector<inventoryInfo*> bank = bankRecords();
            // The noted position is tried first because names can repeat. With Ammo 5, Medkit 2,
            // Ammo 3 and a noted position of 2, the second Ammo is picked, where a search by name
            // alone would give position 0. The range test covers a list that has become shorter.
            if (notedBankIndex >= 0 && notedBankIndex < static_cast<int>(bank.size()) &&
                bank[static_cast<size_t>(notedBankIndex)]->Name == bankName &&
                bank[static_cast<size_t>(notedBankIndex)]->amount > 0)
                bankIndex = notedBankIndex;
            for (size_t i = 0; i < bank.size() && bankIndex < 0; ++i)
                if (bank[i]->Name == bankName && bank[i]->amount > 0)
                    bankIndex = static_cast<int>(i);
            resetDragDropElementsEnabled = true;
            if (bankIndex >= 0) {
                pickRecord(false, bankIndex);
                dragToPlayerInventory();
            } else {
                resetDragDropElements();
            }
        } else {
            if (showDebugPrint) engine::Debug::log("dropped into the same dragged list");
            if (useNumberOfElementsWhenIconNotMoved)
                enableNumberOfElementsOnPressUp();
            else
                resetDragDropElements();
        }
        hideIcon();
        return;
    }
    if (draggedFromBankInventoryList && droppedInPlayerInventoryList) {
        dragToPlayerInventory();
    } else if (draggedFromPlayerInventoryList && droppedInBankInventoryList) {
        if (droppedInPlayerInventoryList)
            dragToPlayerInventory();
        else if (checkBankHasRoom())
            dragToBankInventory();
    } else if (dragAndDropIcons) {
        // In drag mode, a drop that did not reach the other list moves nothing. The branches after
        // this one therefore serve tap mode, where no panel is noted and the source list alone
        // gives the direction.
        if (showDebugPrint)
            engine::Debug::log("dropped into the same dragged list or outside of the list");
        if (useNumberOfElementsOnPressUp)
            enableNumberOfElementsOnPressUp();
        else
            resetDragDropElements();
    } else if (draggedFromBankInventoryList) {
        dragToPlayerInventory();
    } else if (draggedFromPlayerInventoryList && checkBankHasRoom()) {
        dragToBankInventory();
    }
    hideIcon();
}

// Prepares the whole amount of the picked record. With dropFullObjectsAmount, a record of 12 units
// is sent at once with currentAmountToMove at 12; otherwise the amount window opens and the move
// is not started here.
void inventoryBankUISystem::dragToBankInventory() {
    if (showDebugPrint) engine::Debug::log("dropped correctly to bank inventory");
    checkIfObjecToMoveAlreadyInBankList();
    currentAmountToMove = currentSlotToMoveInventoryObject.amount;
    if (dropFullObjectsAmount)
        moveObjectsToBankInventory();
    else
        enableNumberOfObjectsToUseMenu();
}

// The counterpart for the way out of the bank. It needs no lookup in the bank's list before the
// move.
void inventoryBankUISystem::dragToPlayerInventory() {
    if (showDebugPrint) {
        engine::Debug::log("dropped correctly to player inventory");
        engine::Debug::log(currentSlotToMoveInventoryObject.Name +
                           " dropped correctly to player inventory");
    }
    currentAmountToMove = currentSlotToMoveInventoryObject.amount;
    if (dropFullObjectsAmount)
        moveObjectsToPlayerInventory();
    else
        enableNumberOfObjectsToUseMenu();
}

// Opens the amount window for a pick that was not dropped on the other list, and sets the flags as
// if it had been. It does nothing in tap mode, or when full amounts are dropped and the window for
// unmoved icons is off.
void inventoryBankUISystem::enableNumberOfElementsOnPressUp() {
    if (!dragAndDropIcons) return;
    if (dropFullObjectsAmount && !useNumberOfElementsWhenIconNotMoved) return;
    enableNumberOfObjectsToUseMenu();
    // The source is read before the flags change, because both dragged flags end up true and no
    // longer tell it. From then on the drop flags carry the direction: a pick from the player's
    // list leaves droppedInBankInventoryList true and droppedInPlayerInventoryList false.
    const bool fromPlayer = draggedFromPlayerInventoryList;
    const bool fromBank = draggedFromBankInventoryList;
    if (fromPlayer) {
        droppedInBankInventoryList = true;
        droppedInPlayerInventoryList = false;
    }
    if (fromBank) {
        droppedInPlayerInventoryList = true;
        droppedInBankInventoryList = false;
    }
    draggedFromPlayerInventoryList = true;
    draggedFromBankInventoryList = true;
}
