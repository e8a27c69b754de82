// The player's remote control of what allows it (a yard camera, a drone, another character):
// scene logic hands the thing to him (a console, a switch: `objectToOverrideSystem`), his camera
// cuts to the thing's rig and his input drives it while his own body waits, and the stop request
// hands everything back. A death ends a control at once, through the states manager.
#pragma once

#include "engine/input/keyCode.h"

class overrideElementControlSystem;

namespace engine {
class SceneObject;
}

namespace content {

// The remote control's key in every level: pressed while the view is on something that allows
// it (the compound's captured bandit), it takes control; pressed again, it lets go.
inline constexpr const char* kRemoteControlGroup = "Remote Control";
inline constexpr const char* kRemoteControlAction = "Remote Control";
inline constexpr engine::KeyCode kRemoteControlKey = engine::KeyCode::Menu;

// Gives the player his remote control, wired to his camera rig, his parts and his states
// manager, and its key. Needs the camera rig (player/playerCameraRig.h).
overrideElementControlSystem* addPlayerRemoteControl(engine::SceneObject& player);

}  // namespace content
