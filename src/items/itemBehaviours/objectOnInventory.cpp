/*
 * Implements the optional effects that item behaviours share, each gated by its own switch and
 * skipped without a character. Derived behaviours call the effect helpers from their use and equip
 * methods, then report the outcome themselves. Conditions and unit charging are separate helpers
 * that only compute an answer and change no state.
 */
#include "src/items/itemBehaviours/objectOnInventory.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryObject.h"

namespace {

// Common gate for the event lists. The component lookup serves purely as a filter: an object
// without a `playerComponentsManager` triggers no events, even with the switch on and names
// listed.
void callRemoteEvents(SceneObject* character, bool enabled, const std::vector<std::string>& names) {
    if (!enabled || names.empty() || !character) return;
    if (!character->getComponent<playerComponentsManager>()) return;
    QRN_Utils::activateRemoteEvents(names, character);
}

}  // namespace

// The general list is not tied to one action: the use path fires it, and so do derived classes
// when an item is equipped or unequipped.
void objectOnInventory::checkRemoteEvents(SceneObject* currentPlayer) {
    callRemoteEvents(currentPlayer, useRemoteEvent, remoteEventList);
}

void objectOnInventory::checkRemoteEventsOnUseObject(SceneObject* currentPlayer) {
    callRemoteEvents(currentPlayer, useRemoteEventOnUseObject, remoteEventListOnUseObject);
}

void objectOnInventory::checkRemoteEventsOnSetObjectEquipState(SceneObject* currentPlayer,
                                                               bool state) {
    if (state)
        callRemoteEvents(currentPlayer, useRemoteEventOnEquipObject, remoteEventListOnEquipObject);
    else
        callRemoteEvents(currentPlayer, useRemoteEventOnUnequipObject,
                         remoteEventListOnUnquipObject);
}

// Passes `state` through, so unequipping disables the same abilities that equipping enabled.
void objectOnInventory::checkIfEnableAbilitiesOnEquipInventoryObject(SceneObject* currentPlayer,
                                                                     bool state) {
    if (useAbilitiesListToEnableOnEquipInventoryObject && currentPlayer)
        QRN_Utils::enableOrDisableAbilityGroupByName(&currentPlayer->transform(), state,
                                                     abilitiesListToEnableOnEquipInventoryObject);
}

// Only ever enables: nothing here turns the abilities off again after the use.
void objectOnInventory::checkIfEnableAbilitiesOnUseInventoryObject(SceneObject* currentPlayer) {
    if (useAbilitiesListToEnableOnUseInventoryObject && currentPlayer)
        QRN_Utils::enableOrDisableAbilityGroupByName(&currentPlayer->transform(), true,
                                                     abilitiesListToEnableOnUseInventoryObject);
}

void objectOnInventory::checkIfActivateAbilitiesOnUseInventoryObject(SceneObject* currentPlayer) {
    if (activateAbilityOnUseInventoryObject && currentPlayer)
        QRN_Utils::activateAbilityByName(&currentPlayer->transform(),
                                         abilityNameToActiveOnUseInventoryObject,
                                         abilityIsTemporallyActivated, true);
}

// False also means the question does not apply, because the item activates no ability or there is
// no character.
bool objectOnInventory::checkIfAbilitiesOnUseOrCooldown(SceneObject* currentPlayer) {
    if (!activateAbilityOnUseInventoryObject || !currentPlayer) return false;
    return QRN_Utils::checkIfAbilitiesOnUseOrCooldown(&currentPlayer->transform(),
                                                      abilityNameToActiveOnUseInventoryObject);
}

void objectOnInventory::checkIfIncreaseStatsOnUseInventoryObject(SceneObject* currentPlayer) {
    if (increaseStatsValues && currentPlayer)
        QRN_Utils::increaseStatsByList(&currentPlayer->transform(), true, statsToIncreaseInfoList);
}

void objectOnInventory::checkIfaddNewBlueprintsUnlockedList(SceneObject* currentPlayer) {
    if (getCraftingRecipes && currentPlayer)
        QRN_Utils::addNewBlueprintsUnlockedList(currentPlayer, craftingRecipesList);
}

// Enabling comes before activation, so an ability named in both settings is enabled by the time it
// is activated. The remote events come last and therefore see the stats and blueprints already
// updated.
void objectOnInventory::checkExternalElementsOnUseInventoryObject(SceneObject* currentPlayer) {
    checkIfEnableAbilitiesOnUseInventoryObject(currentPlayer);
    checkIfActivateAbilitiesOnUseInventoryObject(currentPlayer);
    checkIfIncreaseStatsOnUseInventoryObject(currentPlayer);
    checkIfaddNewBlueprintsUnlockedList(currentPlayer);
    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnUseObject(currentPlayer);
}

// Permissive by default: a missing character or `playerController` passes. Each of the two
// restrictions applies only when its own flag is set as well.
bool objectOnInventory::checkConditions(SceneObject* currentPlayer) {
    if (!checkConditionsToUseObjectEnabled || !currentPlayer) return true;
    auto* controller = currentPlayer->getComponent<playerController>();
    if (!controller) return true;
    if (playerOnGroundToUseObject && !controller->playerOnGround) return false;
    if (actionSystemNotPlayingAnimations && controller->actionActive) return false;
    return true;
}

int objectOnInventory::unitAmount() const {
    return mainInventoryObject ? mainInventoryObject->inventoryObjectInfo.amountPerUnit : 0;
}

// With 25 per unit, 3 units offer 75. If 60 is taken, 60 / 25 gives 2 whole units and the
// remainder of 60 by 75 is above zero, so 3 are charged. If all 75 is taken, the remainder is 0
// and the charge stays 3; if nothing is taken, it is 0.
int objectOnInventory::unitsUsed(int amountToUse, float amountTaken, float offer) const {
    if (!useOnlyAmountNeeded) return amountToUse;
    const int unit = unitAmount();
    // The zero check prevents an integer division by zero when no item component is linked.
    int units = unit > 0 ? static_cast<int>(amountTaken) / unit : 0;
    if (offer > 0 && std::fmod(amountTaken, offer) > 0) ++units;
    return units;
}
