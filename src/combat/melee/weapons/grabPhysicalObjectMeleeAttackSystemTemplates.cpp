// The melee weapon's attack-set template: the weapon's attack list comes from a shared set, or
// is written into one.
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponAttackInfo.h"

void grabPhysicalObjectMeleeAttackSystem::copyTemplateToWeaponAttackInfo(bool) {
    const meleeWeaponAttackInfo* set = mainMeleeWeaponAttackInfoTemplate.get();
    if (!set || set->mainMeleeWeaponInfo.mainAttackInfoList.empty()) return;
    attackInfoList = set->mainMeleeWeaponInfo.mainAttackInfoList;
}

void grabPhysicalObjectMeleeAttackSystem::copyWeaponInfoToTemplate(bool) {
    meleeWeaponAttackInfo* set = mainMeleeWeaponAttackInfoTemplate.get();
    if (!set || attackInfoList.empty()) return;
    set->Name = weaponName;
    set->mainMeleeWeaponInfo.mainAttackInfoList = attackInfoList;
}

void grabPhysicalObjectMeleeAttackSystem::setNewMeleeWeaponAttackInfoTemplate(
    meleeWeaponAttackInfo* newTemplate, bool) {
    mainMeleeWeaponAttackInfoTemplate = newTemplate;
}
