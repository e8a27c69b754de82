/*
 * Pays the player either the pickup's amount or a rounded random sum. The check records the
 * amount, but the random sum is drawn only in the confirm step, so amountTaken does not show it.
 */
#include "src/items/pickupKinds/moneyPickup.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/vendors/currencySystem.h"

bool moneyPickup::checkIfCanBePicked() {
    canPickCurrentObject = mainPickupObject && finderIsPlayer && player;
    if (canPickCurrentObject) amountTaken = mainPickupObject->amount;
    return canPickCurrentObject;
}

void moneyPickup::confirmTakePickup() {
    if (!mainPickupObject || !player) return;
    float money = static_cast<float>(amountTaken);
    // Replaces the amount instead of adding to it. A draw of 12.4 pays 12 and one of 12.5 pays 13,
    // since std::round takes halves away from zero.
    if (useMoneyRandomRange)
        money = std::round(engine::Random::range(moneyRandomRange.x, moneyRandomRange.y));
    auto* registry = player->getComponent<playerComponentsManager>();
    if (currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr)
        wallet->increaseTotalMoneyAmount(money, 0);
    // The money display shows the change; the pickup adds no text of its own.
    mainPickupObject->playPickupSound();
    mainPickupObject->removePickupFromLevel();
}
