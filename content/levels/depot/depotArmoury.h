// The depot's armoury, north-west of the arrival strip (x -40..-10, z 10..40): the rack hands the
// player two boxes of pistol ammunition, which his pistol now draws from the inventory. He walks
// to the firing line facing a target board, draws the pistol, shoots four rounds, reloads (the
// magazine fills from the boxes in the inventory) and holsters; then he draws his rifle and drops
// it on the floor (Backspace), walks over a marksman rifle lying by the wall and picks it up,
// draws it and aims through its sniper sight (the view narrows, a crosshair shows), fires once,
// leaves the sight, holsters, takes the rack's spare rifle on the way out and walks back onto the
// strip with the pistol selected.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kDepotArmouryStart = 60.0f, kDepotArmouryEnd = 110.0f;

// The target board, the marksman rifle and the spare rifle lying on the floor (both asleep until
// the window) and the area's driver.
void buildDepotArmouryArea(std::vector<std::string>& journal);

// Gives the player the marksman rifle (listed, not owned), the drop key and the pilot's walks.
void playDepotArmouryArea(LevelPlayer& player);

}  // namespace content
