/*
 * Connects a shield item to the character's melee weapons manager. Using, equipping and
 * unequipping all find the manager through the components registry and identify the shield by the
 * name read from the pickup at that moment.
 */
#include "src/items/itemBehaviours/meleeShieldOnInventory.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/items/pickupKinds/meleeShieldPickup.h"

// Without a pickup the name is empty, and callers pass it on unchanged.
std::string meleeShieldOnInventory::shieldName() const {
    const meleeShieldPickup* pickup = mainMeleeShieldPickup.get();
    return pickup ? pickup->shieldName : std::string();
}

meleeWeaponsGrabbedManager* meleeShieldOnInventory::managerOf(SceneObject* currentPlayer) {
    if (!currentPlayer) return nullptr;
    const auto* registry = currentPlayer->getComponent<playerComponentsManager>();
    return registry ? registry->getMeleeWeaponsGrabbedManager() : nullptr;
}

void meleeShieldOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer, int) {
    if (!currentPlayer || !currentPlayer->getComponent<playerComponentsManager>()) return;
    // The side effects depend only on the registry, so they run even when the character has no
    // melee weapons manager.
    checkExternalElementsOnUseInventoryObject(currentPlayer);
    if (meleeWeaponsGrabbedManager* manager = managerOf(currentPlayer))
        manager->toggleDrawOrSheatheShield(shieldName());
}

bool meleeShieldOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer,
                                                               bool state) {
    meleeWeaponsGrabbedManager* manager = managerOf(currentPlayer);
    if (!manager) return false;
    const std::string name = shieldName();
    // The manager's own answer is returned, so a failed equip reaches the caller as false.
    return state ? manager->equipShield(name) : manager->unequipeShield(name);
}
