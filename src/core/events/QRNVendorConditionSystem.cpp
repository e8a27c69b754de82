/*
 * Answers whether the current character can afford one unit while one is left, and on a real use
 * takes the money and the unit before the result is announced.
 */
#include "src/core/events/QRNVendorConditionSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"

namespace {
currencySystem* moneyOf(SceneObject* player) {
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    return registry ? registry->mainCurrencySystem.get() : nullptr;
}
}  // namespace

void QRNVendorConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNVendorConditionSystem::checkIfConditionCompleteAndReturnResult() {
    if (!checkIfPlayerAssigned()) return false;
    const bool result = checkConditionResult();
    // Pay before the result lists run, so that what they show or allow sees the new money.
    if (result && !evaluatingWithoutUse()) payVendorPrice();
    setConditionResult(result);
    return result;
}

bool QRNVendorConditionSystem::checkConditionResult() {
    currencySystem* money = moneyOf(currentPlayer.get());
    // Owning exactly the price is enough: at a price of 20, 20 passes and 19.5 does not.
    if (!money || money->getCurrentMoneyAmount() < vendorObjectPrice) return false;
    return useInfiniteVendorAmount || vendorObjectAmount > 0;
}

void QRNVendorConditionSystem::payVendorPrice() {
    // Call this only after checkConditionResult has returned true for the same character; that
    // result is what proves the currency system exists.
    moneyOf(currentPlayer.get())
        ->increaseTotalMoneyAmount(-vendorObjectPrice, customMoneyChangeSpeed);
    if (!useInfiniteVendorAmount) --vendorObjectAmount;
}
