// The melee weapon templates of the demo game.
#pragma once

#include "engine/core/sceneObject.h"

class grabPhysicalObjectMeleeAttackSystem;

namespace content {

// The template "Training Sword": a grabbable melee weapon with a box blade that carries its
// damage trigger, and a three-swing "Regular" combo (the last swing the heaviest). Its trigger
// sits on `triggerLayer`. It is held with the profile "Sword" (meleeWeaponProfiles.h), costs
// stamina per swing and blocks.
engine::SceneObject& createTrainingSwordTemplate(int triggerLayer);

// The training sword under a name of its own: `name` is the template's, its weapon's and its
// weapon info's.
engine::SceneObject& createNamedSwordTemplate(int triggerLayer, const char* name);

// Makes `weapon` a throwing weapon: thrown, it spins out at `throwSpeed` m/s (2 s in the air at
// the most when it meets nothing), and called back it flies straight back at 15 m/s, hurting
// nothing on its way back.
void makeThrowAndReturn(grabPhysicalObjectMeleeAttackSystem& weapon, float throwSpeed);

}  // namespace content
