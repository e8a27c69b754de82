/*
 * Gives the overridable attack cancel a default body that does nothing.
 */
#include "src/combat/closeCombatSystem.h"

void closeCombatSystem::disableCurrentAttackInProcess() {}
