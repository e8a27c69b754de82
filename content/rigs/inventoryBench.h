// The inventory bench: what an area that plays the inventory menu adds to the player's menu
// when it lacks them (the Combine, Examine and Drop all buttons and the examine panel), and the
// look-up of a menu's widget by its name.
#pragma once

#include <string>

class inventoryManager;
namespace engine {
class SceneObject;
}

namespace content {

// The object called `name` in the hierarchy under `root` (root itself included), or null.
engine::SceneObject* findNamed(engine::SceneObject* root, const std::string& name);

// The Combine, Examine and Drop all buttons and the examine panel, on a menu that lacks them.
void addInventoryMenuButtons(inventoryManager& inventory);

}  // namespace content
