// The gravity-control ability: its press raises the ability's use callbacks; the effect is what
// scene data binds to them (the character's gravity component is at hand for those bindings).
#pragma once

#include "src/powers/abilities/abilityInfo.h"

class gravitySystem;

class playerGravitySystem : public abilityInfo {
  public:
    Ref<gravitySystem> mainGravitySystem;

    playerGravitySystem();
    void useAbilityPressDown() override { checkUseEventOnUseAbility(); }
};
