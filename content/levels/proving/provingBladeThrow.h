// The throw of the proving ground's throwing blades: the player's throw-and-return system, aimed
// along the view, and the key that throws a blade in hand and calls a thrown one back (F1, the
// "Homing Blade" group's, where the first such blade was met), made once and shared by every
// station that hands out a blade to throw.
#pragma once

#include "engine/input/keyCode.h"

class meleeCombatThrowReturnWeaponSystem;
namespace engine {
class SceneObject;
}

namespace content {

inline constexpr engine::KeyCode kHomingBladeThrowKey = engine::KeyCode::F1;
inline constexpr const char* kBladeThrowGroup = "Homing Blade";
inline constexpr const char* kBladeThrowAction = "Throw Blade";

// The player's throw-and-return system, made and bound to the throw key the first time; null
// when he has no melee attacks or no view to aim with.
meleeCombatThrowReturnWeaponSystem* provingBladeThrow(engine::SceneObject& player);

}  // namespace content
