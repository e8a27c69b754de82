// The vehicle weapons show on the outskirts' north edge (x -22..32, z 37..45): the player walks
// to a car with a gun on its roof, gets in with the use key, and the car's HUD shows the gun's
// name, its clip and reserve, and the speed; the fire key (F1) held fires the gun at a target car
// standing west of it until the target is destroyed; the player gets out, walks to a hovering
// craft beside the gun car, gets in, rises on the height key (PageUp), flies east on the stick,
// turns right on the turn key (End) and stops; gets out and walks back to the strip. Everything
// of the area is switched off outside its window.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace content {

inline constexpr float kVehicleWeaponsStart = 755.0f, kVehicleWeaponsEnd = 800.0f;

// Builds the gun car, the target car, the craft and the vehicle HUD, switched off.
void buildVehicleWeaponsArea(std::vector<std::string>& journal);

// The area's driver: the run to the gun car's door when the window opens, the keys in the
// vehicles, the walks between them and back to the strip; its lines go to `journal`.
void addVehicleWeaponsDriver(engine::SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal);

}  // namespace content
