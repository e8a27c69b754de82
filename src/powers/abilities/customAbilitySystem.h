// An ability made of callback lists bound in scene data: press-down, hold (optionally after a
// delay, optionally once per press), release (optionally after a delay, or split into a short
// and a long release), the per-physics-step update with its energy rate, and the enable, disable
// and deactivate hooks.
#pragma once

#include "src/powers/abilities/abilityInfo.h"

class customAbilitySystem : public abilityInfo {
  public:
    bool useEventOnPressDown = false;
    Event<> eventOnPressDown;
    bool useEventOnPressHold = false;
    Event<> eventOnPressHold;
    bool useEventOnPressUp = false;
    Event<> eventOnPressUp;
    bool showDebugPrint = false;
    bool useDelayTimeToUseEventOnPressUp = false;
    float delayTimeToUseEventOnPressUp = 0;
    bool useEventOnPressUpBeforeAndAfter = false;
    Event<> eventOnPressUpBefore;
    float delayTimeToUseEventOnPressUpBefore = 0;
    Event<> eventOnPressUpAfter;
    float delayTimeToUseEventOnPressUpAfter = 0;
    bool useDelayTimeToUseEventOnPressHold = false;
    float delayTimeToUseEventOnPressHold = 0;
    bool useEventOnPressHoldJustOnce = false;
    bool useEventOnUpdateAbilityState = false;
    Event<> eventOnUpdateAbilityState;
    bool useEventOnEnableAbility = false;
    Event<> eventOnEnableAbility;
    bool useEventOnDisableAbility = false;
    Event<> eventOnDisableAbility;
    bool useEventOnDeactivateAbility = false;
    Event<> eventOnDeactivateAbility;

    // Run-time state.
    float lastTimePressDownUsed = 0;
    bool eventTriggeredOnPressHold = false;

    customAbilitySystem();

    void updateAbilityState() override;
    void enableAbility() override;
    void disableAbility() override;
    void deactivateAbility() override;
    void useAbilityPressDown() override;
    void useAbilityPressHold() override;
    void useAbilityPressUp() override;
};
