/*
 * Takes the pickup's whole amount in one go, either into the inventory or as stat changes, remote
 * events, abilities and blueprints for the taker. The check fills amountTaken, which the
 * confirmation uses for its message.
 */
#include "src/items/pickupKinds/generalPickup.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/progression/playerStatsSystem.h"

bool generalPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) return checkStoredTake();
    if (!finderObject()) return canPickCurrentObject = false;
    amountTaken = mainPickupObject->amount;
    // There is no capacity to measure, so an amount of 5 moves entirely to amountTaken and leaves
    // 0 behind.
    mainPickupObject->amount = 0;
    return canPickCurrentObject = true;
}

void generalPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (!storePickupOnInventory) {
        SceneObject* character = finderIsCharacter ? npc.get() : player.get();
        auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        // Without a registry or stats system the list is skipped, remote events included, but the
        // ability and blueprint steps below still run.
        if (playerStatsSystem* stats = registry ? registry->getPlayerStatsSystem() : nullptr) {
            remoteEventSystem* remote = registry->getRemoteEventSystem();
            for (const statInfo& entry : statInfoList) {
                // The change is the entry's own amountToAdd, independent of amountTaken.
                stats->addOrRemovePlayerStatAmount(entry.Name, entry.amountToAdd);
                if (entry.useRemoteEvent && remote)
                    for (const std::string& event : entry.remoteEventList)
                        remote->callRemoteEvent(event);
            }
        }
        checkIfEnableAbilitiesOnTakePickup(character);
        checkIfActivateAbilitiesOnTakePickup(character);
        checkIfaddNewBlueprintsUnlockedList(character);
    }
    announce(takenLine(pickupName, amountTaken, storePickupOnInventory));
    checkIfUseInventoryObjectWhenPicked();
    removeUnlessLeftOver();
}
