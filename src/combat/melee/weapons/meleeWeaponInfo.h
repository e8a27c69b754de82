// One attack set for melee weapons with the movement values the character takes while using it.
#pragma once

#include <vector>

#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"

struct meleeWeaponInfo {
    bool setNewMovementValues = false;
    bool setNewIdleID = false;
    int idleIDUsed = 0;
    bool useStrafeMode = false;
    int strafeIDUsed = 0;
    bool activateStrafeModeOnLockOnTargetActive = false;
    bool toggleStrafeModeIfRunningActive = false;
    bool setSprintEnabledStateWithWeapon = false;
    bool sprintEnabledStateWithWeapon = false;
    bool setNewCrouchID = false;
    int crouchIDUsed = 0;
    bool setNewMovementID = false;
    int movementIDUsed = 0;
    std::vector<grabPhysicalObjectMeleeAttackSystem::attackInfo> mainAttackInfoList;
};
