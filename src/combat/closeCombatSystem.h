// Unarmed close-combat combos. This declaration holds what the framework core calls.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class closeCombatSystem : public engine::Behaviour {
  public:
    // Stops all close-combat attacks.
    virtual void disableCurrentAttackInProcess();
};
