// The armory wall of the demo level, west of the firing range (x -12..-8, z -15..-8): the player
// walks up facing a plastered wall, draws the rifle, aims through its sniper sight (the camera
// takes its sniper view and a narrow field of view, a crosshair overlay shows), shoots three
// bullet holes into the wall, drawn on it as projected decals, holds the view a moment, leaves
// the sight, drops the rifle by the wall (Backspace), takes a rifle lying on the way back by
// walking over it, holsters with the rifle selected and walks back to the strip.
#pragma once

#include <string>
#include <vector>

#include "content/player/playerWeaponDrop.h"
#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kArmoryStart = 420.0f, kArmoryEnd = 440.0f;

// Builds the wall, its surface kind and the area's driver; its lines go to `journal`.
void buildArmoryArea(std::vector<std::string>& journal);

// The pilot's walks of the area.
std::vector<DemoPilot::Step> armoryAreaSteps();

}  // namespace content
