// Base of the stat handlers: a component that receives a stat's notifications in place of the
// stat's callback lists. Every operation does nothing here; handlers keep their own copy.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class statType : public engine::Behaviour {
  public:
    virtual void eventToInitializeStat(float newValue) {}
    virtual void eventToIncreaseStat(float newValue) {}
    virtual void eventToUseStat(float newValue) {}
    virtual void eventToAddAmount(float newValue) {}
    virtual void eventToInitializeBoolStat(bool newValue) {}
    virtual void eventToActivateBoolStat(bool newValue) {}
    virtual void eventToInitializeStatOnComponent() {}
    virtual void eventToInitializeBoolStatOnComponent() {}
    // Sets the handler's own copy without going through the stats component.
    virtual void updateStatAmountWithoutUpdatingStatManager(int statId, float amount) {}
};
