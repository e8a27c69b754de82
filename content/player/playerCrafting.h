// The player's crafting, in every level: what he crafts is made of what his inventory holds and
// goes into it (or drops at his feet when it is full); a level's bench or crafting menu opens
// through the pause menu's hub and lists its own blueprints.
#pragma once

namespace engine {
class SceneObject;
}
class craftingSystem;

namespace content {

// Gives the player his crafting facade, joined to his inventory, stats and pause menu, and
// registers it; call it once those are in place.
craftingSystem& addPlayerCrafting(engine::SceneObject& player);

}  // namespace content
