// The character's money.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class currencySystem : public engine::Behaviour {
  public:
    float getCurrentMoneyAmount();
    void increaseTotalMoneyAmount(float extraValue, float displaySpeed);
};
