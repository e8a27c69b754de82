// The player's crafting, in every level: what he crafts is made of what his inventory holds and
// goes into it (or drops at his feet when it is full); a level's bench or crafting menu opens
// through the pause menu's hub and lists its own blueprints.
#pragma once

#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}
class craftingSystem;

namespace content {

// The placement's keys in the level's table: while an object is being placed, cancel and the
// choice of the next or previous placeable object in the inventory.
inline constexpr const char* kPlacementGroup = "Placement";
inline constexpr const char* kCancelPlacementAction = "Cancel Placement";
inline constexpr const char* kNextObjectToPlaceAction = "Next Object To Place";
inline constexpr const char* kPreviousObjectToPlaceAction = "Previous Object To Place";
inline constexpr engine::KeyCode kCancelPlacementKey = engine::KeyCode::KeypadDivide;
inline constexpr engine::KeyCode kNextObjectToPlaceKey = engine::KeyCode::KeypadMultiply;
inline constexpr engine::KeyCode kPreviousObjectToPlaceKey = engine::KeyCode::KeypadEquals;

// Gives the player his crafting facade, joined to his inventory and stats (and to his pause menu
// when he has one already), and registers it, with his placement of crafted objects and its
// keys; call it before the save hub applies a save.
craftingSystem& addPlayerCrafting(engine::SceneObject& player);

}  // namespace content
