/*
 * Keeps a running coin count and hands it out whole through events when the coins are dropped.
 */
#include "src/items/vendors/coinPocketSystem.h"

void coinPocketSystem::addCoinAmount(int amount) {
    currentCointAmount += amount;
    if (useEventsOnPickedCoin) eventOnPickedCoin.invoke();
}

void coinPocketSystem::dropAllCoins() {
    if (currentCointAmount < 1) return;
    // The amount goes out first, so listeners of the drop event can already rely on it.
    eventToSetAmountOfCoins.invoke(currentCointAmount);
    eventOnDropAllCoins.invoke();
    currentCointAmount = 0;
}
