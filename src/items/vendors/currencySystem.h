// The character's money: a whole number mirrored into the character's stat "Money" (which is how
// it is saved and restored), with a panel that can count up or down to a new total.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

class playerStatsSystem;
namespace engine {
class Task;
class Text;
}  // namespace engine

class currencySystem : public engine::Behaviour {
  public:
    int currentMoneyAmount = 0;
    std::string statName = "Money";
    std::string extraStringContent = "$";
    bool showTotalMoneyAmountOnChange = false;
    float timeToShowTotalMoneyAmount = 0;
    bool increaseMoneyTextSmoothly = false;
    float increaseMoneyTextRate = 0.01f;
    float delayToStartIncreasMoneyText = 0.5f;
    Event<> eventOnReceiveMoney;
    eventParameters::eventToCallWithString eventOnReceiveMoneyWithString;
    Ref<SceneObject> totalMoneyAmountPanel;
    Ref<engine::Text> totalMoneyAmountText;
    Ref<::playerStatsSystem> playerStatsManager;

    // Run-time state of the panel's count.
    int moneyToAdd = 0;
    int previousMoneyAmount = 0;
    bool firstAmountAssigned = false;
    bool previousMoneyToAddChecked = true;
    engine::TaskHandle showTotalMoneyCoroutine;
    bool lastAmountAddedIsPositive = true;
    // A caller's counting speed for the current count (0 = default).
    float customMoneyChangeSpeed = 0;

    // Changes the money by the whole part of `extraValue` (negative subtracts, with no lower
    // bound), raises the money lists with the signed amount text ("+50$", "-50$") and writes the
    // stat.
    void increaseTotalMoneyAmount(float extraValue);
    void increaseTotalMoneyAmount(float extraValue, float customMoneyChangeSpeedValue);
    // Spends the whole part of the amount when the money covers it; no event, no panel.
    bool useMoney(float amountToUse);
    bool canSpendMoneyAmount(float amountToSpend) const;
    float getCurrentMoneyAmount();
    // Sets the money without touching the stat or the panel (the stat's restore path).
    void initializeMoneyAmount(float newValue);
    void updateMoneyAmountWithoutUpdatingStatManager(int statId, float amount);
    void showTotalMoneyAmountPanel();
    void stopShowTotalMoneyAmountPanelCoroutine();

  private:
    void writeStat();
    void showAmount(int amount);
    engine::Task showTotalMoneyAmountTask();
};
