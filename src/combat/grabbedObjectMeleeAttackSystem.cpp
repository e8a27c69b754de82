/*
 * Supplies default bodies for the class's virtual operations: the actions change nothing, the
 * weapon name comes back empty and the secondary ability reads as inactive. Callers get these
 * results whether or not a weapon is held, unless a derived class overrides them.
 */
#include "src/combat/grabbedObjectMeleeAttackSystem.h"

// The attack logic itself belongs to the melee subsystem; these are its neutral forms.
void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeapon() {}
void grabbedObjectMeleeAttackSystem::drawOrKeepMeleeWeaponWithoutCheckingInputActive() {}
void grabbedObjectMeleeAttackSystem::drawMeleeWeaponGrabbedCheckingAnimationDelay() {}
void grabbedObjectMeleeAttackSystem::checkIfDropThrownWeaponWhenUsingDevice() {}
void grabbedObjectMeleeAttackSystem::enableOrDisableWeaponMeshActiveState(bool state) {}
void grabbedObjectMeleeAttackSystem::disableCurrentAttackInProcess() {}
std::string grabbedObjectMeleeAttackSystem::getCurrentMeleeWeaponName() {
    return "";
}
bool grabbedObjectMeleeAttackSystem::isSecondaryAbilityActiveOnCurrentWeapon() {
    return false;
}
