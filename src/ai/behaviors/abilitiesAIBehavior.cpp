/*
 * Relays the decision core's calls to the abilities brain and keeps nothing of them itself. Each
 * method opens with one of two guard macros, which fetch the brain into a local variable and leave
 * the method when there is none; the stricter one also leaves while the behaviour is disabled. A
 * call dropped this way is lost, not repeated once the behaviour is enabled.
 */
#include "src/ai/behaviors/abilitiesAIBehavior.h"

#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"

#define BRAIN_IF_ENABLED                                              \
    AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get(); \
    if (!brain || !behaviorEnabled) return
#define BRAIN                                                         \
    AIAbilitiesSystemBrain* brain = mainAIAbilitiesSystemBrain.get(); \
    if (!brain) return

void abilitiesAIBehavior::updateAI() {
    BRAIN_IF_ENABLED;
    brain->updateAI();
}
void abilitiesAIBehavior::updateAIAttackState(bool state) {
    BRAIN_IF_ENABLED;
    brain->canUseAttackActive = state;
}
void abilitiesAIBehavior::updateAIBehaviorState() {
    BRAIN_IF_ENABLED;
    brain->updateBehavior();
}
// To switch the brain off through here, call this before behaviorEnabled is cleared; afterwards
// the guard drops the call.
void abilitiesAIBehavior::setSystemActiveState(bool state) {
    BRAIN_IF_ENABLED;
    brain->setSystemActiveState(state);
}

void abilitiesAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    BRAIN;
    brain->setWaitToActivateAttackActiveState(state);
}
void abilitiesAIBehavior::stopCurrentAttackInProcess() {
    BRAIN;
    brain->stopCurrentAttackInProcess();
}
void abilitiesAIBehavior::setTurnBasedCombatActionActiveState(bool state) {
    BRAIN;
    brain->turnBasedCombatActionActive = state;
}
void abilitiesAIBehavior::checkAIBehaviorStateOnCharacterSpawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterSpawn();
}
void abilitiesAIBehavior::checkAIBehaviorStateOnCharacterDespawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterDespawn();
}
