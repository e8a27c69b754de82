/*
 * Each method fetches the brain through one of two guard macros, then makes a single call or field
 * write on it. With no brain assigned, every call returns without effect. The stricter macro also
 * tests behaviorEnabled, so calls such as updateAI are dropped, not queued, while the behaviour is
 * off. Pausing, attack mode changes, spawn handling and stopping still reach the brain then.
 */
#include "src/ai/behaviors/powersAIBehavior.h"

#include "src/ai/behaviors/AIPowersSystemBrain.h"

// Declares a local `brain` for the statement after it and may return from the enclosing method, so
// it fits only void methods and one use per scope. The last statement has no semicolon because the
// caller writes it.
#define BRAIN_IF_ENABLED                                        \
    AIPowersSystemBrain* brain = mainAIPowersSystemBrain.get(); \
    if (!brain || !behaviorEnabled) return
#define BRAIN                                                   \
    AIPowersSystemBrain* brain = mainAIPowersSystemBrain.get(); \
    if (!brain) return

void powersAIBehavior::updateAI() {
    BRAIN_IF_ENABLED;
    brain->updateAI();
}
void powersAIBehavior::updateAIAttackState(bool state) {
    BRAIN_IF_ENABLED;
    // A plain field write: while the behaviour is disabled the brain keeps the last value it was
    // given.
    brain->canUseAttackActive = state;
}
void powersAIBehavior::updateInsideRangeDistance(bool state) {
    BRAIN_IF_ENABLED;
    brain->updateInsideMinDistance(state);
}
void powersAIBehavior::updateAIBehaviorState() {
    BRAIN_IF_ENABLED;
    brain->updateBehavior();
}
void powersAIBehavior::resetBehaviorStates() {
    BRAIN_IF_ENABLED;
    brain->resetBehaviorStates();
}
void powersAIBehavior::resetAttackState() {
    BRAIN_IF_ENABLED;
    brain->resetAttackState();
}
void powersAIBehavior::stopAim() {
    BRAIN_IF_ENABLED;
    brain->stopAim();
}
void powersAIBehavior::disableOnSpottedState() {
    BRAIN_IF_ENABLED;
    brain->disableOnSpottedState();
}
// The guard applies to both values: with behaviorEnabled false, a call with false is dropped too,
// so the system has to be switched while the flag is still set.
void powersAIBehavior::setSystemActiveState(bool state) {
    BRAIN_IF_ENABLED;
    brain->setSystemActiveState(state);
}
void powersAIBehavior::setBehaviorStatesPausedState(bool state) {
    BRAIN;
    brain->setBehaviorStatesPausedState(state);
}
void powersAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    BRAIN;
    brain->setWaitToActivateAttackActiveState(state);
}
void powersAIBehavior::checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
    BRAIN;
    brain->checkIfDisableCurrentWeaponToChangeAttackMode(name);
}
void powersAIBehavior::changeCurrentAttackMode(const std::string& name) {
    BRAIN;
    brain->changeCurrentAttackMode(name);
}
void powersAIBehavior::stopCurrentAttackInProcess() {
    BRAIN;
    brain->stopCurrentAttackInProcess();
}
void powersAIBehavior::setTurnBasedCombatActionActiveState(bool state) {
    BRAIN;
    brain->setTurnBasedCombatActionActiveState(state);
}
void powersAIBehavior::checkAIBehaviorStateOnCharacterSpawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterSpawn();
}
void powersAIBehavior::checkAIBehaviorStateOnCharacterDespawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterDespawn();
}
void powersAIBehavior::stopAttackState() {
    BRAIN;
    brain->stopAttackState();
}
