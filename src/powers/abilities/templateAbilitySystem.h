// The starting point of a new ability: its press raises the ability's use callbacks.
#pragma once

#include "src/powers/abilities/abilityInfo.h"

class templateAbilitySystem : public abilityInfo {
  public:
    templateAbilitySystem();
    void useAbilityPressDown() override { checkUseEventOnUseAbility(); }
};
