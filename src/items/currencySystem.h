// The character's money, a whole number. This declaration holds what the framework core reads
// and calls; the money stat and the money panel belong to the inventory subsystem.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class currencySystem : public engine::Behaviour {
  public:
    int currentMoneyAmount = 0;
    std::string extraStringContent = "$";
    Event<> eventOnReceiveMoney;
    eventParameters::eventToCallWithString eventOnReceiveMoneyWithString;
    // A caller's counting speed for the money panel's current count (0 = default).
    float customMoneyChangeSpeed = 0;

    float getCurrentMoneyAmount();
    // Changes the money by the whole part of `extraValue` (negative spends) and raises the
    // money lists with the signed amount text, for example "+50$" or "-50$".
    void increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue);
};
