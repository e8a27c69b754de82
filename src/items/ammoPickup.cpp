/*
 * Decides whether an ammunition pickup can be taken and how much of it, then carries out the
 * taking. checkIfCanBePicked leaves its result in amountTaken, and confirmTakePickup hands over
 * and reports that same amount, so the check has to run first. In inventory mode the pick-up
 * attempt already happens during the check, and the confirmation adds no ammunition itself.
 */
#include "src/items/ammoPickup.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/playerWeaponSystem.h"
#include "src/combat/playerWeaponsManager.h"
#include "src/items/pickUpObject.h"

bool ammoPickup::checkIfCanBePicked() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (storePickupOnInventory) {
        canPickCurrentObject = mainPickupObject->tryToPickUpObject();
        amountTaken = mainPickupObject->getLastinventoryAmountPicked();
        return canPickCurrentObject;
    }
    // A character takes the ammunition into the weapon of that name, up to the weapon's limit.
    SceneObject* character = finderIsPlayer      ? player.get()
                             : finderIsCharacter ? npc.get()
                                                 : nullptr;
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    playerWeaponsManager* weapons = registry ? registry->getPlayerWeaponsManager() : nullptr;
    playerWeaponSystem* firearm = weapons ? weapons->getWeaponSystemByName(ammoName) : nullptr;
    if (!firearm) {
        if (finderIsPlayer || finderIsCharacter) showPickupTakenMessage(unableToPickAmmoMessage);
        return canPickCurrentObject = false;
    }
    int amount = mainPickupObject->amount;
    // A pickup of 30 with room for 12 rounds gives 12. A full weapon gives 0, which refuses the
    // pickup; a negative room is raised to 0 as well.
    if (firearm->hasAmmoLimit())
        amount = std::max(0, std::min(amount, firearm->ammoAmountToMaximumLimit()));
    amountTaken = amount;
    return canPickCurrentObject = amount > 0;
}

void ammoPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (!storePickupOnInventory) {
        SceneObject* character = finderIsPlayer ? player.get() : npc.get();
        auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        if (playerWeaponsManager* weapons =
                registry ? registry->getPlayerWeaponsManager() : nullptr)
            weapons->AddAmmo(amountTaken, ammoName);
        // What did not fit stays in the pickup: 30 with 12 taken leaves 18. This has to be settled
        // before removeOrKeepPickup runs below.
        mainPickupObject->amount -= amountTaken;
    }
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage("Ammo " + ammoName + " x " + std::to_string(amountTaken) +
                               (storePickupOnInventory ? " Stored" : ""));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}
