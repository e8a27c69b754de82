// The weapon bench at the open east end of the yard (a bench at x 41, z -8.5; the player stands
// at x 41, z -6): holding Tab opens the weapon wheel and the mouse picks the rifle, then the
// pistol, each chosen as Tab is let go; G draws the pistol and ";" opens the attachment editor,
// where the camera moves over the pistol and a menu shows its sight and muzzle places: a click
// fits the scope (the aim view narrows from 50 to 20 degrees and the damage rises by half) and
// the key 2 fits the silencer and the key 3 a quick magazine that halves the reload time. ";"
// closes the editor; the right mouse button aims at the bench and three clicks fire, each with
// a muzzle flash and an ejected shell; R reloads in the shortened time, the shells go 3 s after
// the last shot, G holsters and the player runs back to the strip. The bench, the menus and the
// shot effects are set out as the window opens and taken away as it ends.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kWeaponBenchStart = 525.0f, kWeaponBenchEnd = 560.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildWeaponBenchArea(std::vector<std::string>& journal);

// Adds the hands that play the area to the player, and its key group (Tab, V and the number
// keys reach the wheel and the editor through the player's action router).
void addWeaponBenchAreaDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's run to the bench and back to the strip.
std::vector<DemoPilot::Step> weaponBenchAreaSteps();

}  // namespace content
