// The trade post of the demo level (x 22..34, z -34..-24, south of the save area), played after
// the items' use places: the player opens the inventory menu and examines the first item, buys
// batteries at the quartermaster's counter, stores everything in a bank chest and takes it back,
// crafts a health kit from two batteries at the workbench (a timed craft) and repairs the worn
// pistol there with the third battery. The pilot walks down the lane east of the items area,
// works the counter, the chest and the bench with the use key and the mouse, and walks back.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

class inventoryListManager;

namespace content {

inline constexpr float kTradeStart = 240.0f, kTradeEnd = 288.0f;
inline constexpr int kBatteryPrice = 5;

// Builds the counter, the chest, the bench and the menus the player uses there.
void buildTradePostArea(std::vector<std::string>& journal);

// The pilot's steps through the area.
std::vector<DemoPilot::Step> tradePostAreaSteps();

}  // namespace content
