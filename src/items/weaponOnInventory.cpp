/*
 * Runs remote events, then abilities, on an equip change; the result is true even when
 * checkEventsOnChangeEquipState is off.
 */
#include "src/items/weaponOnInventory.h"

bool weaponOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer, bool state) {
    if (checkEventsOnChangeEquipState) {
        checkRemoteEvents(currentPlayer);
        checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
        checkIfEnableAbilitiesOnEquipInventoryObject(currentPlayer, state);
    }
    return true;
}
