/*
 * Relays turn, target, death and team changes to the turn-based brain, testing the brain reference
 * on every call so that a character without one ignores them all. The update calls, the attack
 * permission and the system switch also need behaviorEnabled. The turn calls do not, so the brain
 * learns whose turn it is and whom to target even while this behaviour is off.
 */
#include "src/ai/behaviors/turnBasedCombatAIBehavior.h"

#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"

void turnBasedCombatAIBehavior::updateAI() {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get(); b && behaviorEnabled) b->updateAI();
}
void turnBasedCombatAIBehavior::updateAIBehaviorState() {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get(); b && behaviorEnabled) b->updateBehavior();
}
void turnBasedCombatAIBehavior::updateAIAttackState(bool state) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get(); b && behaviorEnabled)
        b->canUseAttackActive = state;
}
void turnBasedCombatAIBehavior::setSystemActiveState(bool state) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get(); b && behaviorEnabled)
        b->setSystemActiveState(state);
}
// Sets the brain's field directly and skips the enabled test, so the wait can be set or lifted
// before the behaviour is enabled.
void turnBasedCombatAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get()) b->waitToActivateAttackActive = state;
}
void turnBasedCombatAIBehavior::setIsCurrentCharacterTurn(bool state) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get()) b->setIsCurrentCharacterTurn(state);
}
void turnBasedCombatAIBehavior::setCurrentCharacterTurnTarget(SceneObject* target) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get()) b->setCurrentCharacterTurnTarget(target);
}
void turnBasedCombatAIBehavior::checkStateOnCharacterDead() {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get()) b->checkStateOnCharacterDead();
}
void turnBasedCombatAIBehavior::setAIOnPlayerTeamState(bool state) {
    if (auto* b = mainAITurnBasedCombatSystemBrain.get()) b->AIOnPlayerTeam = state;
}
