// A character's or object's health.
#pragma once

#include <string>

#include "src/combat/healthManagement.h"

class health : public healthManagement {
  public:
    virtual void setAllyNewNameIngame(const std::string& newName);
    virtual void setEnemyNewNameIngame(const std::string& newName);
    virtual void updateNameWithAlly();
    virtual void updateNameWithEnemy();
    void resurrectFromExternalCall();
    void setHealthAmountOnMaxValue();
};
