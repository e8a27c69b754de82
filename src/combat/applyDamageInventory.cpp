// applyDamage: items and slots given to a character's inventory from outside (rewards, scripts).
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/applyDamage.h"
#include "src/items/inventoryListManager.h"
#include "src/items/inventoryManager.h"

namespace {

// The registry's inventory is preferred; the component on the character itself is the fallback
// when the registry is absent or has none. Null means neither exists.
inventoryManager* inventoryOf(SceneObject* character) {
    if (!character) return nullptr;
    if (auto* registry = character->getComponent<playerComponentsManager>())
        if (inventoryManager* inventory = registry->getInventoryManager()) return inventory;
    return character->getComponent<inventoryManager>();
}

}  // namespace

// Offers the amount to the inventory first, then may spawn whatever was not taken as a pickup in
// the world. A character without an inventory can therefore still get the whole amount as a
// pickup.
void applyDamage::giveInventoryObjectToCharacter(
    SceneObject* character, const std::string& inventoryObjectName, int inventoryObjectAmount,
    Transform* positionToInstantiateInventoryObjectPickup, float forceAmount,
    float maxRadiusToInstantiate, engine::ForceMode inventoryObjectForceMode, float forceRadius,
    bool spawnAllInventoryObjects, bool onlyRefillCertainAmountOfInventoryObjectAmount,
    bool spawnObjectIfNotEnoughSpaceOnInventory) {
    if (!character) {
        engine::Debug::logWarning("giveInventoryObjectToCharacter: no character to give " +
                                  inventoryObjectName + " to");
        return;
    }
    if (inventoryObjectName.empty()) {
        engine::Debug::logWarning("giveInventoryObjectToCharacter: no inventory object name");
        return;
    }
    inventoryManager* inventory = inventoryOf(character);
    int amount = inventoryObjectAmount;
    // Tops up to the requested amount rather than adding it: asked for 10 with 7 held gives 3, and
    // with 12 held gives 0, which ends the call below.
    if (inventory && onlyRefillCertainAmountOfInventoryObjectAmount)
        amount =
            std::max(0, amount - inventory->getInventoryObjectAmountByName(inventoryObjectName));
    if (amount <= 0) return;

    int notTaken = amount;
    // Must be read before the pick-up, which may itself fill the inventory.
    const bool fullBefore = inventory && inventory->isInventoryFull();
    if (inventory) {
        const int taken = inventory->tryToPickUpObjectByName(inventoryObjectName, amount);
        if (taken < 0) return;  // not in the catalogue: the inventory has warned
        // If 5 are offered and 3 are taken, 2 remain for the pickup.
        notTaken = amount - taken;
    }
    if (notTaken <= 0 || !spawnObjectIfNotEnoughSpaceOnInventory) return;
    // With spawnAllInventoryObjects off, an inventory that was full from the start gets no pickup,
    // while one that filled up during this call still drops the remainder.
    if (!spawnAllInventoryObjects && fullBefore) return;

    inventoryListManager* catalog = inventoryListManager::Instance();
    if (!catalog) return;
    const Transform* place = positionToInstantiateInventoryObjectPickup
                                 ? positionToInstantiateInventoryObjectPickup
                                 : &character->transform();
    Vector3 position = place->position();
    if (maxRadiusToInstantiate > 0) {
        // Scatters the pickup on the horizontal plane only; the height stays that of the chosen
        // place.
        const engine::Vector2 offset = engine::Random::insideUnitCircle() * maxRadiusToInstantiate;
        position = position + Vector3(offset.x, 0, offset.y);
    }
    SceneObject* pickup = catalog->spawnInventoryObjectByName(inventoryObjectName, notTaken,
                                                              position, place->rotation());
    if (!pickup || forceAmount <= 0) return;
    // The push is centred on the place itself rather than the scattered position, so an offset
    // pickup is driven away from it.
    if (auto* body = pickup->getComponent<Rigidbody>())
        body->addExplosionForce(forceAmount, place->position(), forceRadius, 0,
                                inventoryObjectForceMode);
}

// A missing character is logged, but a character without an inventory is passed over silently.
void applyDamage::addInventoryExtraSpace(SceneObject* character, int amount) {
    if (!character) {
        engine::Debug::logWarning("addInventoryExtraSpace: no character given");
        return;
    }
    if (inventoryManager* inventory = inventoryOf(character))
        inventory->addInventoryExtraSpace(amount);
}
