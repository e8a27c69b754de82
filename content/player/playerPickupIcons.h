// The icons over the pickups the player can see, in every level: a marker on the HUD over each
// pickup of the level that lies within reach of his camera and that no wall hides, gone once
// it is taken, hidden while the game is paused.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Gives the player his pickup icons, drawn on his HUD's panel "Pickup Objects Icons". Call it
// once his HUD and camera are made.
void addPlayerPickupIcons(engine::SceneObject& player);

}  // namespace content
