#include "src/items/vendors/currencySystem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "src/progression/playerStatsSystem.h"

void currencySystem::increaseTotalMoneyAmount(float extraValue) {
    // A new count starts from the old total and waits before counting.
    if (increaseMoneyTextSmoothly && moneyToAdd == 0) {
        previousMoneyToAddChecked = false;
        previousMoneyAmount = currentMoneyAmount;
    }
    lastAmountAddedIsPositive = extraValue > 0;
    currentMoneyAmount += static_cast<int>(std::trunc(extraValue));
    eventOnReceiveMoney.invoke();
    // The shortest text that reads back as the amount: whole amounts show no decimals.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(extraValue));
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    std::string text(1, extraValue > 0 ? '+' : '-');
    text.append(buffer, written.ptr);
    eventOnReceiveMoneyWithString.invoke(text + extraStringContent);
    writeStat();
    if (!showTotalMoneyAmountOnChange) return;
    if (increaseMoneyTextSmoothly) moneyToAdd += static_cast<int>(std::trunc(extraValue));
    showTotalMoneyAmountPanel();
}

void currencySystem::increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue) {
    customMoneyChangeSpeed = customMoneyChangeSpeedValue;
    increaseTotalMoneyAmount(extraValue);
}

bool currencySystem::useMoney(float amountToUse) {
    const int amount = static_cast<int>(std::trunc(amountToUse));
    if (currentMoneyAmount < amount) return false;
    currentMoneyAmount -= amount;
    writeStat();
    return true;
}

bool currencySystem::canSpendMoneyAmount(float amountToSpend) const {
    return currentMoneyAmount >= static_cast<int>(std::trunc(amountToSpend));
}

float currencySystem::getCurrentMoneyAmount() {
    return static_cast<float>(currentMoneyAmount);
}

void currencySystem::initializeMoneyAmount(float newValue) {
    // A sum that is not a number or lies past int's range (from scene data or a script) would make
    // the conversion undefined: it holds at no money or at the edge of the range.
    constexpr float largest = 2147483520.0f;  // the largest float below the largest int
    if (std::isnan(newValue)) newValue = 0;
    currentMoneyAmount = static_cast<int>(std::trunc(std::clamp(newValue, -largest, largest)));
}

void currencySystem::updateMoneyAmountWithoutUpdatingStatManager(int, float amount) {
    initializeMoneyAmount(amount);
}

void currencySystem::writeStat() {
    if (playerStatsSystem* stats = playerStatsManager.get())
        stats->updateStatValue(statName, static_cast<float>(currentMoneyAmount));
}

void currencySystem::showTotalMoneyAmountPanel() {
    stopShowTotalMoneyAmountPanelCoroutine();
    showTotalMoneyCoroutine = startTask(showTotalMoneyAmountTask());
}

void currencySystem::stopShowTotalMoneyAmountPanelCoroutine() {
    stopTask(showTotalMoneyCoroutine);
}

void currencySystem::showAmount(int amount) {
    if (engine::Text* text = totalMoneyAmountText.get())
        text->text = std::to_string(amount) + " " + extraStringContent;
}

engine::Task currencySystem::showTotalMoneyAmountTask() {
    if (SceneObject* panel = totalMoneyAmountPanel.get()) panel->setActive(true);
    if (!firstAmountAssigned) {
        showAmount(previousMoneyAmount);
        firstAmountAssigned = true;
    }
    if (increaseMoneyTextSmoothly) {
        if (!previousMoneyToAddChecked) {
            co_await engine::waitForSeconds(delayToStartIncreasMoneyText);
            previousMoneyToAddChecked = true;
        }
        if (!lastAmountAddedIsPositive) moneyToAdd = std::abs(moneyToAdd);
        // The step is fixed for the whole count; large sums count faster.
        int step = 1;
        if (moneyToAdd > 900) {
            const int speed = customMoneyChangeSpeed != 0
                                  ? static_cast<int>(std::trunc(customMoneyChangeSpeed))
                                  : 12;
            step = 1 + moneyToAdd / 900 + speed;
        }
        while (moneyToAdd > 0) {
            previousMoneyAmount += lastAmountAddedIsPositive ? step : -step;
            showAmount(previousMoneyAmount);
            moneyToAdd -= step;
            co_await engine::waitForSeconds(increaseMoneyTextRate);
        }
    }
    showAmount(currentMoneyAmount);
    lastAmountAddedIsPositive = true;
    co_await engine::waitForSeconds(timeToShowTotalMoneyAmount);
    if (SceneObject* panel = totalMoneyAmountPanel.get()) panel->setActive(false);
    customMoneyChangeSpeed = 0;
}
