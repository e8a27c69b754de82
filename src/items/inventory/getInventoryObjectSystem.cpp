/*
 * Hands one item or a list of items to a player through applyDamage. A player can be set
 * beforehand by message, taken from the configuration or searched for in the scene. Each
 * successful give can fire an event, and objectObtained can block later calls.
 */
#include "src/items/inventory/getInventoryObjectSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"

void getInventoryObjectSystem::removeCurrentPlayer(SceneObject* player) {
    // A call for some other character leaves the current receiver in place.
    if (currentPlayer.get() == player) currentPlayer = nullptr;
}

void getInventoryObjectSystem::giveObjectToPlayer() {
    if (disableGetObjectAfterObtained && objectObtained) return;
    // Later choices override earlier ones: the configured player replaces the one set by message,
    // and sendAlwaysToMainPlayer replaces both. The search by tag runs only when no player has
    // been found so far.
    if (setPlayerManually) currentPlayer = playerToConfigure;
    if (sendAlwaysToMainPlayer) currentPlayer = QRN_Utils::findMainPlayerOnScene();
    if (!currentPlayer && searchPlayerByTagIfNotAssigned)
        currentPlayer = QRN_Utils::findMainPlayerOnScene();
    if (!currentPlayer) {
        engine::Debug::logWarning(
            "WARNING: Make sure to configure a player or configure the events to send the player "
            "gameObject, so he can receive the object");
        return;
    }
    // Tested before the list branch, so giving a list also needs a name here.
    if (inventoryObjectName.empty()) {
        engine::Debug::logWarning(
            "WARNING: Make sure to configure an inventory object name in order to find its info "
            "on the inventory list manager");
        return;
    }
    // The fallback to the object's own transform is stored, so later calls use it too.
    if (!positionToPlaceInventoryObject) positionToPlaceInventoryObject = &transform();
    auto give = [this](const std::string& name, int amount, bool refill) {
        return applyDamage::giveInventoryObjectToCharacter(
            currentPlayer.get(), name, amount, positionToPlaceInventoryObject.get(), forceAmount,
            maxRadiusToInstantiate, inventoryObjectForceMode, forceRadius, spawnAllInventoryObjects,
            refill, spawnObjectIfNotEnoughSpaceOnInventory);
    };
    // give stands first in each condition, so the item is handed over even when no event is
    // wanted. List entries fire their own events, and the component's own event belongs to the
    // single item.
    if (giveInventoryObjectList) {
        for (inventoryElementInfo& entry : inventoryElementInfoList)
            if (give(entry.Name, entry.inventoryObjectAmount,
                     entry.onlyRefillCertainAmountOfInventoryObjectAmount) &&
                entry.useEventIfObjectStored)
                entry.eventIfObjectStored.invoke();
    } else if (give(inventoryObjectName, objectAmount,
                    onlyRefillCertainAmountOfInventoryObjectAmount) &&
               useEventIfObjectStored) {
        eventIfObjectStored.invoke();
    }
    // Set whatever give returned. The early returns above skip it, so a call that found no player
    // can be repeated.
    objectObtained = true;
}

const engine::MessageTable* getInventoryObjectSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("getCurrentPlayer", &getInventoryObjectSystem::getCurrentPlayer)
            .add("removeCurrentPlayer", &getInventoryObjectSystem::removeCurrentPlayer)
            .add("giveObjectToPlayer", &getInventoryObjectSystem::giveObjectToPlayer);
    return &table;
}
