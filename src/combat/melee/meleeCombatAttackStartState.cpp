/*
 * Passes a reset of the damage trigger coroutine on to the melee runner, provided
 * attackResetEnabled is on and the runner exists.
 */
#include "src/combat/melee/meleeCombatAttackStartState.h"

#include "src/combat/grabbedObjectMeleeAttackSystem.h"

void meleeCombatAttackStartState::resetActivateDamageTriggerCoroutine() {
    if (!attackResetEnabled) return;
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->resetActivateDamageTriggerCoroutine();
}
