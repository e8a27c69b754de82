// The player character template: a capsule on a rigid body, the animator playing the authored
// humanoid locomotion clips, the input router, the component registry and the character motor.
#pragma once

#include "engine/core/sceneObject.h"

namespace content {

// Builds the template "Player" (tagged "Player"). Copy it with engine::instantiate; every part
// of the copy points at the copy's own parts. The animation library is loaded once per engine
// and lives as long as that engine.
engine::SceneObject& createPlayerTemplate();

// The names of the base layer's states in the locomotion controller, to turn a state's short
// name hash back into its name; returns an empty string for an unknown hash.
const char* baseLayerStateName(int shortNameHash);

}  // namespace content
