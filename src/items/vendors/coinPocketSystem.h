// The coins a character carries, apart from money. Scene data binds its operations; the count
// is not saved.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class coinPocketSystem : public engine::Behaviour {
  public:
    int currentCointAmount = 0;
    bool pickCoinsEnabled = true;
    Event<> eventOnDropAllCoins;
    Event<int> eventToSetAmountOfCoins;
    bool useEventsOnPickedCoin = false;
    Event<> eventOnPickedCoin;

    int getCoinAmount() const { return currentCointAmount; }
    // Accepts coins whatever `pickCoinsEnabled` says: the coin asks before it is given.
    void addCoinAmount(int amount);
    void dropAllCoins();
    bool canPickCoins() const { return pickCoinsEnabled; }
    void setPickCoinsEnabledState(bool state) { pickCoinsEnabled = state; }
};
