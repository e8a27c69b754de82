// Giving inventory objects to a character by name, as rewards, crafting and scene givers do:
// what the inventory stores is reported on the pickup texts, and, with the drop fallback, what
// it cannot store is dropped as a pickup near a given point.
#pragma once

#include <string>

#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class inventoryObjectGiver {
  public:
    // True when the objects went into the inventory. No character: false with a warning. An
    // inventory that cannot take the amount drops it instead when
    // `spawnObjectIfNotEnoughSpaceOnInventory` is on (also when the inventory is full, so that
    // nothing given is lost), and answers false.
    static bool giveInventoryObjectToCharacter(
        SceneObject* character, const std::string& inventoryObjectName, int inventoryObjectAmount,
        Transform* positionToInstantiateInventoryObjectPickup, float forceAmount,
        float maxRadiusToInstantiate, engine::ForceMode inventoryObjectForceMode, float forceRadius,
        bool spawnAllInventoryObjects, bool onlyRefillCertainAmountOfInventoryObjectAmount,
        bool spawnObjectIfNotEnoughSpaceOnInventory);
};
