// The vehicle HUD every player carries: a canvas shown while he drives, with a panel at the bottom
// centre (the weapon's name, its clip and reserve and the clip's bar, the speed, the health, boost
// and fuel bars, each in a group of its own that the vehicle shows or hides as it has the thing)
// and the vehicle weapons' aiming cursor at the centre of the screen. The vehicle's state hub
// writes the values.
#pragma once

class playerHUDManager;

namespace content {

// Builds the canvas (hidden) and hands its panel, groups, bars, texts and cursor to `hud`.
void buildVehicleHudCanvas(playerHUDManager& hud);

}  // namespace content
