// The character-side melee weapon profiles of the demo game, and the attack types its
// computer-run fighters ask for.
#pragma once

#include <vector>

#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"

namespace content {

// The profile "Sword", used while a weapon with that `weaponInfoName` is held: its overhead
// chop (attack id 2) cannot be blocked, and a successful block heals a little.
grabbedObjectMeleeAttackSystem::grabbedWeaponInfo swordProfile();

// Every profile of the game.
std::vector<grabbedObjectMeleeAttackSystem::grabbedWeaponInfo> meleeWeaponProfiles();

// Gives a melee attack runner the game's profiles and attack types.
void applyMeleeWeaponProfiles(grabbedObjectMeleeAttackSystem& runner);

}  // namespace content
