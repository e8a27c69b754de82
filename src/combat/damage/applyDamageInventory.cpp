// applyDamage: items and slots given to a character's inventory from outside (rewards, scripts).
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObjectGiver.h"

namespace {

// Asks the character's component registry first and falls back to an inventoryManager on the
// object itself when there is no registry or the registry has no inventory to give. A null
// character gives null, so a caller can cover all these cases with one null check.
inventoryManager* inventoryOf(SceneObject* character) {
    if (!character) return nullptr;
    if (auto* registry = character->getComponent<playerComponentsManager>())
        if (inventoryManager* inventory = registry->getInventoryManager()) return inventory;
    return character->getComponent<inventoryManager>();
}

}  // namespace

// Every argument is forwarded in the same order and the giver's answer comes back unchanged.
// Nothing is checked here, not even a null character, so a change to the rules of giving belongs
// in inventoryObjectGiver.
bool applyDamage::giveInventoryObjectToCharacter(
    SceneObject* character, const std::string& inventoryObjectName, int inventoryObjectAmount,
    Transform* positionToInstantiateInventoryObjectPickup, float forceAmount,
    float maxRadiusToInstantiate, engine::ForceMode inventoryObjectForceMode, float forceRadius,
    bool spawnAllInventoryObjects, bool onlyRefillCertainAmountOfInventoryObjectAmount,
    bool spawnObjectIfNotEnoughSpaceOnInventory) {
    // The inventory's giver owns the rule; the damage facade only passes the call on.
    return inventoryObjectGiver::giveInventoryObjectToCharacter(
        character, inventoryObjectName, inventoryObjectAmount,
        positionToInstantiateInventoryObjectPickup, forceAmount, maxRadiusToInstantiate,
        inventoryObjectForceMode, forceRadius, spawnAllInventoryObjects,
        onlyRefillCertainAmountOfInventoryObjectAmount, spawnObjectIfNotEnoughSpaceOnInventory);
}

// A missing character is a failure (false), never reported as success.
bool applyDamage::addInventoryExtraSpace(SceneObject* character, int amount) {
    // Only a missing character is logged. A character without an inventory gives the same false
    // below, but silently.
    if (!character) {
        engine::Debug::logWarning(
            "WARNING: not character has being sent to the function to get inventory objects, make "
            "sure a player has been assigned");
        return false;
    }
    inventoryManager* inventory = inventoryOf(character);
    if (!inventory) return false;
    // The amount goes on unchecked and no result is read back, so true means that an inventory was
    // found and called.
    inventory->addInventoryExtraSpace(amount);
    return true;
}
