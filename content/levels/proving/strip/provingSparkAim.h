// The spark blade's aim: held AltGr aims while it is held, Break turns the aim on and off; while
// the blade's range attacks are on, aiming shows the spark sight at the screen's centre. AltGr
// held for a second throws the aimed spark without a slash.
#pragma once

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}
class meleeWeaponRangeAttacksManager;

namespace content {

inline constexpr const char* kSparkAimGroup = "Spark Aim";
inline constexpr engine::KeyCode kSparkAimHoldKey = engine::KeyCode::AltGr;
inline constexpr engine::KeyCode kSparkAimToggleKey = engine::KeyCode::Break;
inline constexpr const char* kSparkSight = "Spark Sight";

// The sight on a HUD canvas of its own, the aim's events on it, the held throw of the spark
// `sparkID` and the keys on the player's router.
void addSparkAim(engine::SceneObject& player, meleeWeaponRangeAttacksManager& ranges, int sparkID);

}  // namespace content
