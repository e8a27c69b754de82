/*
 * Connects the decision core to the melee brain, which holds the weapon and attack state; this
 * side adds only the checks on whether a call may pass. Per-frame updates, attack permission,
 * range, weapon dropping and resets need an enabled behaviour, while drawing, pausing, mode
 * changes, stopping and spawn handling need just a brain. Calls that fail their check vanish
 * without a report to the caller.
 */
#include "src/ai/behaviors/meleeAIBehavior.h"

#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"

// Expands to a declaration and an if, so it belongs at the top level of a void method, ahead of
// the first use of `brain`.
#define BRAIN_IF_ENABLED                                                  \
    AIMeleeCombatSystemBrain* brain = mainAIMeleeCombatSystemBrain.get(); \
    if (!brain || !behaviorEnabled) return
#define BRAIN                                                             \
    AIMeleeCombatSystemBrain* brain = mainAIMeleeCombatSystemBrain.get(); \
    if (!brain) return

void meleeAIBehavior::updateAI() {
    BRAIN_IF_ENABLED;
    brain->updateAI();
}
void meleeAIBehavior::updateAIAttackState(bool state) {
    BRAIN_IF_ENABLED;
    brain->canUseAttackActive = state;
}
void meleeAIBehavior::updateInsideRangeDistance(bool state) {
    BRAIN_IF_ENABLED;
    brain->updateInsideMinDistance(state);
}
void meleeAIBehavior::updateAIBehaviorState() {
    BRAIN_IF_ENABLED;
    brain->updateMainMeleeBehavior();
}
// Ignored while the behaviour is disabled, so a weapon has to be dropped before disabling it.
void meleeAIBehavior::dropWeapon() {
    BRAIN_IF_ENABLED;
    brain->dropWeapon();
}
void meleeAIBehavior::resetBehaviorStates() {
    BRAIN_IF_ENABLED;
    brain->resetBehaviorStates();
}
void meleeAIBehavior::setSystemActiveState(bool state) {
    BRAIN_IF_ENABLED;
    brain->setCombatSystemActiveState(state);
}
// Answers for the behaviour, not just the hand: while disabled it is false even if the brain still
// has weaponEquiped set.
bool meleeAIBehavior::carryingWeapon() {
    AIMeleeCombatSystemBrain* brain = mainAIMeleeCombatSystemBrain.get();
    return brain && behaviorEnabled && brain->weaponEquiped;
}

void meleeAIBehavior::setDrawOrHolsterWeaponState(bool state) {
    BRAIN;
    brain->setDrawOrHolsterWeaponState(state);
}
void meleeAIBehavior::setBehaviorStatesPausedState(bool state) {
    BRAIN;
    brain->behaviorStatesPaused = state;
}
void meleeAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    BRAIN;
    brain->setWaitToActivateAttackActiveState(state);
}
void meleeAIBehavior::setUseRandomWalkEnabledState(bool state) {
    BRAIN;
    brain->randomWalkEnabled = state;
}
// Copies the brain's stored original back over whatever setUseRandomWalkEnabledState last wrote.
void meleeAIBehavior::setOriginalUseRandomWalkEnabledState() {
    BRAIN;
    brain->randomWalkEnabled = brain->originalRandomWalkEnabled;
}
// Unlike carryingWeapon, this does not look at behaviorEnabled, so an attack still in process
// shows after disabling.
bool meleeAIBehavior::isAIBehaviorAttackInProcess() {
    AIMeleeCombatSystemBrain* brain = mainAIMeleeCombatSystemBrain.get();
    return brain && brain->isAIBehaviorAttackInProcess();
}
void meleeAIBehavior::checkNoWeaponsAvailableState() {
    BRAIN;
    brain->checkNoMeleeWeaponsAvailableState();
}
// Does the same as changeCurrentAttackMode below: both end in the brain's changeAttackMode, so a
// caller using both with one name asks for the change twice.
void meleeAIBehavior::checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
    BRAIN;
    brain->changeAttackMode(name);
}
void meleeAIBehavior::changeCurrentAttackMode(const std::string& name) {
    BRAIN;
    brain->changeAttackMode(name);
}
// Passes while disabled too, so an attack begun earlier can still be ended.
void meleeAIBehavior::stopCurrentAttackInProcess() {
    BRAIN;
    brain->stopCurrentAttackInProcess();
}
void meleeAIBehavior::setTurnBasedCombatActionActiveState(bool state) {
    BRAIN;
    brain->turnBasedCombatActionActive = state;
}
void meleeAIBehavior::checkAIBehaviorStateOnCharacterSpawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterSpawn();
}
void meleeAIBehavior::checkAIBehaviorStateOnCharacterDespawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterDespawn();
}
void meleeAIBehavior::stopAttackState() {
    BRAIN;
    brain->stopAttackState();
}
