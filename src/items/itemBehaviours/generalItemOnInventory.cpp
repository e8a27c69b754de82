/*
 * Runs the use and the equipping of general items. Both use entry points meet in useOn, which
 * tests the conditions, then the abilities, and only then lets applyStats change the receiver. The
 * units that come out are reported to the acting character's inventory, and 0 units ends the use
 * before the menu closes or the side effects run. Equipping bypasses all of this.
 */
#include "src/items/itemBehaviours/generalItemOnInventory.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/playerStatsSystem.h"

void generalItemOnInventory::activateUseObjectActionOnInventory(SceneObject* currentPlayer,
                                                                int amountToUse) {
    useOn(currentPlayer, currentPlayer, amountToUse);
}

void generalItemOnInventory::activateUseObjectActionOnInventoryWithExternalCharacter(
    SceneObject* currentPlayer, SceneObject* currentExternalCharacterForInventoryUsage,
    int amountToUse) {
    useOn(currentPlayer, currentExternalCharacterForInventoryUsage, amountToUse);
}

bool generalItemOnInventory::setObjectEquippedStateOnInventory(SceneObject* currentPlayer,
                                                               bool state) {
    checkRemoteEvents(currentPlayer);
    checkRemoteEventsOnSetObjectEquipState(currentPlayer, state);
    checkIfEnableAbilitiesOnEquipInventoryObject(currentPlayer, state);
    return true;
}

// Reads the registry without a null check, so the caller must pass a receiver that has one; useOn
// tests this before calling.
int generalItemOnInventory::applyStats(SceneObject* receiver, int units) {
    const auto* registry = receiver->getComponent<playerComponentsManager>();
    playerStatsSystem* stats = registry->getPlayerStatsSystem();
    // A receiver without a stats system still uses up the units, though no stat changes and no
    // event is called.
    if (!stats) return units;
    // The whole list is checked before the first change, so a refusal is all or nothing: with two
    // stats and only the second at its maximum, the first is not raised either.
    if (useOnlyAmountNeeded)
        for (const statInfo& stat : statInfoList)
            if (stats->isStatOnMaxAmount(stat.Name)) {
                if (showDebugPrint) engine::Debug::log(stat.Name + " is already at its maximum");
                return 0;
            }
    remoteEventSystem* events = registry->getRemoteEventSystem();
    for (const statInfo& stat : statInfoList) {
        // The amount is not multiplied by the units: 3 units of a stat with amountToAdd 10 add 10,
        // and 3 is returned.
        stats->addOrRemovePlayerStatAmount(stat.Name, stat.amountToAdd);
        if (showDebugPrint)
            engine::Debug::log(stat.Name + " changed by " + std::to_string(stat.amountToAdd));
        // Events follow their own stat's change but come before the next stat in the list is
        // touched.
        if (stat.useRemoteEvent && events)
            for (const std::string& name : stat.remoteEventList) events->callRemoteEvent(name);
    }
    return units;
}

void generalItemOnInventory::useOn(SceneObject* currentPlayer, SceneObject* receiver,
                                   int amountToUse) {
    if (!receiver || !receiver->getComponent<playerComponentsManager>()) return;
    inventoryManager* inventory = QRN_Utils::getInventoryManagerFromCharacter(currentPlayer);
    if (!inventory) return;
    // Conditions are tested on the receiver, who may not be the character whose inventory pays.
    if (!checkConditions(receiver)) {
        if (useCustomMessageOnConditionFailed)
            inventory->setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(
                customMessageOnConditionFailed, true);
        inventory->setUseObjectWithNewBehaviorResult(0);
        return;
    }
    // An ability still active or cooling down refuses the use before any stat changes, so a
    // refused item cannot be used again and again for its stats.
    int units = std::max(0, amountToUse);
    if (units > 0 && activateAbilityOnUseInventoryObject && checkIfAbilityIsNotActiveOrOnCoolDown &&
        checkIfAbilitiesOnUseOrCooldown(receiver))
        units = 0;
    // A negative amountToUse has become 0 by now, so it skips the stats and is reported as 0.
    if (units > 0) units = applyStats(receiver, units);
    inventory->setUseObjectWithNewBehaviorResult(units);
    if (units < 1) return;
    if (closeInventoryOnObjectUsed && inventory->isInventoryMenuOpened())
        inventory->openOrCloseInventory(false);
    checkExternalElementsOnUseInventoryObject(receiver);
}
