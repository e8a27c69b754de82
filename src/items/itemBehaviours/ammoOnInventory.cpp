/*
 * Loads a weapon from an ammunition item when the two are combined in the inventory. The two
 * selected records are matched first, then the weapon is looked up by name, and the amount is
 * worked out from the ammo limit, the weapon's availability or the magazine's free space. Once an
 * inventory is found, each path ends by handing it an amount and a success flag.
 */
#include "src/items/itemBehaviours/ammoOnInventory.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/weaponObjectInfo.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickupKinds/ammoPickup.h"

namespace {

// A weapon record whose weapon loads the item named `ammoItemName`.
bool weaponUsesAmmo(const inventoryInfo& weapon, const std::string& ammoItemName) {
    // A record may carry no weapon info, so the pointer is tested before its ammo name is read;
    // such a record never matches.
    weaponObjectInfo* info = weapon.mainWeaponObjectInfo.get();
    return weapon.isWeapon && info && info->getWeaponAmmoName() == ammoItemName;
}

}  // namespace

void ammoOnInventory::activateCombineObjectActionOnInventory(
    SceneObject* currentPlayer, const inventoryInfo& inventoryInfoToUse) {
    if (!currentPlayer) return;
    auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
    if (!inventory) return;
    // Without a pickup the previous name stays in place.
    if (const ammoPickup* pickup = mainAmmoPickup.get()) ammoName = pickup->ammoName;
    const inventoryInfo& first = inventory->getCurrentFirstObjectToCombine();
    const inventoryInfo& second = inventory->getCurrentSecondObjectToCombine();
    // The two objects may be selected in either order, so each record is tried as the weapon.
    if (!weaponUsesAmmo(first, second.Name) && !weaponUsesAmmo(second, first.Name)) {
        engine::Debug::log("Weapon selected doesn't use the ammo of the " + ammoName);
        inventory->setCombineObjectsWithNewBehaviorResult(0, false);
        return;
    }

    playerWeaponsManager* weapons = registry->getPlayerWeaponsManager();
    playerWeaponSystem* weapon = weapons ? weapons->getWeaponSystemByName(ammoName) : nullptr;
    // Without a weapon of that name nothing can be loaded: the inventory tells a refusal
    // rather than charging for ammunition that went nowhere.
    if (!weapon) {
        inventory->setCombineObjectsWithNewBehaviorResult(0, false);
        return;
    }

    const int available = inventoryInfoToUse.storeTotalAmountPerUnit
                              ? inventoryInfoToUse.amount
                              : inventoryInfoToUse.amountPerUnit;
    const bool weaponAvailable = weapons->checkIfWeaponIsAvailable(ammoName);
    int amount = 0;
    bool success = false;
    if (weaponAvailable && weapons->hasAmmoLimit(ammoName)) {
        amount = weapons->hasMaximumAmmoAmount(ammoName)
                     ? 0
                     : applyDamage::getPlayerWeaponAmmoAmountToPick(weapons, ammoName, available);
    } else if (!weaponAvailable && !inventory->existInPlayerInventoryFromName(ammoName)) {
        // Amount 0 with success still false reaches the inventory as a refusal.
        amount = 0;
    } else if (weapon->isUseRemainAmmoFromInventoryActive()) {
        // The magazine is filled straight from the box: it takes only its free space.
        const int freeSpace = weapon->getAmmoAmountToRefillMagazine();
        // A full magazine counts as success with amount 0. Otherwise 30 available rounds and 12
        // free places load 12, while 5 available rounds load 5.
        if (freeSpace < 1)
            success = true;
        else
            amount = std::min(available, freeSpace);
    } else {
        amount = available;
    }

    if (amount > 0) {
        // Only a positive amount gets here, so a refused combine leaves the weapon's ammunition as
        // it was.
        weapons->setWeaponRemainAmmoFromInventory(*weapon);
        weapons->AddAmmo(amount, ammoName);
        success = true;
    }
    inventory->setCombineObjectsWithNewBehaviorResult(amount, success);
}
