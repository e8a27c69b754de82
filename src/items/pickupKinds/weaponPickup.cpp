#include "src/items/pickupKinds/weaponPickup.h"

#include "engine/core/sceneObject.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"

namespace {

// Whether `weapons` may be given `name` now: the weapon can be picked (or, when the manager
// keeps any number of the same weapon, exists at all), the character is not aiming, and no
// weapon is being changed, holstered or moved.
bool canGiveWeapon(playerWeaponsManager& weapons, const std::string& name) {
    if (weapons.isAimingWeapons()) return false;
    const bool pickable = weapons.canStoreAnyNumberSameWeaponState()
                              ? weapons.checkIfWeaponExists(name)
                              : weapons.checkIfWeaponCanBePicked(name);
    if (!pickable) return false;
    const bool moving = weapons.changingWeapon || weapons.keepingWeapon ||
                        weapons.changingDualWeapon || weapons.currentWeaponIsMoving();
    return !moving;
}

playerWeaponsManager* weaponsOf(SceneObject* character) {
    auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->getPlayerWeaponsManager() : nullptr;
}

}  // namespace

bool weaponPickup::checkIfCanBePicked() {
    storePickedWeaponsOnInventory = false;
    if (!mainPickupObject) return canPickCurrentObject = false;
    if (finderIsPlayer && player) {
        auto* registry = player->getComponent<playerComponentsManager>();
        inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
        if (inventory && inventory->storePickedWeaponsOnInventory &&
            mainPickupObject->inventoryObjectManager) {
            canPickCurrentObject = mainPickupObject->tryToPickUpObject();
            storePickedWeaponsOnInventory = canPickCurrentObject;
            return canPickCurrentObject;
        }
        playerWeaponsManager* weapons = weaponsOf(player.get());
        return canPickCurrentObject = weapons && canGiveWeapon(*weapons, weaponName);
    }
    // A computer-run character takes a weapon only while it is out searching for one.
    if (finderIsCharacter && npc) {
        auto* registry = npc->getComponent<playerComponentsManager>();
        findObjectivesSystem* brain = registry ? registry->getFindObjectivesSystem() : nullptr;
        playerWeaponsManager* weapons = weaponsOf(npc.get());
        return canPickCurrentObject = brain && brain->isSearchingWeapon() && weapons &&
                                      canGiveWeapon(*weapons, weaponName);
    }
    return canPickCurrentObject = false;
}

void weaponPickup::confirmTakePickup() {
    if (!mainPickupObject) return;
    if (!storePickedWeaponsOnInventory) {
        // Given straight to the hands: a weapon the manager cannot give leaves the pickup in
        // the world, unannounced.
        playerWeaponsManager* weapons = weaponsOf(finderIsPlayer ? player.get() : npc.get());
        if (!weapons || !weapons->pickWeapon(weaponName)) return;
    }
    if (finderIsPlayer) {
        if (useCustomPickupMessage)
            showPickupTakenMessage(amountTaken);
        else
            showPickupTakenMessage(localizedInventoryLine("-OBJECT- Picked", weaponName));
    }
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}
