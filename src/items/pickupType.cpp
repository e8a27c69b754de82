/*
 * Runs a take for the derived pickup kinds. A button or trigger take first copies the finder state
 * from the pickup, then asks the kind's checkIfCanBePicked, and on a yes hands control back to the
 * pickup to confirm. The other methods handle messages, abilities, blueprints, item use and
 * removal.
 */
#include "src/items/pickupType.h"

#include "engine/core/sceneObject.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventoryManager.h"
#include "src/items/pickUpObject.h"

void pickupType::showPickupTakenMessage(int amountToShow) {
    std::string message =
        storePickupOnInventory ? objectTakenAsInventoryMessage : objectTakenAsPickupMessage;
    // An empty configured text means that no message is shown.
    if (message.empty() || !mainPickupObject) return;
    const std::string token = "-AMOUNT-", value = std::to_string(amountToShow);
    // The search resumes behind the inserted value, so inserted text is not scanned again. With
    // amount 5, "Got -AMOUNT-" becomes "Got 5" and the next search starts at index 5.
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
    // Cleared before the early return because the default check returns this flag as it stands; a
    // yes from an earlier take must not carry over.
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
    // The check can already alter the pickup, as a full oxygen refill lowers its amount, so it
    // runs just once per take and comes before the confirm.
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByButton();
}

void pickupType::takePickupByTrigger() {
    assignPickupObjectState();
    if (checkIfCanBePicked() && mainPickupObject) mainPickupObject->confirmTakePickupByTrigger();
}

void pickupType::checkIfUseInventoryObjectWhenPicked() {
    if (!storePickupOnInventory || !useInventoryObjectWhenPicked || !mainPickupObject) return;
    inventoryManager* inventory = mainPickupObject->playerInventoryManager.get();
    // Uses one unit, however many were picked.
    if (inventory) inventory->useInventoryObjectByName(mainPickupObject->getPickupObjectName(), 1);
}

void pickupType::removeOrKeepPickup() {
    if (!mainPickupObject) return;
    // Stored units that did not fit stay in the world, whatever way the pickup was taken.
    const bool unitsLeftBehind = storePickupOnInventory && mainPickupObject->amount > 0;
    // With 2 units left, a storing pickup stays even after a trigger take, while a non-storing one
    // leaves by trigger but stays by button. With 0 left it goes in either case.
    if (!unitsLeftBehind && (mainPickupObject->amount < 1 || takeWithTrigger))
        mainPickupObject->removePickupFromLevel();
    else
        mainPickupObject->checkEventOnRemainingAmount();
}
