// The gunsmith on the open strip (a counter at x 4, z -3.6), played late in the course: the
// player sells his pistol to the gunsmith, who buys weapons and sells ammunition, and buys two
// boxes of pistol ammunition from him; the money shows in the HUD's corner while the counter
// stands. The counter and the money panel are set out as the window opens and taken away as it
// ends, so the strip stays clear outside it.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kGunsmithStart = 565.0f, kGunsmithEnd = 590.0f;
// What the gunsmith pays for a pistol, and asks for a box of cartridges.
inline constexpr int kGunsmithPistolPrice = 20;
inline constexpr int kGunsmithAmmoPrice = 3;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildGunsmithArea(std::vector<std::string>& journal);

// Adds the hands that play the area to the player.
void addGunsmithAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walk to the counter and the stop there.
std::vector<DemoPilot::Step> gunsmithAreaSteps();

}  // namespace content
