// The player's skills menu in every level: the menu over his skill tree (content/ui/
// skillsMenuCanvas.h) and its key, P, in the level's "Skills" group, which opens the menu and
// closes it again.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr engine::KeyCode kSkillsMenuKey = engine::KeyCode::P;

// Gives the player the skills menu and binds its key on his router. Call it once his
// progression (the skill tree and the experience) is made.
void addPlayerSkillsMenu(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
