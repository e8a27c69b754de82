/*
 * Forwards what happens to an item, such as use, combination, pick-up, drop and equipping, to
 * mainObjectOnInventory, which carries the item's own behaviour. That reference is optional: each
 * call tests it and does nothing without it. Only the equip call reports back to its caller, and
 * start prepares the audio elements of the item's info before any of this is needed.
 */
#include "src/items/inventoryObject.h"

#include "src/items/objectOnInventory.h"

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
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnPickObject(currentPlayer);
    // Placing a freshly picked item on a quick-access slot needs the quick-access bar, which
    // the character does not carry yet; `placeOnQuickSlotWhenPicked` waits for it.
}

void inventoryObject::eventOnDropObjectNewBehaviour(SceneObject* currentPlayer) {
    if (mainObjectOnInventory) mainObjectOnInventory->eventOnDropObject(currentPlayer);
}

// The result is false both when there is no behaviour object and when that object returns false,
// so a caller cannot tell the two apart. The && also keeps a null reference from being followed.
bool inventoryObject::setObjectEquippedStateOnInventoryOnNewBehavior(SceneObject* currentPlayer,
                                                                     bool state) {
    return mainObjectOnInventory &&
           mainObjectOnInventory->setObjectEquippedStateOnInventory(currentPlayer, state);
}
