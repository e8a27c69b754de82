// The villager area of the course level: Mira stands at the west end of the strip. The pilot
// talks to her with the use key and, in the dialog panel, refuses her errand; talked to again,
// she asks once more and the pilot accepts: the mission "Find The Lantern" is given, with two
// skill points for the road. The pilot then opens the player's skills menu with its key, buys
// "Lantern Light" with a point, which opens "Night Eyes", and is refused "Night Eyes" for too
// few points; last it walks to the old well, which completes the mission. The dialog's texts
// come from the dialog table (content/localization/dialog.csv) in the game's language.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kVillagerStart = 192.0f, kVillagerEnd = 214.0f;
inline constexpr float kVillagerX = -5.2f, kVillagerZ = -1.4f;
inline constexpr float kWellX = -5.2f, kWellZ = -3.6f;
inline constexpr float kWellWalkTime = 208.0f;
inline constexpr const char* kLanternMission = "Find The Lantern";

// Mira with her dialog content and device, the scene's dialog manager, her mission and the
// old well; switched off until the window.
void buildVillagerArea(std::vector<std::string>& journal);

// The player's dialog player with its panel, and the driver that plays the window through the
// use key, the mouse and the skills key of the player's skills menu.
void addVillagerAreaDrivers(engine::SceneObject& player, std::vector<std::string>& journal);

std::vector<DemoPilot::Step> villagerAreaSteps();

}  // namespace content
