// The attack runner's forwards to the throw system, each a no-op unless the character throws
// and recalls weapons.
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"

// Forwards throw, recall and teleport requests to the throw system, and drop and collider requests
// to the grab system. throwSystem is the gate for the former: it gives null when
// useThrowReturnMeleeWeaponSystemEnabled is off or no system is set, and its callers ask again on
// every call, so the switch can change at any time. Apart from the throw pause flag nothing is
// stored here, so a value sent while the gate is closed is dropped.
meleeCombatThrowReturnWeaponSystem* grabbedObjectMeleeAttackSystem::throwSystem() const {
    return useThrowReturnMeleeWeaponSystemEnabled ? mainMeleeCombatThrowReturnWeaponSystem.get()
                                                  : nullptr;
}

void grabbedObjectMeleeAttackSystem::inputThrowOrReturnObject() {
    if (auto* t = throwSystem()) t->inputThrowOrReturnObject();
}
void grabbedObjectMeleeAttackSystem::inputPressDownThrowObject() {
    if (auto* t = throwSystem()) t->inputPressDownThrowObject();
}
void grabbedObjectMeleeAttackSystem::inputPressUpThrowObject() {
    if (auto* t = throwSystem()) t->inputPressUpThrowObject();
}
void grabbedObjectMeleeAttackSystem::inputActivateTeleport() {
    if (auto* t = throwSystem()) t->inputActivateTeleport();
}
void grabbedObjectMeleeAttackSystem::setThrowObjectEnabledState(bool state) {
    if (auto* t = throwSystem()) t->setThrowObjectEnabledState(state);
}
void grabbedObjectMeleeAttackSystem::setReturnObjectEnabledState(bool state) {
    if (auto* t = throwSystem()) t->setReturnObjectEnabledState(state);
}
void grabbedObjectMeleeAttackSystem::setApplyDamageOnSurfaceDetectedOnReturnEnabledState(
    bool state) {
    if (auto* t = throwSystem()) t->setApplyDamageOnSurfaceDetectedOnReturnEnabledState(state);
}
void grabbedObjectMeleeAttackSystem::setApplyDamageOnObjectReturnPathEnabledState(bool state) {
    if (auto* t = throwSystem()) t->setApplyDamageOnObjectReturnPathEnabledState(state);
}
void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnObjectReturnValue(float value) {
    if (auto* t = throwSystem()) t->setGeneralDamageMultiplierOnObjectReturnValue(value);
}
void grabbedObjectMeleeAttackSystem::setGeneralDamageMultiplierOnReturnPathValue(float value) {
    if (auto* t = throwSystem()) t->setGeneralDamageMultiplierOnReturnPathValue(value);
}
void grabbedObjectMeleeAttackSystem::setGeneralDamageOnSurfaceDetectedOnThrowValue(float value) {
    if (auto* t = throwSystem()) t->setGeneralDamageOnSurfaceDetectedOnThrowValue(value);
}
void grabbedObjectMeleeAttackSystem::setThrowWeaponActionPausedState(bool state) {
    // Kept on the runner before the gate is tested, so the pause is recorded even without a throw
    // system.
    throwWeaponActionPaused = state;
    if (auto* t = throwSystem()) t->setThrowWeaponActionPausedState(state);
}
void grabbedObjectMeleeAttackSystem::setThrowObjectInputPausedForStaminaState(bool state) {
    if (auto* t = throwSystem()) t->setThrowObjectInputPausedForStaminaState(state);
}
bool grabbedObjectMeleeAttackSystem::isObjectThrownTravellingToTarget() const {
    auto* t = throwSystem();
    // Without a throw system nothing counts as travelling.
    return t && t->isObjectThrownTravellingToTarget();
}
float grabbedObjectMeleeAttackSystem::getLastTimeObjectReturn() const {
    auto* t = throwSystem();
    // Without a throw system the answer is 0, which a caller cannot tell from a real time of 0.
    return t ? t->getLastTimeObjectReturn() : 0;
}
float grabbedObjectMeleeAttackSystem::getLastTimeObjectThrown() const {
    auto* t = throwSystem();
    return t ? t->getLastTimeObjectThrown() : 0;
}

void grabbedObjectMeleeAttackSystem::setGrabbedObjectClonnedColliderEnabledState(bool state) {
    // Goes to the grab system directly, so it does not depend on the throw switch.
    if (grabObjects* grab = mainGrabObjects.get())
        grab->setGrabbedObjectClonnedColliderEnabledState(state);
}

bool grabbedObjectMeleeAttackSystem::dropMeleeWeaponsExternally() {
    grabObjects* grab = mainGrabObjects.get();
    // Only a carried melee weapon is dropped; with any other object in hand nothing happens and
    // the answer is false.
    if (!currentMeleeWeapon || !carryingObject || !grab) return false;
    grab->dropObject();
    // True means that the drop was requested; the outcome of dropObject is not checked.
    return true;
}
