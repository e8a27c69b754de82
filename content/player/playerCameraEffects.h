// The player's camera effects in every level: a pixelated view, a view drawn in cells and a
// blurred one, stepped through with = (the next) and - (the previous) and switched off and on
// with \ ; the developer console's "effect" command picks one by name.
#pragma once

class cameraEffectSystem;

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player's scene camera the effects and their keys in the level's action table;
// returns the effect system (none when the player has no camera rig).
cameraEffectSystem* addPlayerCameraEffects(engine::SceneObject& player);

}  // namespace content
