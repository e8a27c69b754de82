/*
 * Relays the decision core's calls to the fire-weapons brain, one call or field write per method.
 * Two guard macros do the checking: both return when no brain is assigned, and the stricter one
 * also returns while behaviorEnabled is false. A dropped call is not repeated later, so state sent
 * during that time has to be sent again after enabling. carryingWeapon is the one method that
 * answers a question, and it makes the same checks by hand.
 */
#include "src/ai/behaviors/weaponsAIBehavior.h"

#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"

// Leaves `brain` in the enclosing scope for the next statement, so it cannot be wrapped in a block
// of its own. Its bare return limits it to void methods.
#define BRAIN_IF_ENABLED                                                  \
    AIFireWeaponsSystemBrain* brain = mainAIFireWeaponsSystemBrain.get(); \
    if (!brain || !behaviorEnabled) return
// Keeps the null test but drops the enabled test, for calls that must reach the brain whether or
// not the behaviour is on.
#define BRAIN                                                             \
    AIFireWeaponsSystemBrain* brain = mainAIFireWeaponsSystemBrain.get(); \
    if (!brain) return

void weaponsAIBehavior::updateAI() {
    BRAIN_IF_ENABLED;
    brain->updateAI();
}
void weaponsAIBehavior::updateAIAttackState(bool state) {
    BRAIN_IF_ENABLED;
    brain->canUseAttackActive = state;
}
void weaponsAIBehavior::updateInsideRangeDistance(bool state) {
    BRAIN_IF_ENABLED;
    brain->updateInsideMinDistance(state);
}
// The brain's entry point has a different name here than updateBehavior on the other two brains,
// as do those behind setSystemActiveState and checkNoWeaponsAvailableState; a rename in the brain
// has to be matched by hand.
void weaponsAIBehavior::updateAIBehaviorState() {
    BRAIN_IF_ENABLED;
    brain->updateMainFireWeaponsBehavior();
}
void weaponsAIBehavior::dropWeapon() {
    BRAIN_IF_ENABLED;
    brain->dropWeapon();
}
void weaponsAIBehavior::checkIfDrawWeaponsWhenResumingAI() {
    BRAIN_IF_ENABLED;
    brain->checkIfDrawWeaponsWhenResumingAI();
}
void weaponsAIBehavior::resetBehaviorStates() {
    BRAIN_IF_ENABLED;
    brain->resetBehaviorStates();
}
void weaponsAIBehavior::resetAttackState() {
    BRAIN_IF_ENABLED;
    brain->resetAttackState();
}
void weaponsAIBehavior::stopAim() {
    BRAIN_IF_ENABLED;
    brain->stopAim();
}
void weaponsAIBehavior::disableOnSpottedState() {
    BRAIN_IF_ENABLED;
    brain->disableOnSpottedState();
}
void weaponsAIBehavior::updateWeaponsAvailableState() {
    BRAIN_IF_ENABLED;
    brain->updateWeaponsAvailableState();
}
void weaponsAIBehavior::setSystemActiveState(bool state) {
    BRAIN_IF_ENABLED;
    brain->setWeaponsSystemActiveState(state);
}
void weaponsAIBehavior::updateIfCarryingWeapon() {
    BRAIN_IF_ENABLED;
    brain->updateIfCarryingWeapon();
}
// Written without the macro because that returns no value. The && chain stops at a null brain
// before weaponEquiped is read, and a disabled behaviour reports false even if the brain has a
// weapon equipped.
bool weaponsAIBehavior::carryingWeapon() {
    AIFireWeaponsSystemBrain* brain = mainAIFireWeaponsSystemBrain.get();
    return brain && behaviorEnabled && brain->weaponEquiped;
}

void weaponsAIBehavior::setDrawOrHolsterWeaponState(bool state) {
    BRAIN;
    brain->setDrawOrHolsterWeaponState(state);
}
void weaponsAIBehavior::setBehaviorStatesPausedState(bool state) {
    BRAIN;
    brain->setBehaviorStatesPausedState(state);
}
void weaponsAIBehavior::setWaitToActivateAttackActiveState(bool state) {
    BRAIN;
    brain->setWaitToActivateAttackActiveState(state);
}
// Overwrites the brain's current setting directly; setOriginalUseRandomWalkEnabledState leaves it
// to the brain to put its own value back.
void weaponsAIBehavior::setUseRandomWalkEnabledState(bool state) {
    BRAIN;
    brain->randomWalkEnabled = state;
}
void weaponsAIBehavior::setOriginalUseRandomWalkEnabledState() {
    BRAIN;
    brain->setOriginalUseRandomWalkEnabledState();
}
void weaponsAIBehavior::checkNoWeaponsAvailableState() {
    BRAIN;
    brain->checkNoFireWeaponsAvailableState();
}
void weaponsAIBehavior::checkIfDisableCurrentWeaponToChangeAttackMode(const std::string& name) {
    BRAIN;
    brain->checkIfDisableCurrentWeaponToChangeAttackMode(name);
}
void weaponsAIBehavior::changeCurrentAttackMode(const std::string& name) {
    BRAIN;
    brain->changeCurrentAttackMode(name);
}
void weaponsAIBehavior::stopCurrentAttackInProcess() {
    BRAIN;
    brain->stopCurrentAttackInProcess();
}
void weaponsAIBehavior::setTurnBasedCombatActionActiveState(bool state) {
    BRAIN;
    brain->turnBasedCombatActionActive = state;
}
void weaponsAIBehavior::checkAIBehaviorStateOnCharacterSpawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterSpawn();
}
void weaponsAIBehavior::checkAIBehaviorStateOnCharacterDespawn() {
    BRAIN;
    brain->checkAIBehaviorStateOnCharacterDespawn();
}
void weaponsAIBehavior::stopAttackState() {
    BRAIN;
    brain->stopAttackState();
}
