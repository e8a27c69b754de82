/*
 * Carries the steps that pickup kinds share when a finder takes something. A take copies the
 * finder's state from the pickup, runs the kind's check and, when that grants it, hands control
 * back to the pickup to confirm. The check leaves the granted number in `amountTaken`, which the
 * confirm step reads for the effect and the message. A refill check also lowers the pickup's
 * amount, so check and confirm belong together as a pair. The endings then decide from what
 * remains whether the pickup leaves the level.
 */
#include "src/items/pickups/pickupType.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/sceneObject.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryLocalizedText.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"

void pickupType::showPickupTakenMessage(int amountToShow) {
    // The message's words in the player's language; its amount goes in after.
    std::string message = localizedInventoryText(
        storePickupOnInventory ? objectTakenAsInventoryMessage : objectTakenAsPickupMessage);
    if (message.empty() || !mainPickupObject) return;
    const std::string token = "-AMOUNT-", value = std::to_string(amountToShow);
    // The search resumes behind the inserted number, so several tokens are all replaced: "-AMOUNT-
    // of -AMOUNT-" with 12 becomes "12 of 12". A message without the token is shown as it is.
    for (size_t at = message.find(token); at != std::string::npos;
         at = message.find(token, at + value.size()))
        message.replace(at, token.size(), value);
    mainPickupObject->showRecieveInfo(message);
}

void pickupType::showPickupTakenMessage(const std::string& messageToUse) {
    if (!messageToUse.empty() && mainPickupObject) mainPickupObject->showRecieveInfo(messageToUse);
}

void pickupType::checkIfEnableAbilitiesOnTakePickup(SceneObject* currentPlayer) {
    if (useAbilitiesListToEnableOnTakePickup && currentPlayer)
        QRN_Utils::enableOrDisableAbilityGroupByName(&currentPlayer->transform(), true,
                                                     abilitiesListToEnableOnTakePickup);
}

void pickupType::checkIfActivateAbilitiesOnTakePickup(SceneObject* currentPlayer) {
    if (activateAbilityOnTakePickup && currentPlayer)
        QRN_Utils::activateAbilityByName(&currentPlayer->transform(),
                                         abilityNameToActiveOnTakePickup,
                                         abilityIsTemporallyActivated, true);
}

void pickupType::checkIfaddNewBlueprintsUnlockedList(SceneObject* currentPlayer) {
    if (getCraftingRecipes && currentPlayer)
        QRN_Utils::addNewBlueprintsUnlockedList(currentPlayer, craftingRecipesList);
}

void pickupType::assignPickupObjectState() {
    // Cleared first so that an earlier grant cannot carry over. The base `checkIfCanBePicked` just
    // returns this flag, so a kind that does not override it refuses each take started by button
    // or trigger.
    canPickCurrentObject = false;
    if (!mainPickupObject) return;
    finderIsPlayer = mainPickupObject->finderIsPlayer;
    finderIsVehicle = mainPickupObject->finderIsVehicle;
    finderIsCharacter = mainPickupObject->finderIsCharacter;
    player = mainPickupObject->player.get();
    vehicle = mainPickupObject->vehicle.get();
    npc = mainPickupObject->npc.get();
    takeWithTrigger = mainPickupObject->takeWithTrigger;
}

void pickupType::takePickupByButton() {
    assignPickupObjectState();
    // The check can already change the pickup's amount, so it runs exactly once per take and its
    // result is not asked for again.
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByButton();
}

void pickupType::takePickupByTrigger() {
    assignPickupObjectState();
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByTrigger();
}

void pickupType::checkIfUseInventoryObjectWhenPicked() {
    if (!storePickupOnInventory || !useInventoryObjectWhenPicked || !mainPickupObject) return;
    inventoryManager* inventory = mainPickupObject->playerInventoryManager.get();
    if (inventory) inventory->useInventoryObjectByName(mainPickupObject->getPickupObjectName(), 1);
}

void pickupType::removeOrKeepPickup() {
    if (!mainPickupObject) return;
    // Stored units that did not fit stay in the world, whatever way the pickup was taken.
    const bool unitsLeftBehind = storePickupOnInventory && mainPickupObject->amount > 0;
    if (!unitsLeftBehind && (mainPickupObject->amount < 1 || takeWithTrigger))
        mainPickupObject->removePickupFromLevel();
    else
        mainPickupObject->checkEventOnRemainingAmount();
}

// Unlike `removeOrKeepPickup`, this ignores `takeWithTrigger`: any remaining unit keeps the
// pickup.
void pickupType::removeUnlessLeftOver() {
    if (!mainPickupObject) return;
    if (mainPickupObject->amount > 0)
        mainPickupObject->checkEventOnRemainingAmount();
    else
        mainPickupObject->removePickupFromLevel();
}

SceneObject* pickupType::finderObject() const {
    if (finderIsPlayer) return player.get();
    if (finderIsVehicle) return vehicle.get();
    if (finderIsCharacter) return npc.get();
    return nullptr;
}

SceneObject* pickupType::characterFinder() const {
    if (finderIsPlayer) return player.get();
    if (finderIsCharacter) return npc.get();
    return nullptr;
}

bool pickupType::checkStoredTake() {
    if (!mainPickupObject) return canPickCurrentObject = false;
    // The attempt has to come before the amount is read, since the amount reports what that
    // attempt stored.
    canPickCurrentObject = mainPickupObject->tryToPickUpObject();
    amountTaken = mainPickupObject->getLastinventoryAmountPicked();
    return canPickCurrentObject;
}

bool pickupType::checkRefillTake(itemResource resource, bool players, bool vehicles,
                                 bool characters) {
    if (!mainPickupObject) return canPickCurrentObject = false;
    // Storing skips the test of which finders the kind serves; the three flags matter just for a
    // direct refill.
    if (storePickupOnInventory) return checkStoredTake();
    const bool served = (finderIsPlayer && players) || (finderIsVehicle && vehicles) ||
                        (finderIsCharacter && characters);
    SceneObject* receiver = served ? finderObject() : nullptr;
    if (!receiver) return canPickCurrentObject = false;
    const float offered = itemResourceReceiver::getAmountToPick(
        resource, receiver, static_cast<float>(mainPickupObject->amount));
    // The cast drops the fraction: with 10 units and 4.6 accepted, 4 are taken and 6 remain, while
    // 0.6 becomes 0 and refuses the take.
    amountTaken = static_cast<int>(offered);
    canPickCurrentObject = amountTaken >= 1;
    if (canPickCurrentObject) mainPickupObject->amount -= amountTaken;
    return canPickCurrentObject;
}

// Relies on `amountTaken` from the check just before; the pickup's amount was lowered there and is
// not touched again here. The ending comes last because the earlier steps still use the pickup for
// its message, sound and item name.
void pickupType::confirmRefillTake(itemResource resource, const std::string& label) {
    if (!mainPickupObject) return;
    if (!storePickupOnInventory)
        itemResourceReceiver::give(resource, finderObject(), static_cast<float>(amountTaken));
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(takenLine(label, amountTaken, storePickupOnInventory));
    mainPickupObject->playPickupSound();
    checkIfUseInventoryObjectWhenPicked();
    removeOrKeepPickup();
}

void pickupType::announce(const std::string& builtInMessage) {
    if (!mainPickupObject) return;
    if (useCustomPickupMessage)
        showPickupTakenMessage(amountTaken);
    else
        showPickupTakenMessage(builtInMessage);
    mainPickupObject->playPickupSound();
}

std::string pickupType::numberText(float value) {
    // Infinity and NaN have no whole-number form, so they read as "0".
    if (!std::isfinite(value)) return "0";
    if (value == std::floor(value) && std::fabs(value) < 1e9f)
        return std::to_string(static_cast<long long>(value));
    // The shortest text that reads back as the same single-precision value.
    char buffer[32];
    // Nine significant digits are enough to restore any float, so the loop ends with a matching
    // text. For 2.5 one digit gives "2", which reads back differently, and two give "2.5". Whole
    // values from 1e9 up also come here and may show an exponent, such as "1e+09".
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}
