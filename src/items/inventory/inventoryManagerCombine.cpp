// Combining two items of the inventory: into a designer-set result object, or through the item
// behaviour of one of them, which answers with what it consumed.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/menus/inventoryMenuIconElement.h"

namespace {

// The search resumes behind the inserted value, so a value that contains the field is not expanded
// again and the loop ends. The field must not be empty, since an empty one is found at every
// position.
std::string replaced(std::string text, const std::string& field, const std::string& value) {
    for (size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
    return text;
}

void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

// Keeps the last two selections: picking slot 2 and then slot 5 leaves 2 as first and 5 as second.
// The index must be valid, as it is not checked here. While combining mode is on, the new
// selection completes the pair and the combination runs at once.
void inventoryManager::noteSelectionForCombining(int slotIndex) {
    firstCombineIndex = secondCombineIndex;
    firstObjectToCombine = secondObjectToCombine;
    secondCombineIndex = slotIndex;
    secondObjectToCombine = inventoryList[static_cast<size_t>(slotIndex)];
    if (combiningObjects) combineCurrentObject();
}

// Switches the mode on or off for the selected slot, and ignores slots that cannot be combined.
// The slot becomes the first of the pair when noteSelectionForCombining shifts it on the next
// selection.
void inventoryManager::setCombiningObjectsState(bool state) {
    inventoryInfo* slot = currentSlot();
    if (!slot || !slot->canBeCombined) return;
    combiningObjects = state;
    setCombineIcontPressedState(state, *slot);
    setInventoryOptionsOnSlotPanelActiveState(false);
}

void inventoryManager::setCombineIcontPressedState(bool state, inventoryInfo& record) {
    inventoryMenuIconElement* widget = record.menuIconElement.get();
    if (!widget) return;
    // Showing the icon needs an item in the slot, but hiding does not, so an icon can still be
    // cleared after its slot has been emptied.
    if (state && !record.inventoryGameObject) return;
    setShown(widget->combineIcon.get(), state);
}

void inventoryManager::disableObjectsToCombineIcon() {
    // Either index may be -1, or past the end if the list has shrunk since the selection, hence
    // the check before each access.
    for (int index : {firstCombineIndex, secondCombineIndex})
        if (index >= 0 && static_cast<size_t>(index) < inventoryList.size())
            setCombineIcontPressedState(false, inventoryList[static_cast<size_t>(index)]);
}

void inventoryManager::clearCombineReferences() {
    firstObjectToCombine = inventoryInfo();
    secondObjectToCombine = inventoryInfo();
    firstObjectToCombine.inventoryGameObject = nullptr;
    secondObjectToCombine.inventoryGameObject = nullptr;
    // -1 marks "nothing noted", which combineCurrentObject rejects.
    firstCombineIndex = -1;
    secondCombineIndex = -1;
}

// Checks the noted pair, then takes one of two ways. If either record asks for the new behaviour,
// an item component does the work and answers through setCombineObjectsWithNewBehaviorResult.
// Otherwise each slot gives a unit and the designer-set result is added here.
void inventoryManager::combineCurrentObject() {
    // Cleared before anything else, so a selection noted during or after this call does not start
    // another combination.
    combiningObjects = false;
    const bool valid = [&] {
        return firstCombineIndex >= 0 && secondCombineIndex >= 0 &&
               static_cast<size_t>(firstCombineIndex) < inventoryList.size() &&
               static_cast<size_t>(secondCombineIndex) < inventoryList.size();
    }();
    if (!valid) {
        disableObjectsToCombineIcon();
        clearCombineReferences();
        return;
    }
    inventoryInfo& first = inventoryList[static_cast<size_t>(firstCombineIndex)];
    inventoryInfo& second = inventoryList[static_cast<size_t>(secondCombineIndex)];
    auto finish = [&] {
        disableObjectsToCombineIcon();
        clearCombineReferences();
    };
    auto refuse = [&](const std::string& message) {
        showCombineMessage(message);
        checkCurrentUseInventoryObject();
        finish();
    };
    // Picking the same slot twice, or a slot without an item, ends the attempt without a message.
    if (!first.inventoryGameObject || !second.inventoryGameObject ||
        firstCombineIndex == secondCombineIndex) {
        finish();
        return;
    }
    const bool behaviourCombination =
        first.useNewBehaviorOnCombine || second.useNewBehaviorOnCombine;
    // It is enough that one of the two names the other as its partner. Behaviour combinations do
    // not need this match.
    const bool pairMatches = first.objectToCombine == second.inventoryGameObject ||
                             second.objectToCombine == first.inventoryGameObject;
    if (!first.canBeCombined || !second.canBeCombined || (!behaviourCombination && !pairMatches)) {
        refuse(unableToCombineMessage);
        return;
    }
    inventoryObject* acting = nullptr;
    inventoryInfo result;
    bool hasResult = false;
    if (behaviourCombination) {
        // If both records ask for the new behaviour, the one selected first acts.
        const bool firstActs = first.useNewBehaviorOnCombine;
        inventoryInfo& actor = firstActs ? first : second;
        inventoryInfo& other = firstActs ? second : first;
        if (first.objectToCombine && second.objectToCombine)
            acting = other.objectToCombine->getComponentInChildren<inventoryObject>(true);
        else
            acting =
                getInventoryObjectComponentByInventoryGameObject(actor.inventoryGameObject.get());
        // The pair and the acting index are kept in members because the answer arrives in another
        // method, which needs them for its message and to find the slot to charge. They must be
        // set before the item is called.
        firstObjectCombinedOnNewBehavior = actor;
        secondObjectCombinedOnNewBehavior = other;
        actingCombineIndex = firstActs ? firstCombineIndex : secondCombineIndex;
        if (!acting) {
            refuse(unableToCombineMessage);
            return;
        }
    } else {
        inventoryObject* resultItem =
            first.combinedObject
                ? first.combinedObject->getComponentInChildren<inventoryObject>(true)
                : nullptr;
        if (!resultItem) {
            refuse(unableToCombineMessage);
            return;
        }
        result = resultItem->inventoryObjectInfo;
        hasResult = true;
    }
    // A finite slot with one unit is emptied by the combination and makes way for the result. With
    // no free slot, finite amounts of 3 and 1 pass, while 3 and 2 are refused.
    const bool room =
        infiniteSlots || first.amount == 1 || second.amount == 1 || getNumberOfFreeSlots() > 0;
    if (!room) {
        showCombineMessage(notEnoughSpaceToCombineMessage);
        checkCurrentUseInventoryObject();
        return;
    }
    showCombineMessage(second.combinedObjectMessage);
    setCombineIcontPressedState(false, first);
    if (behaviourCombination) {
        // No amount has been changed at this point; setCombineObjectsWithNewBehaviorResult takes
        // the units, clears the pair and raises the events.
        acting->combineObjectsOnNewBehavior(&sceneObject(), firstObjectCombinedOnNewBehavior);
        return;
    }
    // Each record gives one unit; the result takes the first empty slot.
    for (inventoryInfo* record : {&first, &second}) {
        // An infinite slot counts down but stops at 1, so it is not removed: 4 becomes 3, and 1
        // stays 1. A finite 1 becomes 0 and its button goes.
        record->amount =
            record->infiniteAmount ? std::max(1, record->amount - 1) : record->amount - 1;
        if (record->amount <= 0) removeButton(*record);
    }
    if (hasResult) {
        // One combination yields one unit, whatever amount the result's template record carries.
        result.amount = 1;
        addObjectToInventory(result, 1, -1);
    }
    clearCombineReferences();
    // Selects the first filled slot holding the result's object, which may be an older stack of
    // the same item.
    for (size_t i = 0; i < inventoryList.size(); ++i)
        if (inventoryList[i].amount > 0 &&
            inventoryList[i].inventoryGameObject == result.inventoryGameObject) {
            setObjectInfo(static_cast<int>(i));
            break;
        }
    refreshAfterChange();
    eventOnClickInventoryChange.invoke();
    eventOnInventoryListChange.invoke();
    checkCurrentUseInventoryObject();
}

// Second half of a behaviour combination, called with how much was consumed. Success with an
// amount below 1 means the other object was full: only a message is shown and no unit is taken.
// Failure leaves the list alone and skips its change event.
void inventoryManager::setCombineObjectsWithNewBehaviorResult(int amountPicked,
                                                              bool combinedSuccessfully) {
    if (combinedSuccessfully) {
        if (amountPicked < 1) {
            showObjectMessage(replaced(canBeCombinedButObjectIsFullMessage, "-OBJECTNAME-",
                                       secondObjectCombinedOnNewBehavior.Name));
        } else if (actingCombineIndex >= 0 &&
                   static_cast<size_t>(actingCombineIndex) < inventoryList.size()) {
            inventoryInfo& actor = inventoryList[static_cast<size_t>(actingCombineIndex)];
            if (!actor.newBehaviorOnCombineMessage.empty())
                showObjectMessage(replaced(
                    replaced(actor.newBehaviorOnCombineMessage, "-OBJECT-",
                             secondObjectCombinedOnNewBehavior.Name),
                    "-AMOUNT-",
                    std::to_string(actor.useOneUnitOnNewBehaviourCombine ? actor.amountPerUnit
                                                                         : amountPicked)));
            // With the one-unit option, an actor of 5 units worth 30 each drops to 4 while the
            // message says 30. Without it, the picked amount itself is taken: picking 3 from 5
            // leaves 2.
            actor.amount -= actor.useOneUnitOnNewBehaviourCombine ? 1 : amountPicked;
            // Must precede the removal test, so an infinite slot is held at 1 instead of being
            // removed.
            if (actor.infiniteAmount && actor.amount < 1) actor.amount = 1;
            if (actor.amount <= 0) removeButton(actor);
            refreshAfterChange();
        }
        eventOnInventoryListChange.invoke();
    } else {
        showObjectMessage(unableToCombineMessage);
    }
    // With the index back at -1, a repeated answer fails the range check above and cannot charge
    // the slot twice.
    actingCombineIndex = -1;
    clearCombineReferences();
    eventOnClickInventoryChange.invoke();
}
