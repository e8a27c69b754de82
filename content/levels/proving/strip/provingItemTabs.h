// The proving ground's item tabs, played on the strip (x 3..10): the player takes food, water, a
// battery and a flashlight lying along it, and his inventory menu gets a
// Categories button beside its title, which opens a row of category tabs over the slot grid (the
// grid moves down and shortens under them). A tab shows only the slots of its category; with
// Combine on, each tab pressed adds its category to those shown and a second press takes it off
// again; Categories pressed again closes the row and shows every slot.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kItemTabsStart = 4287.0f, kItemTabsEnd = 4317.0f;

void buildItemTabsStation(std::vector<std::string>& journal);
// The tabs on the player's inventory menu, and the hands that open the menu and press them.
void playItemTabsStation(LevelPlayer& player);

}  // namespace content
