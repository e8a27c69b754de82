// The inventory bench: a supply post in the harbour's north-west (x -32..-30, z 25..27) sends the
// player a flashlight, a battery and three coils of rope as the window opens (the post is 40 m
// from the strip, too far to run there and back in the window). On the strip's west end the
// player opens the inventory menu, combines the flashlight with the battery, examines the
// working flashlight (it flies into the menu's object view, where the screenshot is taken), drops
// the whole stack of rope at his feet and closes the menu. The post is set out as the window
// opens; it and the dropped rope are taken away as it ends.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kInventoryBenchStart = 785.0f, kInventoryBenchEnd = 808.0f;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildInventoryBenchArea(std::vector<std::string>& journal);

// Adds the hands that play the area's menu to the player.
void addInventoryBenchDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's runs to the bench and back.
std::vector<DemoPilot::Step> inventoryBenchSteps();

}  // namespace content
