// One ability of a character (a shield, stealth, a callback-made ability): its settings, its
// enabled state and the hooks the abilities manager calls; each kind overrides the hooks.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class abilityInfo : public engine::Behaviour {
  public:
    std::string Name;
    bool abilityEnabled = false;
    bool addAbilityToUIWheelActive = true;
    bool abilityVisibleOnWheelSelection = true;
    // Whether the ability is on the wheel; enabling or disabling it by name sets it too.
    bool abilityCanBeShownOnWheelSelection = true;
    float coolDownMultiplier = 1;

    bool isCurrentAbility = false;

    // Hooks, all empty here.
    virtual void updateAbilityState() {}
    virtual void enableAbility() {}
    virtual void disableAbility() {}
    virtual void deactivateAbility() {}
    virtual void activateSecondaryActionOnAbility() {}
    virtual void useAbilityPressDown() {}
    virtual void useAbilityPressHold() {}
    virtual void useAbilityPressUp() {}

    void enableAbilityExternally();
    void disableAbilityExternally();
    void enableOrDisableAbilityExternally(bool state);
};
