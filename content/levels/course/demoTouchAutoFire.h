// The touch auto-fire area on the strip's west end: the player switches the controls to the
// touch scheme in the pause menu ("Touch Controls"), as a phone player would, and with it the
// touch auto-fire comes on: the view turned onto a target post, the weapon comes up and fires by
// itself while the crosshair rests on the post, and lets go when the view turns away. The pause
// menu's "Keyboard Controls" switches back, auto-fire goes off and G holsters the weapon. Every
// press is a key, a click of the scripted mouse or the router's look input.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kTouchAutoFireStart = 470.0f, kTouchAutoFireEnd = 484.0f;

// Builds the target post (solid only in the area's window), the auto-fire setting and its
// crosshair.
void buildTouchAutoFireArea(std::vector<std::string>& journal);

// Puts the auto-fire on the player (off until the touch scheme is on), the pause menu's
// controls row and the area's driver.
void addTouchAutoFireDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk to the firing spot.
std::vector<DemoPilot::Step> touchAutoFireAreaSteps();

}  // namespace content
