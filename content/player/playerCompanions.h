// The player's companions, in every level: the friends list the characters who follow him join,
// its menu (one row per companion with his name, what he does and the Follow and Wait orders),
// opened and closed with Home, which also works while the game is paused.
#pragma once

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}
class friendListManager;

namespace content {

// The companion menu's key group and action in the level's action table.
inline constexpr const char* kCompanionsGroup = "Companions";
inline constexpr const char* kCompanionMenuAction = "Companion Menu";
// Its key: one no other action of a level takes (C dives in every level's water, Home opens
// the photo gallery).
inline constexpr engine::KeyCode kCompanionMenuKey = engine::KeyCode::KeypadEnter;

// Gives the player his friends list with its menu and key, and registers it; call it once the
// pause menu is in place.
friendListManager& addPlayerCompanions(engine::SceneObject& player);

}  // namespace content
