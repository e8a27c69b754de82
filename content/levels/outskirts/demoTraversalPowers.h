// The traversal powers show, south-west of the strip: the player dashes south, grabs a wall and
// free-climbs up it, jumps off, throws the grappling hook at a point high above the strip's
// west end and is pulled up to it, opens the paraglider and glides down onto the strip, and
// slows time with bullet time, then opens the power wheel and points the mouse at the other
// power. Keys: Keypad1 dash, Keypad2 grab the wall, Keypad4 throw the hook, Keypad5 (held) the
// paraglider, Keypad6 bullet time, Keypad3 the power wheel; the jump key jumps off the wall.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTraversalPowersStart = 575.0f, kTraversalPowersEnd = 620.0f;

// The climbing wall and the hook point, standing only while the show runs.
void buildTraversalPowersArea(std::vector<std::string>& journal);

// Gives the player the dash, the free climb, the grappling hook, the paraglider and bullet
// time with this show's keys, and the show's driver.
void addTraversalPowersDriver(engine::SceneObject& player, DemoPilot& pilot,
                              std::vector<std::string>& journal);

}  // namespace content
