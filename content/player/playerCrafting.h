// The player's crafting, in every level: what he crafts is made of what his inventory holds and
// goes into it (or drops at his feet when it is full); a level's bench or crafting menu opens
// through the pause menu's hub and lists its own blueprints.
#pragma once

namespace engine {
class SceneObject;
}
class craftingSystem;

namespace content {

// Gives the player his crafting facade, joined to his inventory and stats (and to his pause menu
// when he has one already), and registers it; call it before the save hub applies a save.
craftingSystem& addPlayerCrafting(engine::SceneObject& player);

}  // namespace content
