// The stealth ability: a press switches stealth on or off; what stealth does (the character hidden
// from computer-run characters, a look) is bound to its two callback lists in scene data. A busy
// character can still leave stealth. A separate timer can end stealth after the time limit.
#pragma once

#include "src/powers/abilities/abilityInfo.h"

class playerStealthSystem : public abilityInfo {
  public:
    bool stealthModeEnabled = true;
    Event<> eventToActivateStealthMode;
    Event<> eventToDeactivateStealthMode;

    // Run-time state.
    bool stealthModeActive = false;
    engine::TaskHandle timeLimitCoroutine;

    playerStealthSystem();

    void useAbilityPressDown() override;
    void enableAbility() override { stealthModeEnabled = true; }
    void disableAbility() override;
    void deactivateAbility() override;

    // Only while stealth is allowed; raises the on or off list.
    void setStealthModeState(bool state);
    // Leaves stealth after the ability's time limit of game time (its own timer, not the base's).
    void setStealthModeTimeLimit();
    void stopSetStealthModeTimeLimit();
    bool isStealthModeActive() const { return stealthModeActive; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task stealthTimeLimitTask();
};
