#include "content/weapons/meleeWeaponProfiles.h"

namespace content {

grabbedObjectMeleeAttackSystem::grabbedWeaponInfo swordProfile() {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Sword";
    profile.attacksCantBeBlocked = true;
    profile.attackIDCantBeBlockedList = {2};
    profile.getHealthFromBlocks = true;
    profile.healthAmountFromBlocks = 2;
    return profile;
}

std::vector<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> meleeWeaponProfiles() {
    return {swordProfile()};
}

void applyMeleeWeaponProfiles(grabbedObjectMeleeAttackSystem& runner) {
    runner.grabbedWeaponInfoList = meleeWeaponProfiles();
    runner.meleeAttackTypes = {"Regular"};
}

}  // namespace content
