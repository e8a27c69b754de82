// The seeker show, on the strip: the player learns a seeker power, selects it with the
// next-power key, aims with the view well off a target post and fires; the orb finds the post
// by itself, curves onto it and hits. Keys: N selects the next power, U aims the power, B fires.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kPowersStart = 440.0f, kPowersEnd = 452.0f;
// Where the player fires from and the post the seeker finds, both on the strip.
inline const engine::Vector3 kSeekerSpot{1.5f, 0, -1.5f};
inline const engine::Vector3 kSeekerPost{7.5f, 1, -1.3f};

// The target post, standing only while the show runs.
void buildPowersArea(std::vector<std::string>& journal);

// The powers area's show on the player: the seeker selected, aimed off the post and fired.
void addPowersAreaDriver(engine::SceneObject& player, DemoPilot& pilot,
                         std::vector<std::string>& journal);

}  // namespace content
