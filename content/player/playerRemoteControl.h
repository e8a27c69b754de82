// The player's remote control of what allows it (a yard camera, a drone, another character):
// scene logic hands the thing to him (a console, a switch: `objectToOverrideSystem`), his camera
// cuts to the thing's rig and his input drives it while his own body waits, and the stop request
// hands everything back. A death ends a control at once, through the states manager.
#pragma once

class overrideElementControlSystem;

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player his remote control, wired to his camera rig, his parts and his states
// manager. Needs the camera rig (player/playerCameraRig.h).
overrideElementControlSystem* addPlayerRemoteControl(engine::SceneObject& player);

}  // namespace content
