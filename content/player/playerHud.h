// The player's HUD as one whole, in every level: the vehicle HUD shown at the wheel (the vehicle
// HUD manager with its panel) and the mission texts (the HUD directory the missions look their
// texts up in), and the group "Player Info" that the vehicles and the pause hub switch: the root
// canvases of the HUD parts the player's systems draw on (survival bars, quick-access bar,
// experience bar, health and energy meters, weapons HUD, stamina, oxygen and jetpack readings).
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player his vehicle HUD manager and his HUD directory with their canvases. Call it
// before the player's other parts, so that they find them in his registry.
void addPlayerHud(engine::SceneObject& player);

// Gathers the player's HUD parts into the group "Player Info" and binds the pause hub's HUD
// switches to it: the whole player HUD (the group and the mission texts), the secondary HUD (the
// group) and the vehicle HUD. Call it once his HUD parts and his pause hub are made.
void linkPlayerHud(engine::SceneObject& player);

}  // namespace content
