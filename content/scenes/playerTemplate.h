// The player character template: a capsule on a rigid body, the animator playing the authored
// humanoid locomotion clips, the input router, the component registry, the character motor, and
// what every character carries: its health (which the motor's falls hurt) and its faction.
#pragma once

#include "engine/core/sceneObject.h"

class playerNavMeshSystem;

namespace engine {
class Camera;
}

namespace content {

// The layer of the level's trigger volumes, which the tap-to-move scheme's rays pass through.
inline constexpr int kTriggerVolumeLayer = 2;
// The player's own layer, named "Player": the masks of what he sees past (his ground ray, the
// icons over the pickups) leave it out.
inline constexpr int kPlayerCharacterLayer = 8;

// Names the player's layer "Player" in the process's table of layer names. A level's build does
// it first, so that its areas find the layer by name before the player is made.
void namePlayerLayer();

// Builds the template "Player" (tagged "Player"). Copy it with engine::instantiate; every part
// of the copy points at the copy's own parts. The animation library is loaded once per engine
// and lives as long as that engine.
engine::SceneObject& createPlayerTemplate();

// Gives a copy of the player its tap-to-move scheme, switched off: the scheme on the player, a
// planning agent on an object of its own ("Player Agent"), a look pivot at head height,
// and `camera` to turn taps into rays. The template itself carries no scheme, because the scheme
// needs a camera from the level. Returns the scheme.
playerNavMeshSystem& addTapToMove(engine::SceneObject& player, engine::Camera& camera);

// The names of the base layer's states in the locomotion controller, to turn a state's short
// name hash back into its name; returns an empty string for an unknown hash.
const char* baseLayerStateName(int shortNameHash);

}  // namespace content
