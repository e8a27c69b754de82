// The items area of the demo level (x 10..20, z -20..-3, south of the course): a health kit,
// pistol ammunition, the storehouse door's key and canned food lying on the ground, and a spike
// strip on the way that hurts the player. The pilot walks over the pickups (which store
// themselves in the inventory), puts the health kit and the canned food on the quick-access bar's
// first two slots, uses the health kit through its key "1", and returns to the open strip south of
// the course. Later, on the strip, it works the inventory menu. The area's south end, with its use places, is played later (demoItemsUse.h).
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

// The window of game time in which the pilot plays the items area.
inline constexpr float kItemsStart = 58.0f, kItemsEnd = 72.0f;
// When the player puts the health kit and the canned food on quick slots [1] and [2].
inline constexpr float kAssignQuickSlotsTime = 63.5f;
// When the pilot presses the quick-use key of the health kit.
inline constexpr float kUseHealthKitTime = 64.0f;
inline constexpr float kSpikeDamage = 40.0f;
// The inventory menu window on the strip: the pilot walks onto the strip (from wherever the
// areas before left the player), the menu opens with its key, the canned food is selected and
// used with the mouse, a box of pistol cartridges is combined with the pistol (the box, the
// Combine button, the pistol), and the key closes the menu again.
inline constexpr float kInventoryMenuStart = 385.0f, kInventoryMenuEnd = 395.0f;
inline constexpr float kInventoryMenuOpenTime = 388.0f, kInventoryMenuSelectTime = 389.5f,
                       kInventoryMenuUseTime = 390.5f, kInventoryMenuCombineTime = 391.0f,
                       kInventoryMenuCloseTime = 392.5f;

// Builds the area's pickups and spike strip (and the level's item catalog when it has none).
void buildItemsArea(std::vector<std::string>& journal);

// The items area's moves on the player: the stick taken over from tap-to-move, the quick slots
// filled, the health kit's quick-use key, and the inventory menu's window.
void addItemsAreaDrivers(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> itemsAreaSteps();

}  // namespace content
