// The melee weapon templates of the demo game.
#pragma once

#include "engine/core/sceneObject.h"

namespace content {

// The template "Training Sword": a grabbable melee weapon with a box blade that carries its
// damage trigger, and a three-swing "Regular" combo (the last swing the heaviest). Its trigger
// sits on `triggerLayer`. It is held with the profile "Sword" (meleeWeaponProfiles.h), costs
// stamina per swing and blocks.
engine::SceneObject& createTrainingSwordTemplate(int triggerLayer);

}  // namespace content
