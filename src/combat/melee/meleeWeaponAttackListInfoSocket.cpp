/*
 * Copies attack info between a weapon and this socket's template, one method for each direction;
 * without a weapon both do nothing.
 */
#include "src/combat/melee/meleeWeaponAttackListInfoSocket.h"

#include "src/combat/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/meleeWeaponAttackInfo.h"

void meleeWeaponAttackListInfoSocket::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime) {
    grabPhysicalObjectMeleeAttackSystem* weapon = mainGrabPhysicalObjectMeleeAttackSystem.get();
    if (!weapon) return;
    // The template is handed over first because the copy call names none: the weapon has to know
    // which one to work on by then.
    weapon->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo.get(),
                                                settingInfoOnEditorTime);
    weapon->copyWeaponInfoToTemplate(settingInfoOnEditorTime);
}

void meleeWeaponAttackListInfoSocket::copyTemplateToWeaponAttackInfo(bool settingInfoOnEditorTime) {
    grabPhysicalObjectMeleeAttackSystem* weapon = mainGrabPhysicalObjectMeleeAttackSystem.get();
    if (!weapon) return;
    weapon->setNewMeleeWeaponAttackInfoTemplate(mainMeleeWeaponAttackInfo.get(),
                                                settingInfoOnEditorTime);
    weapon->copyTemplateToWeaponAttackInfo(settingInfoOnEditorTime);
}
