// The journal's texts of the player's state: his place, his inventory and his mission log, as the
// save hub's lines and the save areas' write them (and tests compare them across a load).
#pragma once

#include <string>

#include "engine/math/vector3.h"

namespace engine {
class SceneObject;
}

namespace content {

// The journal's texts of a place, of the player's inventory ("empty" without items) and of the
// mission log (each mission with its state and sub-objectives done).
std::string placeText(const engine::Vector3& place);
std::string inventoryText(const engine::SceneObject& player);
std::string missionsText(const engine::SceneObject& player);
// The journal's name of save slot `slot` (0-based): "slot 3" for 2.
std::string slotName(int slot);

}  // namespace content
