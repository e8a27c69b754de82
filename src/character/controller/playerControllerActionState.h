// Actions, weapons and powers the motor is told about, and whether computer-run characters
// can see the character.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

struct playerControllerActionState {
    // ---- read and written by other components ----
    bool playerUsingMeleeWeapons = false;
    bool playerMeleeWeaponThrown = false;
    bool actionActive = false;

    // Run-time state: a turn-based combat action is running for this character (written by the
    // turn combat system; it lets an open menu count as not busy).
    bool turnBasedCombatActionActive = false;

    // ---- run-time state ----
    bool playerUsingWeapons = false;
    bool closeCombatAttackInProcess = false;
    bool actionCanHappenOnAir = false;
    bool actionActiveWithMovement = false;
    bool allowDownVelocityDuringAction = false;
    float lastTimeActionActive = 0;
    bool ignoreExternalActionsActiveState = false;
    bool usingAbilityActive = false;
    bool carryingPhysicalObject = false;
    bool enableChangeScriptStateAfterFinishActionState = false;
    bool disableChangeScriptStateAfterFinishActionState = false;
    bool pauseResetAnimatorStateFOrGroundAnimator = false;
    bool aimingPowers = false;
    bool usingPowers = false;
    float lastTimeFiring = 0;
    bool usingCloseCombatActive = false;
    bool meleeAttackInProcess = false;
    bool visibleToAI = true;
    bool stealthModeActive = false;
};
