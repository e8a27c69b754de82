// The proving ground's pickup row, on the bank's ground in the north-west (x -88..-58,
// z 50..54): four pickups that carry no item, taken by walking along the row. An experience
// multiplier doubles what the experience orb after it gives, which raises the player a level; a
// strength charm raises how heavy an object he can grab; a weight bag raises his carrying limit,
// which the inventory menu's weight reading shows. Each take posts its line on the HUD's
// pickup stack.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPickupRowStart = 5980.0f, kPickupRowEnd = 6070.0f;

void buildPickupRowStation(std::vector<std::string>& journal);
void playPickupRowStation(LevelPlayer& player);

}  // namespace content
