/*
 * Each inherited step checks its own switch and a null character, so no guard is needed here, and
 * success is reported even when nothing ran.
 */
#include "src/items/itemBehaviours/meleeWeaponOnInventory.h"

bool meleeWeaponOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer,
                                                               bool state) {
    if (checkEventsOnChangeEquipState) {
        checkRemoteEvents(currentPlayer);
        checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
        checkIfEnableAbilitiesOnEquipInventoryObject(currentPlayer, state);
    }
    return true;
}
