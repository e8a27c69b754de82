/*
 * Moves an attack list between one weapon and one shared set: the set is handed to the weapon as
 * its template, then the weapon copies in the wanted direction. Without a weapon nothing happens.
 */
#include "src/combat/melee/weapons/meleeWeaponAttackListInfoSocket.h"

#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponAttackInfo.h"

void meleeWeaponAttackListInfoSocket::copyWeaponInfoToTemplate(bool settingInfoOnEditorTime) {
    grabPhysicalObjectMeleeAttackSystem* weapon = mainGrabPhysicalObjectMeleeAttackSystem.get();
    if (!weapon) return;
    // The template goes in first because the copy call below names no set of its own.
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
