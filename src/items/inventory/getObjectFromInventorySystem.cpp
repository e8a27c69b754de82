/*
 * Answers whether a named item is present and takes units of it, reporting through events. Both
 * queries rest on availableAmount, which combines the inventory's count with an extra amount kept
 * here. setCurrentPlayer has to supply an inventory first, unless one is already assigned or
 * checkInventoryManager is off.
 */
#include "src/items/inventory/getObjectFromInventorySystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"

void getObjectFromInventorySystem::setCurrentPlayer(SceneObject* newPlayer) {
    // A null player, or one without a component registry, leaves the earlier inventory in use.
    if (!newPlayer) return;
    if (auto* registry = newPlayer->getComponent<playerComponentsManager>())
        mainInventoryManager = registry->mainInventoryManager;
}

void getObjectFromInventorySystem::addExtraInventoryObjectAmount(int extraAmount) {
    // The extra amount never drops below zero: 2 with -5 added gives 0.
    extraInventoryObjectAmount = std::max(0, extraInventoryObjectAmount + extraAmount);
}

int getObjectFromInventorySystem::availableAmount() {
    // This holds for infinite objects too, as long as checkInventoryManager is on.
    if (checkInventoryManager && !mainInventoryManager) return -1;
    // The clamp keeps a negative count from being mistaken for the -1 that means an unknown
    // inventory.
    const int held =
        checkInventoryManager
            ? std::max(0, mainInventoryManager->getInventoryObjectAmountByName(inventoryObjectName))
            : 0;
    // With 2 extra and 3 held the result is 5; with infinite objects it is 3, because they count
    // as one unit whatever is held.
    return extraInventoryObjectAmount + (useInfiniteObjects ? 1 : held);
}

void getObjectFromInventorySystem::checkIfObjectFoundOnInventory() {
    const int available = availableAmount();
    // With an unknown inventory neither event fires, so listeners get no answer at all.
    if (available < 0) return;
    const bool found = available >= 1;
    if (showDebugPrint) engine::Debug::log(inventoryObjectName + (found ? " found" : " not found"));
    if (found)
        eventOnObjectFoundOnInventory.invoke();
    else
        eventOnObjectNotFoundOnInventory.invoke();
}

bool getObjectFromInventorySystem::useInventoryObjectAndGetResult(int amountToUse) {
    const int available = availableAmount();
    // Returns false without an event, unlike the shortage below, which fires
    // eventOnAmountNotAvailable.
    if (available < 0) return false;
    if (available < amountToUse) {
        if (showDebugPrint) engine::Debug::log(inventoryObjectName + " amount not available");
        eventOnAmountNotAvailable.invoke();
        return false;
    }
    // The inventory pointer needs no test here: with checkInventoryManager on, a null one has
    // already ended the call through the -1 result.
    if (extraInventoryObjectAmount == 0 && checkInventoryManager)
        mainInventoryManager->removeObjectAmountFromInventoryByName(inventoryObjectName,
                                                                    amountToUse);
    if (showDebugPrint) engine::Debug::log(inventoryObjectName + " amount available");
    eventOnAmountAvailable.invoke();
    return true;
}

const engine::MessageTable* getObjectFromInventorySystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentPlayer", &getObjectFromInventorySystem::setCurrentPlayer)
            .add("checkIfObjectFoundOnInventory",
                 &getObjectFromInventorySystem::checkIfObjectFoundOnInventory)
            .add("useInventoryObject", &getObjectFromInventorySystem::useInventoryObject);
    return &table;
}
