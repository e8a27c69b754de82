// Pickups of the demo game that carry no inventory item: their kind applies the effect when the
// player walks in (a skill book, a coin pouch, an energy cell, a stamina drink, an oxygen tank).
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

// Each places the pickup at the point, taken by walking in, and returns it.
engine::SceneObject& placeSkillBook(float x, float y, float z, int points);
engine::SceneObject& placeCoinPouch(float x, float y, float z, int coins);
engine::SceneObject& placeEnergyCell(float x, float y, float z, int energy);
engine::SceneObject& placeStaminaDrink(float x, float y, float z, int stamina);
engine::SceneObject& placeOxygenTank(float x, float y, float z);

}  // namespace content
