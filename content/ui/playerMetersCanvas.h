// The player's own meters on the HUD: his health and his energy, each a labelled bar with its
// amount, in the bottom-left corner, below where the touch layout's stick sits and left of the
// quick-access bar, at every screen shape.
#pragma once

namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace content {

struct PlayerMetersCanvas {
    engine::SceneObject* canvas = nullptr;
    engine::Slider* healthBar = nullptr;
    engine::Text* healthAmount = nullptr;
    engine::Slider* energyBar = nullptr;
    engine::Text* energyAmount = nullptr;
    engine::SceneObject* energyRow = nullptr;
};

// Builds the canvas with both rows shown; the owner of each meter writes its bar and amount.
PlayerMetersCanvas buildPlayerMetersCanvas();

}  // namespace content
