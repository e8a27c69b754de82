/*
 * Answers by reading the character's money through its component registry, then passes the answer
 * to the base, which fires the matching result list.
 */
#include "src/core/events/QRNCurrencyConditionSystem.h"

#include "engine/core/sceneObject.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"

void QRNCurrencyConditionSystem::checkIfConditionComplete() {
    checkIfConditionCompleteAndReturnResult();
}

bool QRNCurrencyConditionSystem::checkIfConditionCompleteAndReturnResult() {
    if (!checkIfPlayerAssigned()) return false;
    const bool result = checkConditionResult();
    setConditionResult(result);
    return result;
}

// Only reads the balance. A balance of 50 meets an amount of 50, while a character without a money
// component fails even for 0.
bool QRNCurrencyConditionSystem::checkConditionResult() {
    auto* registry =
        currentPlayer ? currentPlayer->getComponent<playerComponentsManager>() : nullptr;
    currencySystem* money = registry ? registry->mainCurrencySystem.get() : nullptr;
    return money && money->getCurrentMoneyAmount() >= amountToCheck;
}
