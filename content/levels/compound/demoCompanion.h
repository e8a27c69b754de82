// A companion at the compound's north edge (x -15..15, z 38..49): a friendly guard who starts to
// follow the player once the player comes near, joins the player's companion list and obeys the
// orders given from the companion menu. The pilot opens the menu with C, clicks "Wait" on the
// companion's row (the companion stays while the player walks on), clicks "Follow" (it catches
// up), then "Wait" again, and walks back to the strip alone.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kCompanionStart = 705.0f, kCompanionEnd = 740.0f;

// Builds the companion (switched off until the window) and the companion menu.
void buildCompanionArea(std::vector<std::string>& journal);

// Gives the player its companion list, binds C to the menu and adds the pilot's walks and the
// area's driver.
void addCompanionAreaDriver(engine::SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal);

}  // namespace content
