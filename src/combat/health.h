// A character's or object's health.
#pragma once

#include <string>

#include "src/combat/healthManagement.h"

class health : public healthManagement {
  public:
    void setAllyNewNameIngame(const std::string& newName);
    void setEnemyNewNameIngame(const std::string& newName);
    void updateNameWithAlly();
    void updateNameWithEnemy();
    void resurrectFromExternalCall();
    void setHealthAmountOnMaxValue();
};
