/*
 * Hands ammunition to a vehicle's weapon, a character's weapon or the inventory. The check works
 * out how much the finder can take and already subtracts it from the pickup, leaving the figure in
 * amountTaken; the confirmation then delivers that amount, shows the message and plays the sound.
 * A confirmation therefore relies on the successful check just before it.
 */
#include "src/items/pickupKinds/ammoPickup.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {

playerWeaponsManager* weaponsOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerWeaponsManager() : nullptr;
}

inventoryManager* inventoryOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getInventoryManager() : nullptr;
}

}  // namespace

bool ammoPickup::checkIfCanBePicked() {
    // Assigns and returns in one step, so the stored flag agrees with the answer.
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) return checkStoredTake();
    const int offered = mainPickupObject->amount;
    int granted = 0;
    if (finderIsVehicle) {
        // A vehicle takes ammunition only into a mounted weapon of that name.
        vehicleWeaponSystem* mounted =
            vehicle ? vehicle->getComponentInChildren<vehicleWeaponSystem>(true) : nullptr;
        if (!mounted || !mounted->checkIfWeaponIsAvailable(ammoName))
            return canPickCurrentObject = false;
        // A weapon without an ammunition limit takes the whole offer; otherwise the amount to pick
        // is asked for by name.
        granted = mounted->hasAmmoLimit(ammoName)
                      ? applyDamage::getVehicleWeaponAmmoAmountToPick(mounted, ammoName, offered)
                      : offered;
    } else {
        SceneObject* character = characterFinder();
        if (!character) return canPickCurrentObject = false;
        playerWeaponsManager* weapons = weaponsOf(character);
        // The weapon is looked up by ammoName, so that text must equal the weapon's name in the
        // weapons manager.
        playerWeaponSystem* firearm = weapons ? weapons->getWeaponSystemByName(ammoName) : nullptr;
        if (firearm) {
            // Without a limit the weapon takes it all; at its maximum it takes nothing.
            granted = firearm->hasAmmoLimit()
                          ? applyDamage::getPlayerWeaponAmmoAmountToPick(weapons, ammoName, offered)
                          : offered;
        } else if (inventoryManager* inventory = inventoryOf(character);
                   inventory && inventory->existInPlayerInventoryFromName(ammoName)) {
            // With no such weapon in the weapons manager, an inventory entry of that name is
            // enough to accept the full offer.
            granted = offered;
        } else {
            // Of the refusals here, this one tells the finder why; a weapon with no room is
            // refused without this message.
            showPickupTakenMessage(unableToPickAmmoMessage);
            return canPickCurrentObject = false;
        }
    }
    // A negative answer counts as zero, so it cannot add ammunition to the pickup in the
    // subtraction below.
    amountTaken = std::max(0, granted);
    canPickCurrentObject = amountTaken > 0;
    // Reserves the share at once: an offer of 30 with 12 granted leaves 18 in the pickup. A second
    // successful check before the confirmation would subtract again.
    if (canPickCurrentObject) mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

void ammoPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    // A stored pickup has already gone through checkStoredTake, so no weapon is loaded here.
    if (!storePickupOnInventory) {
        if (finderIsVehicle) {
            if (auto* hud = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr)
                hud->getAmmo(ammoName, amountTaken);
        } else if (playerWeaponsManager* weapons = weaponsOf(characterFinder())) {
            // AddAmmo takes the amount before the name, while getAmmo on the vehicle takes the
            // name first.
            weapons->AddAmmo(amountTaken, ammoName);
        }
    }
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(localizedInventoryLine(
            storePickupOnInventory ? "Ammo -OBJECT- x -AMOUNT- Stored" : "Ammo -OBJECT- x -AMOUNT-",
            ammoName, amountTaken));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}
