// A relay for scene data (an animation event, a state callback) that restarts the damage window
// of the attack the character's melee runner is playing.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;

class meleeCombatAttackStartState : public engine::Behaviour {
  public:
    bool attackResetEnabled = true;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;

    void resetActivateDamageTriggerCoroutine();
};
