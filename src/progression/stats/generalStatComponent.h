// A stat handler that keeps a whole-number copy of the amount; each call truncates its own
// argument toward zero, so two increases of 2.7 add 4.
#pragma once

#include "src/progression/stats/statType.h"

class generalStatComponent : public statType {
  public:
    int currentStatAmount = 0;

    void eventToInitializeStat(float newValue) override {
        currentStatAmount = static_cast<int>(newValue);
    }
    void eventToIncreaseStat(float newValue) override {
        currentStatAmount += static_cast<int>(newValue);
    }
    void eventToUseStat(float newValue) override {
        currentStatAmount -= static_cast<int>(newValue);
    }
    void eventToAddAmount(float newValue) override {
        currentStatAmount += static_cast<int>(newValue);
    }
    void updateStatAmountWithoutUpdatingStatManager(int statId, float amount) override {
        currentStatAmount = static_cast<int>(amount);
    }
};
