/*
 * Turns one use of a consumable into a number of units charged. The user's melee attack system
 * accepts or refuses the named consumable; acceptance runs the inherited use effects, refusal sets
 * the charge to zero. The result is then reported to the user's inventory, which may be closed
 * afterwards.
 */
#include "src/items/itemBehaviours/meleeWeaponConsumableOnInventory.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickupKinds/meleeWeaponConsumablePickup.h"

// Yields an empty name when no pickup is linked; the caller still passes it on and lets the melee
// system answer.
std::string meleeWeaponConsumableOnInventory::weaponConsumableName() const {
    const meleeWeaponConsumablePickup* pickup = mainMeleeWeaponConsumablePickup.get();
    return pickup ? pickup->weaponConsumableName : std::string();
}

void meleeWeaponConsumableOnInventory::activateUseObjectActionOnInventory(
    SceneObject* currentPlayer, int amountToUse) {
    const auto* registry =
        currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    grabbedObjectMeleeAttackSystem* melee =
        registry ? registry->getGrabbedObjectMeleeAttackSystem() : nullptr;
    // Starts at the full charge, so only an explicit refusal below lowers it.
    int units = amountToUse;
    if (melee) {
        const std::string name = weaponConsumableName();
        if (melee->setDamageTypeAndReactionInfo(name)) {
            checkExternalElementsOnUseInventoryObject(currentPlayer);
            if (showDebugPrint) engine::Debug::log("melee weapon consumable applied: " + name);
        } else {
            units = 0;
            if (showDebugPrint) engine::Debug::log("melee weapon consumable refused: " + name);
        }
    }
    inventoryManager* inventory = QRN_Utils::getInventoryManagerFromCharacter(currentPlayer);
    if (!inventory) return;
    inventory->setUseObjectWithNewBehaviorResult(units);
    // A refused use leaves the menu open, as does a use of zero units.
    if (units > 0 && closeInventoryOnObjectUsed && inventory->isInventoryMenuOpened())
        inventory->openOrCloseInventory(false);
}
