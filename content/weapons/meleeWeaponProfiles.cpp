#include "content/weapons/meleeWeaponProfiles.h"

namespace content {

grabbedObjectMeleeAttackSystem::grabbedWeaponInfo swordProfile() {
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = "Sword";
    profile.attacksCantBeBlocked = true;
    profile.attackIDCantBeBlockedList = {2};
    profile.getHealthFromBlocks = true;
    profile.healthAmountFromBlocks = 2;
    // A shield may be carried on the other arm.
    profile.weaponCanUseShield = true;
    // The blade's hits come back to the runner, which plays the struck surface's reaction.
    profile.useEventsOnDamageDetected = true;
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
