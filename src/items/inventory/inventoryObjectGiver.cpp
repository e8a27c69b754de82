/*
 * Looks an item up by name in the catalog, works out how many units are due, then either stores
 * them in the character's inventory or spawns them as one pickup in the world. The inventory and
 * the pickup texts are reached through the character's playerComponentsManager, so a character
 * without one gets nothing. Storing and dropping are exclusive: one call never splits an amount
 * between them.
 */
#include "src/items/inventory/inventoryObjectGiver.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpsScreenInfo.h"

bool inventoryObjectGiver::giveInventoryObjectToCharacter(
    SceneObject* character, const std::string& inventoryObjectName, int inventoryObjectAmount,
    Transform* position, float forceAmount, float maxRadiusToInstantiate,
    engine::ForceMode inventoryObjectForceMode, float forceRadius, bool spawnAllInventoryObjects,
    bool onlyRefillCertainAmountOfInventoryObjectAmount,
    bool spawnObjectIfNotEnoughSpaceOnInventory) {
    // Nothing reached a character, so nothing was given.
    if (!character) {
        engine::Debug::logWarning(
            "WARNING: not character has being sent to the function to get inventory objects, "
            "make sure a player has been assigned");
        return false;
    }
    auto* registry = character->getComponent<playerComponentsManager>();
    if (!registry) return false;
    inventoryManager* inventory = registry->mainInventoryManager.get();
    inventoryListManager* catalog = inventoryListManager::Instance();
    inventoryInfo* record =
        catalog ? catalog->getInventoryInfoFromName(inventoryObjectName) : nullptr;
    if (!record || !record->inventoryGameObject || !inventory) {
        engine::Debug::logWarning("WARNING: Inventory object called " + inventoryObjectName +
                                  " not found or is not configured properly in the inventory "
                                  "list manager");
        return false;
    }
    int amount = inventoryObjectAmount;
    if (onlyRefillCertainAmountOfInventoryObjectAmount) {
        // Refill mode tops up to the requested amount. Asking for 10 with 4 held gives 6; with 12
        // held the result is -2, and the call succeeds without giving anything. Counts of 0 or
        // less are not subtracted, since a -1 would turn 10 into 11.
        const int held = inventory->getInventoryObjectAmountByName(inventoryObjectName);
        if (held > 0) amount -= held;
        if (amount <= 0) return true;
    }
    if (!spawnAllInventoryObjects &&
        inventory->checkIfObjectCanBeStored(record->inventoryGameObject.get(), amount)) {
        // The amount is set on a new record, so the catalog's own record keeps its amount.
        inventoryInfo request(record);
        request.Name = record->Name;
        request.amount = amount;
        const int stored = inventory->tryToPickUpObject(request);
        if (pickUpsScreenInfo* texts = registry->mainPickUpsScreenInfo.get())
            texts->recieveInfo(storedInInventoryLine(record->Name, stored));
        return true;
    }
    // Also reached when spawnAllInventoryObjects skipped the store attempt, so dropping needs both
    // the flag and a point in that case too.
    if (!spawnObjectIfNotEnoughSpaceOnInventory || !position) return false;
    SceneObject* itemTemplate = record->inventoryObjectPrefab.get();
    if (!itemTemplate) return false;
    SceneObject* spawned =
        inventoryListManager::spawnInventoryObject(itemTemplate, *position, amount, *record);
    if (!spawned) return false;
    // The pickup is moved to a random point around the position; a radius of 2 keeps it within 2
    // units.
    spawned->transform().setPosition(position->position() +
                                     engine::Random::insideUnitSphere() * maxRadiusToInstantiate);
    // The push is centred on the given position, not on the pickup. A template without a Rigidbody
    // just stays where it was put.
    if (auto* body = spawned->getComponent<Rigidbody>())
        body->addExplosionForce(forceAmount, position->position(), forceRadius, 1,
                                inventoryObjectForceMode);
    return false;
}
