// The player's companions, in every level: the friends list the characters who follow him join,
// its menu (one row per companion with his name, what he does and the Follow and Wait orders),
// opened and closed with C, which also works while the game is paused.
#pragma once

namespace engine {
class SceneObject;
}
class friendListManager;

namespace content {

// The companion menu's key group and action in the level's action table.
inline constexpr const char* kCompanionsGroup = "Companions";
inline constexpr const char* kCompanionMenuAction = "Companion Menu";

// Gives the player his friends list with its menu and key, and registers it; call it once the
// pause menu is in place.
friendListManager& addPlayerCompanions(engine::SceneObject& player);

}  // namespace content
