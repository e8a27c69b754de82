/*
 * Keeps a whole-number balance and announces a change twice, first with a plain event and then
 * with a signed text.
 */
#include "src/items/currencySystem.h"

#include <charconv>
#include <cmath>

float currencySystem::getCurrentMoneyAmount() {
    return static_cast<float>(currentMoneyAmount);
}

void currencySystem::increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue) {
    customMoneyChangeSpeed = customMoneyChangeSpeedValue;
    // Truncation goes toward zero: 2.9 adds 2 and -2.9 takes away 2.
    currentMoneyAmount += static_cast<int>(std::trunc(extraValue));
    eventOnReceiveMoney.invoke();
    // The shortest text that reads back as the amount: whole amounts show no decimals.
    char buffer[32];
    // Only the magnitude is converted, because the sign is put in front separately.
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(extraValue));
    eventOnReceiveMoneyWithString.invoke((extraValue > 0 ? "+" : "-") +
                                         std::string(buffer, written.ptr) + extraStringContent);
}
