// The progression HUD of the demo level beyond the experience bar: the compass strip, and the
// experience menu on its key (X), which the player opens and closes at the end of the board
// window.
#pragma once

#include <string>
#include <vector>

class mapSystem;
class playerExperienceSystem;
class playerInputManager;
namespace engine {
class SceneObject;
}

namespace content {

// The eight direction points around the player and the strip's scale and range; the compass
// is enabled.
void addCompass(mapSystem& map);

// The level's "Experience" group with the menu key; the router's entry calls the menu's toggle.
void bindExperienceMenuAction(playerInputManager& router, playerExperienceSystem& experience);

// The player's finger for the menu: opens it at kExperienceMenuOpenTime, writes the stat lines
// to the journal and closes it at kExperienceMenuCloseTime.
void addExperienceMenuFinger(engine::SceneObject& player, playerExperienceSystem& experience,
                             std::vector<std::string>& journal);

}  // namespace content
