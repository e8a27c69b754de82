/*
 * Forwards an item's inventory events to the behaviour object in mainObjectOnInventory and, on a
 * pick, can also assign the item to the quick access bar. The bar assignment works on the
 * character's inventory list, not on this component's own record, which only supplies the name to
 * look up. An item's slot is recorded both in the inventory's record and in the bar's slot, so
 * placing or displacing an item has to keep the two in step.
 */
#include "src/items/inventory/inventoryObject.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/itemBehaviours/objectOnInventory.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace {

// A freshly picked item goes to the bar's second-to-last slot, or the last one when that is
// taken; an item already on the bar stays where it is.
void placeOnQuickSlot(const inventoryInfo& picked, SceneObject& character) {
    // The inventory may sit on the character or on a parent. If no inventory or no bar is found,
    // the pick still stands and the item just gets no slot.
    inventoryManager* inventory = character.getComponent<inventoryManager>();
    if (!inventory) inventory = character.getComponentInParent<inventoryManager>();
    if (!inventory) return;
    inventoryQuickAccessSlotsSystem* bar = inventory->mainInventoryQuickAccessSlotsSystem.get();
    if (!bar) bar = character.getComponentInChildren<inventoryQuickAccessSlotsSystem>(true);
    if (!bar) bar = engine::findObjectOfType<inventoryQuickAccessSlotsSystem>();
    if (!bar) return;
    // The lookup reads the inventory's list, so the item must already be stored there when the
    // pick event arrives; otherwise this returns without placing it.
    const int index = inventory->getInventoryObjectIndexByName(picked.Name);
    if (index < 0 || static_cast<size_t>(index) >= inventory->inventoryList.size()) return;
    // A quickAccessSlotIndex of -1 means not on the bar.
    if (inventory->inventoryList[static_cast<size_t>(index)].quickAccessSlotIndex != -1) return;
    auto& slots = bar->getCurrentQuickAccessList();
    // With fewer than two slots, size - 2 would be negative or name no second-to-last slot.
    if (slots.size() < 2) return;
    // The second-to-last slot, else the last one.
    int target = static_cast<int>(slots.size()) - 2;
    // With 10 slots the target is index 8, or 9 when 8 is active. Slot 9 is taken even if
    // occupied, and its item is then displaced below.
    if (slots[static_cast<size_t>(target)].slotActive) ++target;
    auto& displaced = slots[static_cast<size_t>(target)];
    if (displaced.slotActive && displaced.inventoryInfoAssigned) {
        // The slot holds a copy of the record: the inventory's own record loses its slot too.
        displaced.inventoryInfoAssigned->quickAccessSlotIndex = -1;
        const int owner =
            inventory->getInventoryObjectIndexByName(displaced.inventoryInfoAssigned->Name);
        if (owner >= 0 && static_cast<size_t>(owner) < inventory->inventoryList.size())
            inventory->inventoryList[static_cast<size_t>(owner)].quickAccessSlotIndex = -1;
    }
    // The bar receives a pointer to this local copy, which is valid only until the function
    // returns.
    const inventoryInfo record = inventory->inventoryList[static_cast<size_t>(index)];
    bar->updateQuickAccessSlotInfo(target, &record, nullptr, nullptr);
    bar->updateQuickAccesSlotAmount(target);
}

}  // namespace

void inventoryObject::start() {
    inventoryObjectInfo.InitializeAudioElements();
}

void inventoryObject::useObjectOnNewBehavior(SceneObject* currentPlayer, int amountToUse) {
    if (mainObjectOnInventory)
        mainObjectOnInventory->activateUseObjectActionOnInventory(currentPlayer, amountToUse);
}

void inventoryObject::useObjectOnNewBehaviorWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    if (mainObjectOnInventory)
        mainObjectOnInventory->activateUseObjectActionOnInventoryWithExternalCharacter(
            currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

void inventoryObject::combineObjectsOnNewBehavior(SceneObject* currentPlayer,
                                                  const inventoryInfo& inventoryInfoToUse) {
    if (mainObjectOnInventory)
        mainObjectOnInventory->activateCombineObjectActionOnInventory(currentPlayer,
                                                                      inventoryInfoToUse);
}

void inventoryObject::carryPhysicalObjectFromInventory(SceneObject* currentPlayer) {
    if (mainObjectOnInventory)
        mainObjectOnInventory->carryPhysicalObjectFromInventory(currentPlayer);
}

void inventoryObject::eventOnPickObjectNewBehaviour(SceneObject* currentPlayer) {
    // The behaviour handles the pick before the bar is touched.
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnPickObject(currentPlayer);
    if (placeOnQuickSlotWhenPicked && currentPlayer && !inventoryObjectInfo.Name.empty())
        placeOnQuickSlot(inventoryObjectInfo, *currentPlayer);
}

void inventoryObject::eventOnDropObjectNewBehaviour(SceneObject* currentPlayer) {
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnDropObject(currentPlayer);
}

bool inventoryObject::setObjectEquippedStateOnInventoryOnNewBehavior(SceneObject* currentPlayer,
                                                                     bool state) {
    // Short-circuits, so without a behaviour nothing is called.
    return mainObjectOnInventory &&
           mainObjectOnInventory->setObjectEquippedStateOnInventory(currentPlayer, state);
}
