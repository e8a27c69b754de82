// The player's inventory: 12 slots under a weight limit, the quick-access bar and the inventory
// menu on their canvases, their actions in the level's table (I opens the menu, the period and
// the comma choose the bar's next and previous slot), and the pickup texts and inventory
// messages written to the journal ("items: ...").
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player its inventory, weight manager, quick-access bar, inventory menu, pickup texts
// (reported in the journal) and (when it has none) health.
void addPlayerInventory(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
