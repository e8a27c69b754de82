/*
 * Passes calls on to the unarmed combat brain, either by calling its methods or by writing its
 * fields directly, and holds no combat state of its own. Two macros decide whether a call gets
 * through: both need a brain, and one also needs the behaviour to be enabled. Pausing, stopping
 * and spawn handling use the looser one, so they still reach the brain of a disabled behaviour.
 */
#include "src/ai/behaviors/closeCombatAIBehavior.h"

#include "src/ai/behaviors/AICloseCombatSystemBrain.h"

// Declares `brain` in the calling method's scope, so it has to stand there as a statement of its
// own and not as the body of an if; the bare return limits it to void methods.
#define BRAIN_IF_ENABLED                                                  \
    AICloseCombatSystemBrain* brain = mainAICloseCombatSystemBrain.get(); \
    if (!brain || !behaviorEnabled) return
#define BRAIN                                                             \
    AICloseCombatSystemBrain* brain = mainAICloseCombatSystemBrain.get(); \
    if (!brain) return

void closeCombatAIBehavior::updateAI() {
    BRAIN_IF_ENABLED;
    brain->updateAI();
}
void closeCombatAIBehavior::updateAIAttackState(bool state) {
    BRAIN_IF_ENABLED;
    brain->canUseAttackActive = state;
}
void closeCombatAIBehavior::updateInsideRangeDistance(bool state) {
    BRAIN_IF_ENABLED;
    brain->insideMinDistanceToAttack = state;
}
void closeCombatAIBehavior::updateAIBehaviorState() {
    BRAIN_IF_ENABLED;
    brain->updateMainCloseCombatBehavior();
}
void closeCombatAIBehavior::resetBehaviorStates() {
    BRAIN_IF_ENABLED;
    brain->resetBehaviorStates();
}
void closeCombatAIBehavior::setSystemActiveState(bool state) {
    BRAIN_IF_ENABLED;
    brain->setCloseCombatSystemActiveState(state);
}

void closeCombatAIBehavior::setBehaviorStatesPausedState(bool state) {
    BRAIN;
    brain->behaviorStatesPaused = state;
}
void closeCombatAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    BRAIN;
    brain->setWaitToActivateAttackActiveState(state);
}
void closeCombatAIBehavior::setUseRandomWalkEnabledState(bool state) {
    BRAIN;
    brain->randomWalkEnabled = state;
}
// Undoes setUseRandomWalkEnabledState; the value to go back to is kept by the brain, not here.
void closeCombatAIBehavior::setOriginalUseRandomWalkEnabledState() {
    BRAIN;
    brain->setOriginalUseRandomWalkEnabledState();
}
// Written out because the macros' bare return does not fit a bool method. Without a brain the
// answer is false; a disabled behaviour still reports the brain's attack.
bool closeCombatAIBehavior::isAIBehaviorAttackInProcess() {
    AICloseCombatSystemBrain* brain = mainAICloseCombatSystemBrain.get();
    return brain && brain->isAIBehaviorAttackInProcess();
}
void closeCombatAIBehavior::changeCurrentAttackMode(const std::string& name) {
    BRAIN;
    brain->changeCurrentAttackMode(name);
}
void closeCombatAIBehavior::stopCurrentAttackInProcess() {
    BRAIN;
    brain->stopCurrentAttackInProcess();
}
void closeCombatAIBehavior::setTurnBasedCombatActionActiveState(bool state) {
    BRAIN;
    brain->turnBasedCombatActionActive = state;
}
void closeCombatAIBehavior::checkAIBehaviorStateOnCharacterSpawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterSpawn();
}
void closeCombatAIBehavior::checkAIBehaviorStateOnCharacterDespawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterDespawn();
}
void closeCombatAIBehavior::stopAttackState() {
    BRAIN;
    brain->stopAttackState();
}
