// The hook swing show, south-west of the strip: the player walks up a ramp onto a platform,
// throws the grappling hook at a beam above the gap to the next platform, swings across on its
// rope and jumps off onto the far platform; below it two bandits patrol, and bullet time slows
// their walk to half speed. Keys: Keypad7 throws the swinging hook, Keypad8 jumps off the
// swing, Keypad9 bullet time.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kHookSwingStart = 670.0f, kHookSwingEnd = 700.0f;

// The ramp, the two platforms, the beam and the bandits' patrol, standing only while the show
// runs.
void buildHookSwingArea(std::vector<std::string>& journal);

// The show's keys and driver; the player's grappling hook (added when the player has none)
// swings on a rope only in this window.
void addHookSwingDriver(engine::SceneObject& player, DemoPilot& pilot,
                        std::vector<std::string>& journal);

}  // namespace content
