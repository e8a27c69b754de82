// The weapons area of the demo level, south of the target dummy: the player walks to (2, 0, -8)
// facing the dummy, draws the pistol, shoots the dummy (once in the body, then in the head, its
// weak spot) until it falls, reloads, changes to the rifle, holsters and walks back to the strip.
// Every press goes through the action table: G draws and holsters, the right mouse button aims,
// the left one fires, R reloads and Q changes to the next weapon. Aiming moves the camera
// into its over-the-shoulder view and the player looks at the dummy with the mouse; the weapons
// HUD at the bottom right shows the drawn weapon's ammunition.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kWeaponsAreaStart = 80.0f, kWeaponsAreaEnd = 95.0f;

// Builds the area's driver; its lines go to `journal`.
void buildWeaponsArea(std::vector<std::string>& journal);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> weaponsAreaSteps();

}  // namespace content
