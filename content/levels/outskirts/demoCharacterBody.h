// The character-body show, south of the open strip (x 0..16, z -20..-6): the player carries the
// IK hub with foot IK, the head look and the upper-body aim bend (its aim target on the camera
// rig) for the window. He walks up a ramp and stands on it, then stands across the edge of a
// flight of stairs (one foot a step above the other), passes a look post that turns his head,
// selects the seeker power with a quick-mode key, sees a bandit frozen by a trap and released,
// and a room of crates floating without gravity; then he walks back to the strip.
// Key: Q is the quick mode "Seeker".
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kCharacterBodyStart = 466.0f, kCharacterBodyEnd = 500.0f;
// The key of the quick power mode (the seeker power), read straight from the keyboard.
inline constexpr engine::KeyCode kQuickModeKey = engine::KeyCode::Z;

// Builds the ramp, the stairs, the look post, the bandit with its freeze, and the zero-gravity
// room with its crates.
void buildCharacterBodyArea(std::vector<std::string>& journal);

// Gives the player the body components for the window and the driver that plays the show.
void addCharacterBodyDriver(engine::SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal);

}  // namespace content
