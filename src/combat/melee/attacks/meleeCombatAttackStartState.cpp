/*
 * Passes the restart request on to the runner, and does nothing when the relay is disabled or has
 * no runner.
 */
#include "src/combat/melee/attacks/meleeCombatAttackStartState.h"

#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

void meleeCombatAttackStartState::resetActivateDamageTriggerCoroutine() {
    if (!attackResetEnabled) return;
    if (grabbedObjectMeleeAttackSystem* runner = mainGrabbedObjectMeleeAttackSystem.get())
        runner->resetActivateDamageTriggerCoroutine();
}
