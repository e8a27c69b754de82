// The experience menu's finger in the board window: the player opens the menu on its key (X)
// and closes it again at the end of the window.
#pragma once

#include <string>
#include <vector>

class playerExperienceSystem;
namespace engine {
class SceneObject;
}

namespace content {

// The player's finger for the menu: opens it at kExperienceMenuOpenTime, writes the stat lines
// to the journal and closes it at kExperienceMenuCloseTime.
void addExperienceMenuFinger(engine::SceneObject& player, playerExperienceSystem& experience,
                             std::vector<std::string>& journal);

}  // namespace content
